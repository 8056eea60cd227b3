#pragma once

#include <string>
#include <string_view>

// Tells on standard error what went wrong, after the program's name.
void Complain(const std::string &text);

// Writes `piece` to standard output, and notes in `written` when it could not.
void WriteToStandardOutput(std::string_view piece, bool &written);

// Whether the pieces written with WriteToStandardOutput have all gone out; says so when not.
bool StandardOutputWritten(bool written);

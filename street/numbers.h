#pragma once

#include <cstdint>
#include <string_view>

namespace street {

// The number at the start of a text (blanks, tabs and line feeds skipped anywhere, optional
// sign, digits with one ".", optional E/D exponent); 0 when there are no digits. Never fails.
double ParseNumber(std::string_view text);

// Whether ParseNumber finds any digits at the start of the text.
bool HoldsNumber(std::string_view text);

// x rounded to the nearest integer, halves to even; Failure(Overflow) outside -32768..32767.
std::int16_t RoundToInt16(double x);

// 16-bit arithmetic; Failure(Overflow) when the result leaves -32768..32767.
std::int16_t Add16(int a, int b);
std::int16_t Subtract16(int a, int b);

} // namespace street

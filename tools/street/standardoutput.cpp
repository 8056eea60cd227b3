/*
 * Writes to standard output with a shared flag that turns false after any short write.
 * StandardOutputWritten then flushes, and complains once if anything failed.
 */
#include "standardoutput.h"

#include <cstdio>

void Complain(const std::string &text)
{
    std::fprintf(stderr, "orvane-street: %s\n", text.c_str());
}

void WriteToStandardOutput(std::string_view piece, bool &written)
{
    written = std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size() && written;
}

bool StandardOutputWritten(bool written)
{
    if (written && std::fflush(stdout) == 0)
        return true;
    Complain("cannot write to standard output");
    return false;
}

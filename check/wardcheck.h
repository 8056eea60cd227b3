#pragma once

#include "checkcontext.h"
#include "loadcheck.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace street::check {

// The class codes that the ward tables can yield.
struct ClassUse {
    std::map<std::string, int> headers; // each "[CLASS ...]" needed, with the line that yields it
    std::set<int> functionColumns;      // the "[Function]" columns the codes pick (0 to 3)
    bool complete = true;               // every ward table could be read and rolled
};

// Checks the ward tables: one for every named ward (and ward 0 always, as the window starts on
// it), and every class code that they can yield.
ClassUse CheckWardTables(CheckContext &context, const LoadOutcome &load);

// Checks the class section of every code in use.
void CheckClassTables(CheckContext &context, const ClassUse &classes);

// Notes class sections that no ward table yields and no detail draws from (`detailReads`).
void CheckUnreadClassTables(CheckContext &context, const ClassUse &classes,
                            const std::set<std::string, std::less<>> &detailReads);

} // namespace street::check

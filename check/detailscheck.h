#pragma once

#include "checkcontext.h"

#include <functional>
#include <set>
#include <string>

namespace street::check {

// Checks "[Details]", when the file has one: its lines (labels, types and the sections they name),
// every table section that details draw from, as any table is checked, and the forms of those
// tables' texts: sections that "{[Header]}" names, cycles of such draws, dice that fail, "{Label}"
// forms that read no detail drawn before, and braces that make no form. Gives the headers that
// details read: "[Details]" and every section their draws reach.
using DetailReads = std::set<std::string, std::less<>>;
DetailReads CheckDetails(CheckContext &context);

} // namespace street::check

#pragma once

#include "checkcontext.h"

namespace street::check {

// Checks "[Details]", when the file has one: its lines (labels, types and the sections they name),
// every table section that details draw from, as any table is checked, and the forms of those
// tables' texts: sections that "{[Header]}" names, cycles of such draws, dice that fail, "{Label}"
// forms that read no detail drawn before, and braces that make no form.
void CheckDetails(CheckContext &context);

} // namespace street::check

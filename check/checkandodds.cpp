/*
 * Joins the section findings and the odds of one text into one TextCheck, with its third part left
 * empty.
 */
#include "checkandodds.h"

#include "street/datatext.h"

namespace street::check {

TextCheck CheckAndOdds(const DataText &text)
{
    std::vector<Finding> findings = CheckSections(text);
    return {std::move(findings), OddsOfSections(text), {}};
}

} // namespace street::check

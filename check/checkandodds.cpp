#include "checkandodds.h"

#include "sectionstore.h"

namespace street::check {

TextCheck CheckAndOdds(std::string_view bytes, const std::string &path)
{
    const DataText text(bytes, path);
    SectionStore sections(text);
    std::vector<Finding> findings = CheckSections(sections);
    return {std::move(findings), OddsOfSections(sections), {}};
}

} // namespace street::check

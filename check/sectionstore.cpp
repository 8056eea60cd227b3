#include "sectionstore.h"

#include "street/sections.h"

namespace street::check {

const CheckedSection *SectionStore::find(const std::string &header)
{
    auto found = m_read.find(header);
    if (found == m_read.end())
        found = m_read.emplace(header, ReadCheckedSection(m_text, header, ItemsOf(header))).first;
    return found->second ? &*found->second : nullptr;
}

} // namespace street::check

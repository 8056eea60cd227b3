#pragma once

#include "datatext.h"
#include "sectionreader.h"

#include <map>
#include <optional>
#include <string>

namespace street::check {

// The table sections of a data text as the check reads them, each read once however many parts
// of the check and of the odds ask for it.
class SectionStore {
public:
    // `text` must outlive the store.
    explicit SectionStore(const DataText &text) : m_text(text) {}
    SectionStore(const SectionStore &) = delete;
    SectionStore &operator=(const SectionStore &) = delete;

    const DataText &text() const { return m_text; }
    // ReadCheckedSection of `header` with the items ItemsOf gives, read on the first ask; nullptr
    // when the header is missing. Valid as long as the store.
    const CheckedSection *find(const std::string &header);

private:
    const DataText &m_text;
    std::map<std::string, std::optional<CheckedSection>, std::less<>> m_read;
};

} // namespace street::check

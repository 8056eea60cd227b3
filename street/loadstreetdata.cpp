#include "datafilereader.h"
#include "encoding.h"
#include "failure.h"
#include "reports.h"
#include "street.h"
#include "streetdatareader.h"

#include <optional>

namespace street {

namespace {

constexpr std::size_t kMapRowBytes = kMapColumns;

} // namespace

void Street::ReadStreetData()
{
    readStreetData(false);
}

void Street::LoadStreetData()
{
    readStreetData(true);
}

void Street::readStreetData(bool generate)
{
    std::optional<DataFileReader> file;
    try {
        m_host.screen.setFileCaption(m_state.DataFilePath);
        file.emplace(m_state.DataFilePath, DataFileReader::Utf8Check::On);

        // The free reader of the ward names and the base map, shared with the data file checker.
        street::ReadStreetData(
            *file, {.wardName =
                        [&](int ward, const std::string &name, int) {
                            m_host.controls.setWardCaption(ward, DecodeDataText(name) + " Ward");
                        },
                    .mapRow =
                        [&](int row, std::string line, int) {
                            line.resize(kMapRowBytes, ' ');
                            m_state.MapRows[static_cast<std::size_t>(row)] = std::move(line);
                        }});

        file->skipToEnd();
        m_state.DataEncoding = file->isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        m_state.CurrentWard = 0;
        m_host.screen.showSelectedWard(0);
        // The generation runs while the file is still open, as the load ends after it.
        if (generate)
            chooseWard(0);
        file.reset();
    } catch (const Failure &failure) {
        file.reset();
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
}

} // namespace street

#include "datafilereader.h"
#include "encoding.h"
#include "failure.h"
#include "street.h"
#include "streetdatareader.h"

#include <optional>

namespace street {

namespace {

constexpr std::size_t kMapRowBytes = kMapColumns;

} // namespace

void Street::LoadStreetData()
{
    std::optional<DataFileReader> file;
    try {
        m_host.setFileCaption(DataFilePath);
        file.emplace(DataFilePath, DataFileReader::Utf8Check::On);

        ReadStreetData(*file, {.wardName =
                                   [&](int ward, const std::string &name, int) {
                                       m_host.setWardCaption(ward, DecodeDataText(name) + " Ward");
                                   },
                               .mapRow =
                                   [&](int row, std::string line, int) {
                                       line.resize(kMapRowBytes, ' ');
                                       MapRows[static_cast<std::size_t>(row)] = std::move(line);
                                   }});

        file->skipToEnd();
        DataEncoding = file->isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        CurrentWard = 0;
        // The generation this may raise runs while the file is still open, as the load ends after.
        m_host.selectWard(0);
        file.reset();
    } catch (const Failure &failure) {
        file.reset();
        m_host.showErrorReport("Error: " + failure.description() + " has occured.");
    }
}

} // namespace street

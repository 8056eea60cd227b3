#include "streetrun.h"

#include "street/buildingindex.h"
#include "street/buildingkinds.h"
#include "street/datatext.h"
#include "street/failure.h"
#include "street/numbers.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/sections.h"
#include "street/wardcaption.h"

#include <QFile>

namespace {

bool HasWardTable(const std::string &dataFile, int ward)
{
    try {
        return street::ReadDataText(dataFile)->find(street::WardHeader(ward)) != nullptr;
    } catch (const street::Failure &) {
        return true; // the generation reports why the file cannot be read
    }
}

} // namespace

StreetRunSettings RunSettingsOf(const ToolOptions &options, std::string countText,
                                std::optional<std::uint32_t> seed)
{
    std::optional<std::string> wardName;
    if (options.wardName)
        wardName = options.wardName->toStdString();
    return {QFile::encodeName(options.dataFile).toStdString(), options.ward, std::move(wardName),
            std::move(countText), seed};
}

std::string CountBoxText(const std::string &typed)
{
    return street::ExceedsMostBuildings(typed) ? std::to_string(street::kMostBuildings) : typed;
}

StreetRun::StreetRun(const StreetRunSettings &settings, ReportLog &reports)
    : m_reports(reports), m_host(settings.countText, reports), m_street(m_host.streetHost()),
      m_ward(settings.ward), m_wardName(settings.wardName), m_seed(settings.seed)
{
    m_street.setDataFilePath(settings.dataFilePath);
}

void StreetRun::run()
{
    if (m_seed)
        street::Random().seed(*m_seed);
    // The data alone, then one street: a click on the ward's option, whether or not the load
    // succeeded.
    m_street.ReadStreetData();
    takeNamedWard();
    m_street.chooseWard(static_cast<std::int16_t>(m_ward));
}

void StreetRun::takeNamedWard()
{
    const std::span<const std::string> named = m_host.namedWardCaptions();
    if (!m_wardName) {
        // Ward 0 is always offered; a ward beyond the names is one only with a table of its own.
        if (m_ward > 0 && static_cast<std::size_t>(m_ward) >= named.size() &&
            !HasWardTable(m_street.dataFilePath(), m_ward))
            throw UnknownWard{"", {named.begin(), named.end()}, m_ward};
        return;
    }
    const std::optional<int> ward = street::MatchWardName(*m_wardName, named);
    if (!ward)
        throw UnknownWard{*m_wardName, {named.begin(), named.end()}, std::nullopt};
    m_ward = *ward;
}

void StreetRun::runAgain(std::uint32_t seed)
{
    m_seed = seed;
    street::Random().seed(seed);
    m_street.Generate();
}

street::ListOpening StreetRun::openList(const street::StreetList &list, std::string_view file)
{
    m_street.ReadStreetData();
    takeNamedWard();
    m_street.setCurrentWard(static_cast<std::int16_t>(m_ward));
    try {
        return street::OpenStreetListInWard(m_street, list, m_host.wardCaptions(), file);
    } catch (const street::Failure &failure) {
        m_reports.showErrorReport(street::ErrorReport(failure.description()));
        return {};
    }
}

void StreetRun::reroll(int index, const std::optional<std::uint32_t> &seed)
{
    if (seed)
        street::Random().seed(*seed);
    m_street.rerollBuilding(index);
}

void StreetRun::keepAndGenerate(const std::vector<int> &keep,
                                const std::optional<std::uint32_t> &seed)
{
    for (const int index : keep)
        m_street.setKept(index, true);
    if (seed)
        street::Random().seed(*seed);
    m_street.Generate();
}

street::BuildingAddition StreetRun::addBuilding(int kind)
{
    return m_street.addBuilding(street::BuildingKinds()[static_cast<std::size_t>(kind)],
                                m_seed.value_or(street::Random().seedValue()));
}

const std::string &StreetRun::wardCaption() const
{
    return m_host.wardCaption(m_street.currentWard());
}

std::span<const street::BuildingRecord> StreetRun::streetRecords()
{
    return m_street.StreetBuildings();
}

#include "streetrun.h"

#include "street/buildingindex.h"
#include "street/random.h"

StreetRun::StreetRun(const StreetRunSettings &settings, ReportLog &reports)
    : m_host(settings.countText, reports), m_street(m_host), m_ward(settings.ward),
      m_seed(settings.seed)
{
    m_street.DataFilePath = settings.dataFilePath;
}

void StreetRun::run()
{
    street::Random().seed(m_seed);
    m_street.LoadStreetData();
    // As a click on the ward's option: the ward is set whether or not the load succeeded.
    m_street.CurrentWard = static_cast<std::int16_t>(m_ward);
    m_street.Generate();
}

const std::string &StreetRun::wardCaption() const
{
    return m_host.wardCaption(m_street.CurrentWard);
}

std::span<const street::BuildingRecord> StreetRun::streetRecords()
{
    return m_street.StreetBuildings();
}

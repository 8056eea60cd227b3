#include "streetrun.h"

#include "street/buildingindex.h"
#include "street/random.h"

StreetRun::StreetRun(const StreetRunSettings &settings, ReportLog &reports)
    : m_host(settings.countText, reports), m_street(m_host.streetHost()), m_ward(settings.ward),
      m_seed(settings.seed)
{
    m_street.setDataFilePath(settings.dataFilePath);
}

void StreetRun::run()
{
    street::Random().seed(m_seed);
    // The data alone, then one street: a click on the ward's option, whether or not the load
    // succeeded.
    m_street.ReadStreetData();
    m_street.chooseWard(static_cast<std::int16_t>(m_ward));
}

const std::string &StreetRun::wardCaption() const
{
    return m_host.wardCaption(m_street.currentWard());
}

std::span<const street::BuildingRecord> StreetRun::streetRecords()
{
    return m_street.StreetBuildings();
}

#include "buildingadding.h"

#include "buildingdetails.h"
#include "platform/messageboxes.h"
#include "street/buildingkinds.h"
#include "street/random.h"
#include "street/street.h"
#include "streetmenu.h"
#include "streetsession.h"

#include <QAction>

namespace ui {

BuildingAdding::BuildingAdding(QWidget &window, street::Street &street, BuildingDetails &details,
                               StreetMenu &menu, StreetSession &session,
                               platform::MessageBoxes &messages)
    : m_window(window), m_street(street), m_details(details), m_menu(menu), m_session(session),
      m_messages(messages)
{
}

void BuildingAdding::greyKinds()
{
    const std::array<bool, street::kBuildingKindCount> yields =
        street::KindsWardYields(m_street.dataFilePath(), m_street.currentWard());
    for (std::size_t kind = 0; kind < yields.size(); ++kind)
        m_menu.addKinds[kind]->setEnabled(yields[kind]);
}

void BuildingAdding::add(int kind)
{
    if (m_session.isBusy())
        return;
    const street::BuildingKind &chosen = street::BuildingKinds()[static_cast<std::size_t>(kind)];
    street::BuildingAddition addition;
    m_session.run("Add Building", [&] {
        // The street's own number, so the tool adds the same building to the same street; a
        // street no number makes draws from a fresh one.
        const std::uint32_t number = m_session.number().value_or(street::Random().nextNumber());
        addition = m_street.addBuilding(chosen, number);
    });
    if (addition.refusal)
        m_messages.show(&m_window, QString::fromStdString(*addition.refusal),
                        platform::MessageIcon::Exclamation);
    if (addition.added)
        m_details.showBuilding(*addition.added);
}

} // namespace ui

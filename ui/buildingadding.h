#pragma once

class QWidget;
namespace platform {
class MessageBoxes;
}
namespace street {
class Street;
}

namespace ui {

class BuildingDetails;
class StreetSession;
struct StreetMenu;

// Street > Add Building: a building of a kind the party asks for, added to the street shown as
// its next one, a step of undo; the kinds the ward can never yield are greyed.
class BuildingAdding {
public:
    BuildingAdding(QWidget &window, street::Street &street, BuildingDetails &details,
                   StreetMenu &menu, StreetSession &session, platform::MessageBoxes &messages);

    // Greys the kinds the data file's ward can never yield.
    void greyKinds();
    // Adds a building of the kind whose picture is icon code `kind` and shows it; tells why when
    // none is added.
    void add(int kind);

private:
    QWidget &m_window;
    street::Street &m_street;
    BuildingDetails &m_details;
    StreetMenu &m_menu;
    StreetSession &m_session;
    platform::MessageBoxes &m_messages;
};

} // namespace ui

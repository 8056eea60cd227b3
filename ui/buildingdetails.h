#pragma once

#include "street/model.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;
namespace street {
class Street;
}
namespace platform {
class MessageBoxes;
class ProgramLauncher;
} // namespace platform

namespace ui {

struct MainWindowForm;

// Shows the building under the pointer in the four detail boxes, and its details in the details
// box while the street has any; lets the user write its notes and starts the companion program
// from an Inn. It is either browsing or editing notes; while editing, the window's pointer is the
// I-beam.
class BuildingDetails {
public:
    BuildingDetails(QWidget &window, MainWindowForm &form, street::Street &street,
                    platform::ProgramLauncher &launcher, platform::MessageBoxes &messages);

    void picStreetMap_MouseMove(double x, double y); // map pixels
    void picStreetMap_Click();
    void picStreetMap_DblClick();

    bool isEditing() const { return m_editing; }
    // Shows the I-beam again while editing, after a command set the window's pointer back.
    void showEditingPointer();
    // The building whose record the boxes show, if any. A street drawn or changed since the
    // record was shown leaves the boxes as they were, showing no building of it.
    std::optional<int> shownBuilding() const;
    // Shows building `index` as a hover over it does.
    void showBuilding(int index);
    // Before the street is replaced: editing ends without storing and the boxes are emptied.
    void forgetShownBuilding();
    // After every command and every undo or redo: the details box is shown exactly while some
    // building of the street has details, and the window grows by it.
    void showDetailsAreaForStreet();
    bool showsDetailsArea() const { return m_showsDetails; }

    QString CompanionPath;             // empty when the profile names no companion
    std::int16_t SelectedBuilding = 0; // the record the hover last found

private:
    void startEditing();
    void endEditing();
    void showRecord(int index);
    void clearBoxes();

    QWidget &m_window;
    MainWindowForm &m_form;
    street::Street &m_street;
    platform::ProgramLauncher &m_launcher;
    platform::MessageBoxes &m_messages;
    bool m_editing = false;
    bool m_showsDetails = false;
    std::optional<int> m_shown;
    street::BuildingRecord m_shownRecord; // the record as the boxes show it
};

} // namespace ui

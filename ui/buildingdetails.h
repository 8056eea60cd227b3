#pragma once

#include "street/model.h"

#include <QString>
#include <cstddef>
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
// from an Inn; lets the user write a detail's text. It is either browsing, editing notes or writing
// a detail; while editing notes, the window's pointer is the I-beam.
class BuildingDetails {
public:
    BuildingDetails(QWidget &window, MainWindowForm &form, street::Street &street,
                    platform::ProgramLauncher &launcher, platform::MessageBoxes &messages);

    void picStreetMap_MouseMove(double x, double y); // map pixels
    void picStreetMap_Click();
    void picStreetMap_DblClick();

    bool isEditing() const { return m_editing; }
    // Writing one detail's text by hand, in a line over its line of the details box.
    bool isEditingDetail() const { return m_editedDetail.has_value(); }
    // Starts writing detail `line` (0-based, a line of the details box) of the building shown,
    // its text selected so that typing replaces it. Nothing while notes are edited or when the
    // box shows no such detail of the street's building.
    void startEditingDetail(int line);
    // Stores the text written as the detail's and shows it in the box; false when no detail was
    // being written.
    bool storeEditedDetail();
    // Ends writing a detail, its text as it was.
    void cancelEditingDetail();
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
    void hideDetailEditor();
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
    std::optional<std::size_t> m_editedDetail; // of building m_shown
    street::BuildingRecord m_shownRecord;      // the record as the boxes show it
};

} // namespace ui

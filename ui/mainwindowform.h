#pragma once

#include "street/model.h"

#include <QtGlobal>
#include <array>

class MapImage;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {

class ClickableLabel;
class StreetMapWidget;

// The controls of the main window at their fixed positions, named as the rest of the program
// knows them. It lays them out and owns nothing but the widgets.
struct MainWindowForm {
    static constexpr int kClientWidth = 801;
    static constexpr int kClientHeight = 432;
    // The details box below the command row, shown only for a street whose buildings have
    // details: the window grows by this much and nothing above it moves.
    static constexpr int kDetailsAreaHeight = 129;
    static constexpr int kWardCount = street::kWardCount;

    void setupUi(QMainWindow *window, const MapImage &map);
    // Shows or hides the details box, growing or shrinking the window by its height.
    void showDetailsArea(bool shown);

    QWidget *client = nullptr;
    StreetMapWidget *picStreetMap = nullptr;
    QLabel *lblFileName = nullptr;
    QLabel *lblShopType = nullptr;
    QPlainTextEdit *txtType = nullptr;
    QLabel *lblShopPos = nullptr;
    QPlainTextEdit *txtLocation = nullptr;
    QLabel *lblShopDesc = nullptr;
    QPlainTextEdit *txtDesc = nullptr;
    QLabel *lblShopNotes = nullptr;
    QPlainTextEdit *txtNotes = nullptr;
    QGroupBox *frmWards = nullptr;
    std::array<QRadioButton *, kWardCount> optWard{};
    QPushButton *cmdGenerate = nullptr;
    ClickableLabel *lblShops = nullptr;
    QLineEdit *txtShops = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSaveList = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *lblShopDetails = nullptr;
    QPlainTextEdit *txtDetails = nullptr; // read-only, selectable, in the tab order when shown
    QLineEdit *txtDetailEdit = nullptr;   // over a detail's line while its text is written

    QMenu *mnuFileH = nullptr;
    std::array<QAction *, 6> mnuFile{}; // items 1 to 5; [0] is unused
    QMenu *mnuHelpH = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpAbout = nullptr;

private:
    void addControls(QMainWindow *window, const MapImage &map);
    void addDetailsArea();
    void addMenus(QMainWindow *window);
};

} // namespace ui

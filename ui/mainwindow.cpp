#include "mainwindow.h"

#include "aboutdialog.h"
#include "clickablelabel.h"
#include "datafilecheckwindow.h"
#include "orvane/applicationversion.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "platform/profilestore.h"
#include "street/dice.h"
#include "street/numbers.h"
#include "street/random.h"
#include "streetmapwidget.h"
#include "streetnumberdialog.h"
#include "windowfont.h"
#include "workbench/workbench.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <utility>

namespace ui {

namespace {

constexpr char kProfileSection[] = "KarvoSoftware";
const QColor kWindowGrey(0xC0, 0xC0, 0xC0);

} // namespace

MainWindow::MainWindow(DesktopServices services, StartupSettings settings, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_settings(std::move(settings)),
      m_host(*this, m_form, m_map, services.messages, m_closing), m_street(m_host.streetHost()),
      m_details(*this, m_form, m_street, services.launcher, services.messages),
      m_exports(
          *this, services, m_street, m_map, [this] { return wardCaption(); },
          m_settings.stateFolder, [this] { return streetNumber().value_or(0); }),
      m_session({*this, m_form, m_street, m_host, m_details}, services.messages, m_streetMenu,
                m_closing),
      m_mapEditing(m_form, m_street, m_details, m_streetMenu, m_session,
                   [this] { picStreetMap_Click(); }),
      m_adding(*this, m_street, m_details, m_streetMenu, m_session, services.messages),
      m_files(*this, services, m_form, m_street, m_host, m_details, m_session,
              [this] { return wardCaption(); }),
      m_recentFiles(*this, services.messages, [this](const QString &path) {
          if (!m_session.isBusy()) {
              storeTypedNotes();
              loadDataFile(path);
          }
      })
{
    setFont(WindowFont());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kWindowGrey);
    setPalette(grey);
    setWindowIcon(QIcon(QStringLiteral(":/icons/road.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_form.setupUi(this, m_map);
    m_streetMenu.setupUi(*this, *m_form.mnuHelpH);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_form.picStreetMap->setBuildingCells([this] { return m_mapEditing.buildingCells(); });
    m_form.picStreetMap->setCellDescriber(
        [this](int column, int row) { return m_mapEditing.describeCell(column, row); });
    m_form.txtNotes->installEventFilter(this);
    m_form.txtDetails->installEventFilter(this);
    m_form.txtDetails->viewport()->installEventFilter(this);
    m_form.txtDetailEdit->installEventFilter(this);
    connectHandlers();
    connectStreetMenu();
}

void MainWindow::connectHandlers()
{
    connect(m_form.cmdGenerate, &QPushButton::clicked, this, &MainWindow::cmdGenerate_Click);
    for (int index = 0; index < MainWindowForm::kWardCount; ++index)
        connect(m_form.optWard[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                optWard_Click(index);
        });
    connect(m_form.txtShops, &QLineEdit::textChanged, this, &MainWindow::txtShops_Change);
    connect(m_form.lblShops, &ClickableLabel::clicked, this, &MainWindow::lblShops_Click);
    connect(m_form.cmdPrint, &QPushButton::clicked, this, &MainWindow::cmdPrint_Click);
    connect(m_form.cmdSaveList, &QPushButton::clicked, this, &MainWindow::cmdSaveList_click);
    connect(m_form.cmdExit, &QPushButton::clicked, this, &MainWindow::cmdExit_Click);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_form.cmdExit, &QPushButton::click);

    connect(m_form.mnuFile[1], &QAction::triggered, this, &MainWindow::mnuFileLoad_Click);
    connect(m_form.mnuFile[2], &QAction::triggered, this, &MainWindow::cmdSaveList_click);
    connect(m_form.mnuFile[3], &QAction::triggered, this, &MainWindow::cmdPrint_Click);
    connect(m_form.mnuFile[5], &QAction::triggered, this, &QWidget::close);
    connect(m_form.mnuHelpContents, &QAction::triggered, this, &MainWindow::mnuHelpContents_Click);
    connect(m_form.mnuHelpAbout, &QAction::triggered, this, &MainWindow::mnuHelpAbout_Click);

    connect(m_form.picStreetMap, &StreetMapWidget::mouseMoved, this, [this](QPointF at) {
        m_details.picStreetMap_MouseMove(at.x(), at.y());
        m_mapEditing.updateBuildingItems();
    });
    connect(m_form.picStreetMap, &StreetMapWidget::clicked, this, &MainWindow::picStreetMap_Click);
    connect(m_form.picStreetMap, &StreetMapWidget::doubleClicked, this,
            [this] { m_details.picStreetMap_DblClick(); });
    connect(m_form.picStreetMap, &StreetMapWidget::cellDragged, this,
            [this](std::optional<QPoint> from, std::optional<QPoint> to) {
                m_mapEditing.picStreetMap_Dragged(from, to);
            });
    connect(m_form.picStreetMap, &StreetMapWidget::menuRequested, this,
            [this](QPoint cell, QPoint at) { m_mapEditing.picStreetMap_Menu(cell, at); });
    connect(m_form.picStreetMap, &StreetMapWidget::cellFocused, this,
            &MainWindow::picStreetMap_CellFocused);
    auto *toMap = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(toMap, &QShortcut::activated, this,
            [this] { m_form.picStreetMap->setFocus(Qt::ShortcutFocusReason); });
}

void MainWindow::connectStreetMenu()
{
    const auto unlessBusy = [this](QAction *item, auto command) {
        connect(item, &QAction::triggered, this, [this, command] {
            if (!m_session.isBusy())
                command();
        });
    };
    unlessBusy(m_streetMenu.undo, [this] { m_session.undo(); });
    unlessBusy(m_streetMenu.redo, [this] { m_session.redo(); });
    unlessBusy(m_streetMenu.openStreet, [this] { mnuStreetOpen_Click(); });
    unlessBusy(m_streetMenu.reopenLastStreet, [this] { mnuStreetReopenLast_Click(); });
    unlessBusy(m_streetMenu.streetNumber, [this] { mnuStreetNumber_Click(); });
    // The exports write what the screen shows, notes being typed included.
    const auto exporting = [this, unlessBusy](QAction *item, auto write) {
        unlessBusy(item, [this, write] {
            storeTypedNotes();
            write();
        });
    };
    exporting(m_streetMenu.printWithMap, [this] { m_exports.printWithMap(); });
    exporting(m_streetMenu.exportPdf, [this] { m_exports.exportPdf(); });
    for (int scale = 1; scale <= static_cast<int>(m_streetMenu.mapPictureScales.size()); ++scale)
        exporting(m_streetMenu.mapPictureScales[scale - 1],
                  [this, scale] { m_exports.exportMapPicture(scale); });
    exporting(m_streetMenu.exportMarkdown, [this] { m_exports.exportMarkdown(); });
    exporting(m_streetMenu.exportForTabletop, [this] { m_exports.exportForTabletop(); });
    exporting(m_streetMenu.printWho, [this] { m_exports.printWhosWho(); });
    exporting(m_streetMenu.exportWho, [this] { m_exports.exportWhosWho(); });
    connect(m_streetMenu.checkDataFile, &QAction::triggered, this,
            &MainWindow::mnuStreetCheckDataFile_Click);
    unlessBusy(m_streetMenu.editDataFile, [this] { mnuStreetEditDataFile_Click(); });
    connect(m_streetMenu.rerollBuilding, &QAction::triggered, this,
            [this] { m_mapEditing.mnuStreetReroll_Click(); });
    connect(m_streetMenu.keepBuilding, &QAction::triggered, this,
            [this] { m_mapEditing.mnuStreetKeep_Click(); });
    connect(m_streetMenu.rerollDetails, &QAction::triggered, this,
            [this] { m_mapEditing.mnuStreetRerollDetails_Click(); });
    connect(m_streetMenu.menu, &QMenu::aboutToShow, this,
            [this] { m_mapEditing.updateBuildingItems(); });
    connect(m_streetMenu.addBuilding, &QMenu::aboutToShow, this, [this] { m_adding.greyKinds(); });
    for (int kind = 0; kind < static_cast<int>(m_streetMenu.addKinds.size()); ++kind)
        unlessBusy(m_streetMenu.addKinds[kind], [this, kind] {
            storeTypedNotes();
            m_adding.add(kind);
        });
}

template <typename Command> void MainWindow::runGeneration(const char *step, Command &&command)
{
    storeTypedNotes();
    m_session.run(step, [this, &command] {
        m_session.seedNextStreet(!m_mapEditing.keepsBuildings());
        command();
    });
    m_details.showEditingPointer();
}

void MainWindow::storeTypedNotes()
{
    storeTypedDetail();
    if (m_details.isEditing())
        picStreetMap_Click();
}

void MainWindow::storeTypedDetail()
{
    if (m_details.storeEditedDetail())
        m_session.record("Detail");
}

void MainWindow::Form_Load()
{
    recordProgramInProfile();
    m_session.setUp(m_settings.seed ? *m_settings.seed : street::SeedRandomFromClock(),
                    m_settings.stateFolder);
    m_recentFiles.setUp(*m_streetMenu.recentDataFiles, m_settings.stateFolder);
    m_street.setDataFilePath(
        QFile::encodeName(QDir(m_settings.programFolder).filePath(QStringLiteral("city.dat")))
            .toStdString());
    m_form.txtShops->setText(QString::number(street::kStartBuildingCount));
    // Only the second start-up street is shown: the clipboard is given its map alone, and the
    // map picture is not copied away from the clipboard's in between.
    m_host.holdPublishing();
    runGeneration("Load Data", [this] { m_street.LoadStreetData(); });
    cmdGenerate_Click();
    m_host.releasePublishing();
    m_session.start();

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
    // The street is kept once it is on the screen, renaming and syncing files must not hold it
    // back; or when the window closes without ever showing it.
    m_session.keepStartupStreetLater();
    m_form.picStreetMap->installEventFilter(this);
    show();
}

void MainWindow::recordProgramInProfile()
{
    platform::ProfileStore profile(m_settings.profileFile);
    profile.writeString(kProfileSection, "Orvane", m_settings.programFile.toStdString());
    const std::string companion = profile.readString(kProfileSection, "mervick", "");
    if (!companion.empty())
        m_details.CompanionPath = QString::fromStdString(companion);
}

void MainWindow::cmdGenerate_Click()
{
    runGeneration("Generate", [this] { m_street.Generate(); });
}

void MainWindow::optWard_Click(int index)
{
    runGeneration("Ward Choice",
                  [this, index] { m_street.chooseWard(static_cast<std::int16_t>(index)); });
}

void MainWindow::txtShops_Change()
{
    if (street::ExceedsMostBuildings(m_form.txtShops->text().toStdString()))
        m_form.txtShops->setText(QString::number(street::kMostBuildings));
}

void MainWindow::lblShops_Click()
{
    m_form.txtShops->setText(QString::number(street::RollDice("3d10")));
}

void MainWindow::cmdExit_Click()
{
    if (m_workbench && !m_workbench->close())
        return;
    storeTypedNotes();
    m_closing = true;
    hide();
    m_settings.quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_workbench && !m_workbench->close())
        return event->ignore();
    storeTypedNotes();
    m_closing = true;
    if (m_session.isBusy())
        m_settings.quit(); // a command is paused in a yield: unwind it, then end
    else
        m_session.keepStartupStreet();
    event->accept();
}

std::string MainWindow::wardCaption() const
{
    return m_form.optWard[m_street.currentWard()]->text().toStdString();
}

void MainWindow::cmdSaveList_click()
{
    storeTypedNotes();
    m_files.save();
}

void MainWindow::cmdPrint_Click()
{
    storeTypedNotes();
    m_files.print();
}

void MainWindow::mnuFileLoad_Click()
{
    storeTypedNotes();
    if (const std::optional<QString> chosen = m_files.chooseDataFile(m_recentFiles.lastFolder()))
        loadDataFile(*chosen);
}

void MainWindow::loadDataFile(const QString &path)
{
    m_street.setDataFilePath(QFile::encodeName(path).toStdString());
    runGeneration("Load Data",
                  [this] { m_host.readingWardNames([this] { m_street.LoadStreetData(); }); });
    m_recentFiles.add(path);
}

void MainWindow::mnuHelpContents_Click()
{
    m_services.help.showContents(this, QStringLiteral("street.hlp"));
}

void MainWindow::mnuHelpAbout_Click()
{
    AboutDialog about(ApplicationVersion(), this);
    about.exec();
}

void MainWindow::mnuStreetOpen_Click()
{
    storeTypedNotes();
    m_files.openStreet();
}

void MainWindow::mnuStreetReopenLast_Click()
{
    storeTypedNotes();
    const std::string inUse = m_street.dataFilePath();
    m_files.reopenLastStreet();
    if (m_street.dataFilePath() != inUse)
        m_recentFiles.add(QFile::decodeName(m_street.dataFilePath().c_str()));
}

void MainWindow::mnuStreetNumber_Click()
{
    storeTypedNotes();
    StreetNumberDialog dialog(m_session.number(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_session.makeStreetOfNumber(dialog.number(), !m_mapEditing.keepsBuildings());
    m_details.showEditingPointer();
}

void MainWindow::mnuStreetCheckDataFile_Click()
{
    if (!m_checkWindow)
        m_checkWindow = new DataFileCheckWindow(m_services.files, m_services.messages, this);
    m_checkWindow->check(QFile::decodeName(m_street.dataFilePath().c_str()));
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->activateWindow();
}

void MainWindow::mnuStreetEditDataFile_Click()
{
    if (!m_workbench)
        m_workbench = new Workbench(
            m_services.files, m_services.messages, m_settings.programFolder,
            [this](const QString &path, const QString &from, bool changed) {
                dataFileSaved(path, from, changed);
            },
            this);
    m_workbench->openFile(QFile::decodeName(m_street.dataFilePath().c_str()));
    m_workbench->show();
    m_workbench->raise();
    m_workbench->activateWindow();
}

void MainWindow::dataFileSaved(const QString &path, const QString &from, bool streetDataChanged)
{
    const std::string saved = QFile::encodeName(path).toStdString();
    const std::string inUse = m_street.dataFilePath();
    // The text of the data file in use saved with the same ward names and map: the street on the
    // screen stands as it is, on the file saved.
    if (!streetDataChanged && QFile::encodeName(from).toStdString() == inUse) {
        if (saved != inUse)
            m_session.run("Save Data File As", [this, &saved] {
                m_street.setDataFilePath(saved);
                m_host.setFileCaption(saved);
            });
        m_recentFiles.add(path);
        return;
    }
    storeTypedNotes();
    loadDataFile(path);
}

void MainWindow::picStreetMap_Click()
{
    // A click on the map stores a detail being written, as it stores notes.
    if (m_details.isEditingDetail())
        return storeTypedDetail();
    m_details.picStreetMap_Click();
    m_session.record("Notes");
}

void MainWindow::picStreetMap_CellFocused(int column, int row)
{
    m_details.picStreetMap_MouseMove(column * street::kCellSize + street::kCellSize / 2,
                                     row * street::kCellSize + street::kCellSize / 2);
    m_mapEditing.updateBuildingItems();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form.picStreetMap && event->type() == QEvent::Paint) {
        m_form.picStreetMap->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { m_session.keepStartupStreet(); });
    }
    // Ctrl+Enter in the notes stores them as the second click on the map does.
    if (watched == m_form.txtNotes && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier) && m_details.isEditing()) {
            picStreetMap_Click();
            m_form.picStreetMap->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (detailEditingEvent(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::detailEditingEvent(QObject *watched, QEvent *event)
{
    QPlainTextEdit &box = *m_form.txtDetails;
    const auto isEnter = [](const QKeyEvent &key) {
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
               (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    };
    // Enter on a line of the details box, or a click on it that selects nothing, writes that
    // detail.
    if (watched == &box && event->type() == QEvent::KeyPress &&
        isEnter(*static_cast<const QKeyEvent *>(event))) {
        m_details.startEditingDetail(box.textCursor().blockNumber());
        return true;
    }
    if (watched == box.viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *click = static_cast<const QMouseEvent *>(event);
        if (click->button() == Qt::LeftButton && !box.textCursor().hasSelection())
            m_details.startEditingDetail(
                box.cursorForPosition(click->position().toPoint()).blockNumber());
        return false;
    }
    if (watched != m_form.txtDetailEdit)
        return false;
    // Escape gives the detail back as it was: the window's Escape (Exit) does not take it then.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = *static_cast<const QKeyEvent *>(event);
    if (key.key() == Qt::Key_Escape)
        m_details.cancelEditingDetail();
    else if (isEnter(key))
        storeTypedDetail(); // taken here, so that the box under it does not start again
    else
        return false;
    return true;
}

} // namespace ui

#include "mainwindow.h"

#include "aboutdialog.h"
#include "clickablelabel.h"
#include "datafilecheckwindow.h"
#include "output/pendingfile.h"
#include "output/streetreport.h"
#include "output/streetreportlines.h"
#include "platform/filedialogs.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "platform/profilestore.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/locationcell.h"
#include "street/numbers.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/streetlist.h"
#include "street/streetlistreader.h"
#include "street/wardcaption.h"
#include "streetmapwidget.h"
#include "streetnumberdialog.h"
#include "version.h"
#include "windowfont.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

namespace {

constexpr char kProfileSection[] = "KarvoSoftware";
const QColor kWindowGrey(0xC0, 0xC0, 0xC0);

QString FromCoreText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

MainWindow::MainWindow(DesktopServices services, StartupSettings settings, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_settings(std::move(settings)),
      m_host(*this, m_form, m_map, services.messages, m_closing), m_street(m_host.streetHost()),
      m_details(*this, m_form, m_street, services.launcher, services.messages),
      m_exports(*this, services, m_street, m_map, [this] { return wardCaption(); })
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
    m_buildingMenu = new QMenu(this);
    m_buildingMenu->setObjectName(QStringLiteral("mnuBuilding"));
    m_buildingMenu->addAction(m_streetMenu.rerollBuilding);
    m_buildingMenu->addAction(m_streetMenu.keepBuilding);
    m_form.picStreetMap->setBuildingCells([this] { return buildingCells(); });
    m_form.picStreetMap->setCellDescriber(
        [this](int column, int row) { return describeCell(column, row); });
    m_form.txtNotes->installEventFilter(this);
    connectHandlers();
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

    for (int index : {1, 2, 3, 5})
        connect(m_form.mnuFile[index], &QAction::triggered, this,
                [this, index] { mnuFile_Click(index); });
    connect(m_form.mnuHelpContents, &QAction::triggered, this, &MainWindow::mnuHelpContents_Click);
    connect(m_form.mnuHelpAbout, &QAction::triggered, this, &MainWindow::mnuHelpAbout_Click);

    connect(m_form.picStreetMap, &StreetMapWidget::mouseMoved, this, [this](QPointF at) {
        m_details.picStreetMap_MouseMove(at.x(), at.y());
        updateBuildingItems();
    });
    connect(m_form.picStreetMap, &StreetMapWidget::clicked, this, &MainWindow::picStreetMap_Click);
    connect(m_form.picStreetMap, &StreetMapWidget::doubleClicked, this,
            [this] { m_details.picStreetMap_DblClick(); });
    connect(m_form.picStreetMap, &StreetMapWidget::cellDragged, this,
            &MainWindow::picStreetMap_Dragged);
    connect(m_form.picStreetMap, &StreetMapWidget::menuRequested, this,
            &MainWindow::picStreetMap_Menu);
    connect(m_form.picStreetMap, &StreetMapWidget::cellFocused, this,
            &MainWindow::picStreetMap_CellFocused);
    auto *toMap = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(toMap, &QShortcut::activated, this,
            [this] { m_form.picStreetMap->setFocus(Qt::ShortcutFocusReason); });

    connect(m_streetMenu.undo, &QAction::triggered, this, &MainWindow::mnuStreetUndo_Click);
    connect(m_streetMenu.redo, &QAction::triggered, this, &MainWindow::mnuStreetRedo_Click);
    connect(m_streetMenu.openStreet, &QAction::triggered, this, &MainWindow::mnuStreetOpen_Click);
    connect(m_streetMenu.reopenLastStreet, &QAction::triggered, this,
            &MainWindow::mnuStreetReopenLast_Click);
    connect(m_streetMenu.streetNumber, &QAction::triggered, this,
            &MainWindow::mnuStreetNumber_Click);
    connect(m_streetMenu.printWithMap, &QAction::triggered, this, [this] {
        if (!isBusy())
            m_exports.printWithMap();
    });
    connect(m_streetMenu.exportPdf, &QAction::triggered, this, [this] {
        if (!isBusy())
            m_exports.exportPdf();
    });
    for (int scale = 1; scale <= static_cast<int>(m_streetMenu.mapPictureScales.size()); ++scale)
        connect(m_streetMenu.mapPictureScales[scale - 1], &QAction::triggered, this, [this, scale] {
            if (!isBusy())
                m_exports.exportMapPicture(scale);
        });
    connect(m_streetMenu.exportMarkdown, &QAction::triggered, this, [this] {
        if (!isBusy())
            m_exports.exportMarkdown();
    });
    connect(m_streetMenu.checkDataFile, &QAction::triggered, this,
            &MainWindow::mnuStreetCheckDataFile_Click);
    connect(m_streetMenu.rerollBuilding, &QAction::triggered, this,
            &MainWindow::mnuStreetReroll_Click);
    connect(m_streetMenu.keepBuilding, &QAction::triggered, this, &MainWindow::mnuStreetKeep_Click);
    connect(m_streetMenu.menu, &QMenu::aboutToShow, this, &MainWindow::updateBuildingItems);
}

template <typename Command> void MainWindow::runCommand(const char *step, Command &&command)
{
    ++m_commandDepth;
    try {
        command();
    } catch (const street::Abandoned &) {
        // The window is closing; the event loop ends the program once this unwinds.
    }
    --m_commandDepth;
    if (m_commandDepth == 0 && !m_closing)
        recordStep(step);
}

void MainWindow::seedNextStreet()
{
    const std::uint32_t number = m_streetNumbers.next();
    street::Random().seed(number);
    // A street made while another is being made mixes the two, and kept buildings are not drawn
    // from the number: no number makes such a street again.
    if (m_commandDepth > 1 || keepsBuildings())
        m_streetNumber.reset();
    else
        m_streetNumber = number;
}

street::StreetSnapshot MainWindow::snapshot() const
{
    street::StreetSnapshot shown{m_street.state(),
                                 m_form.txtShops->text().toStdString(),
                                 m_form.lblFileName->text().toStdString(),
                                 {},
                                 m_streetNumber};
    for (int index = 0; index < MainWindowForm::kWardCount; ++index)
        shown.wardCaptions[index] = m_form.optWard[index]->text().toStdString();
    return shown;
}

void MainWindow::showSnapshot(const street::StreetSnapshot &shown)
{
    m_details.forgetShownBuilding();
    m_street.restoreState(shown.street);
    {
        const QSignalBlocker quiet(m_form.txtShops);
        m_form.txtShops->setText(QString::fromStdString(shown.countText));
    }
    m_host.setFileCaption(shown.fileCaption);
    for (int index = 0; index < MainWindowForm::kWardCount; ++index)
        m_host.setWardCaption(index, shown.wardCaptions[index]);
    m_host.showSelectedWard(shown.street.CurrentWard);
    m_streetNumber = shown.number;
    try {
        m_street.DrawMap();
        m_host.publishMap();
    } catch (const street::Failure &failure) {
        showError(FromCoreText(street::ErrorReport(failure.description())));
    }
}

void MainWindow::recordStep(const char *step)
{
    if (!m_history.isStarted() || !m_history.record(step, snapshot()))
        return;
    updateUndoItems();
    keepLastStreet();
}

void MainWindow::updateUndoItems()
{
    const auto itemText = [](const char *command, const std::string &step) {
        return step.empty() ? QString::fromLatin1(command)
                            : QStringLiteral("%1 %2").arg(QString::fromLatin1(command),
                                                          QString::fromStdString(step));
    };
    m_streetMenu.undo->setText(itemText("&Undo", m_history.undoName()));
    m_streetMenu.undo->setEnabled(m_history.canUndo());
    m_streetMenu.redo->setText(itemText("&Redo", m_history.redoName()));
    m_streetMenu.redo->setEnabled(m_history.canRedo());
}

void MainWindow::keepLastStreet()
{
    if (!m_lastStreet)
        return;
    std::string bytes;
    try {
        bytes = street::FormatStreetList(wardCaption(), m_street.StreetBuildings(),
                                         m_street.dataEncoding());
    } catch (const street::Failure &) {
        return; // a count box that Save would refuse: the street kept before stays
    }
    std::string problem;
    if (m_lastStreet->write(bytes, m_streetNumber, problem) || m_lastStreetReported)
        return;
    m_lastStreetReported = true;
    m_services.messages.show(
        this,
        QStringLiteral("Orvane cannot keep the street for the next run in %1: %2.")
            .arg(QString::fromStdString(m_lastStreet->folder().string()),
                 QString::fromStdString(problem)),
        platform::MessageIcon::Exclamation);
}

void MainWindow::keepStartupStreet()
{
    if (std::exchange(m_startupStreetUnkept, false))
        keepLastStreet();
}

void MainWindow::Form_Load()
{
    recordProgramInProfile();
    m_streetNumbers.seed(m_settings.seed ? *m_settings.seed : street::SeedRandomFromClock());
    if (!m_settings.stateFolder.empty())
        m_lastStreet.emplace(m_settings.stateFolder);
    m_streetMenu.reopenLastStreet->setEnabled(m_lastStreet.has_value());
    m_street.setDataFilePath(
        QFile::encodeName(QDir(m_settings.programFolder).filePath(QStringLiteral("city.dat")))
            .toStdString());
    m_form.txtShops->setText(QStringLiteral("7"));
    // Only the second start-up street is shown: the clipboard is given its map alone, and the
    // map picture is not copied away from the clipboard's in between.
    m_host.holdPublishing();
    runCommand("Load Data", [this] {
        seedNextStreet();
        m_street.LoadStreetData();
    });
    cmdGenerate_Click();
    m_host.releasePublishing();
    // Start-up's street is the first state: undo goes back to it at most.
    m_history.start(snapshot());
    updateUndoItems();

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
    // The street is kept once it is on the screen, renaming and syncing files must not hold it
    // back; or when the window closes without ever showing it.
    m_startupStreetUnkept = true;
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
    runCommand("Generate", [this] {
        seedNextStreet();
        m_street.Generate();
    });
}

void MainWindow::optWard_Click(int index)
{
    runCommand("Ward Choice", [this, index] {
        seedNextStreet();
        m_street.chooseWard(static_cast<std::int16_t>(index));
    });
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
    m_closing = true;
    hide();
    m_settings.quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    if (m_commandDepth > 0)
        m_settings.quit(); // a command is paused in a yield: unwind it, then end
    else
        keepStartupStreet();
    event->accept();
}

std::string MainWindow::wardCaption() const
{
    return m_form.optWard[m_street.currentWard()]->text().toStdString();
}

void MainWindow::showError(const QString &text)
{
    m_services.messages.show(this, text, platform::MessageIcon::None);
}

void MainWindow::cmdSaveList_click()
{
    try {
        const QString startFolder =
            m_lastSaveFolder.isEmpty() ? QDir::homePath() : m_lastSaveFolder;
        const std::optional<QString> chosen = m_services.files.saveFile(
            this, {QStringLiteral("Save Street Info"), QStringLiteral("street.csv"),
                   QStringLiteral("Comma Separated Files (*.csv)"), QStringLiteral("*.csv"),
                   startFolder, QStringLiteral("csv")});
        if (!chosen)
            return;
        const QString path = *chosen;
        const std::string caption = wardCaption();
        SaveBytes(path, street::FormatStreetList(caption, m_street.StreetBuildings(),
                                                 m_street.dataEncoding()));
        m_lastSaveFolder = QFileInfo(path).absolutePath();
    } catch (const street::Failure &failure) {
        showError(FromCoreText(street::SaveErrorReport(failure.description())));
    }
}

void MainWindow::cmdPrint_Click()
{
    try {
        if (const std::unique_ptr<platform::ChosenPrinter> printer =
                m_services.printer.choosePrinter(this, std::nullopt)) {
            const std::string caption = wardCaption();
            const std::vector<std::string> report = StreetReportLines(
                ApplicationVersion().toStdString(), caption, m_street.StreetBuildings());
            printer->print([&](QPagedPaintDevice &device) { PrintStreetReport(device, report); });
        }
        unsetCursor();
    } catch (const street::Failure &failure) {
        unsetCursor();
        showError(FromCoreText(street::ErrorReport(failure.description())));
    }
}

void MainWindow::mnuFile_Click(int index)
{
    switch (index) {
    case 1: {
        const QString currentFolder =
            QFileInfo(QFile::decodeName(m_street.dataFilePath().c_str())).absolutePath();
        const std::optional<QString> chosen =
            m_services.files.openFile(this, {QStringLiteral("Load Street Data"),
                                             QStringLiteral("city.dat"),
                                             QStringLiteral("Text Files (*.dat)"),
                                             QStringLiteral("*.dat"),
                                             currentFolder,
                                             {}});
        if (!chosen)
            return;
        m_street.setDataFilePath(QFile::encodeName(*chosen).toStdString());
        runCommand("Load Data", [this] {
            seedNextStreet();
            m_street.LoadStreetData();
        });
        break;
    }
    case 2:
        cmdSaveList_click();
        break;
    case 3:
        cmdPrint_Click();
        break;
    case 5:
        close();
        break;
    default:
        break;
    }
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

void MainWindow::mnuStreetUndo_Click()
{
    if (isBusy())
        return;
    // A count typed since the last step is a change of its own, the first one undo takes back.
    recordStep("Building Count");
    if (!m_history.canUndo())
        return;
    showSnapshot(m_history.undo());
    updateUndoItems();
    keepLastStreet();
}

void MainWindow::mnuStreetRedo_Click()
{
    if (isBusy() || !m_history.canRedo())
        return;
    showSnapshot(m_history.redo());
    updateUndoItems();
    keepLastStreet();
}

void MainWindow::mnuStreetOpen_Click()
{
    if (isBusy())
        return;
    const QString startFolder = m_lastSaveFolder.isEmpty() ? QDir::homePath() : m_lastSaveFolder;
    const std::optional<QString> chosen =
        m_services.files.openFile(this, {QStringLiteral("Open Street"),
                                         QStringLiteral("street.csv"),
                                         QStringLiteral("Comma Separated Files (*.csv)"),
                                         QStringLiteral("*.csv"),
                                         startFolder,
                                         {}});
    if (chosen)
        openStreetList(*chosen, "Open Street");
}

void MainWindow::mnuStreetReopenLast_Click()
{
    if (isBusy() || !m_lastStreet)
        return;
    m_lastStreet->keepPreviousRun();
    const QString path = QString::fromStdString(m_lastStreet->previousStreet().string());
    if (!QFileInfo::exists(path)) {
        m_services.messages.show(this,
                                 QStringLiteral("There is no street of an earlier run to reopen."),
                                 platform::MessageIcon::None);
        return;
    }
    openStreetList(path, "Reopen Last Street");
}

void MainWindow::openStreetList(const QString &path, const char *step)
{
    street::StreetList list;
    try {
        list = street::ReadStreetList(QFile::encodeName(path).toStdString());
    } catch (const street::Failure &failure) {
        showError(FromCoreText(street::ErrorReport(failure.description())));
        return;
    }
    std::vector<std::string> captions;
    for (const QRadioButton *option : m_form.optWard)
        captions.push_back(option->text().toStdString());
    const std::optional<int> ward = street::MatchWardCaption(list.wardCaption, captions);

    int offTheLots = 0;
    bool opened = false;
    runCommand(step, [&] {
        m_details.forgetShownBuilding();
        if (ward) {
            m_street.setCurrentWard(static_cast<std::int16_t>(*ward));
            m_host.showSelectedWard(*ward);
        }
        {
            const QSignalBlocker quiet(m_form.txtShops);
            m_form.txtShops->setText(QString::number(list.records.size()));
        }
        m_streetNumber.reset();
        try {
            offTheLots = m_street.OpenStreetList(list);
            opened = true;
        } catch (const street::Failure &failure) {
            showSnapshot(m_history.current());
            showError(FromCoreText(street::ErrorReport(failure.description())));
        }
    });
    if (!opened)
        return;

    QStringList notes;
    const QString file = QFileInfo(path).fileName();
    if (!ward)
        notes << QStringLiteral("The ward \"%1\" of %2 is none of this data file's wards, so the "
                                "street is shown in the ward chosen before.")
                     .arg(QString::fromStdString(list.wardCaption), file);
    if (offTheLots > 0)
        notes << QStringLiteral("%1 %2 of %3 on cells that are not free lots of this data file's "
                                "map.")
                     .arg(offTheLots)
                     .arg(offTheLots == 1 ? QStringLiteral("building stands")
                                          : QStringLiteral("buildings stand"))
                     .arg(file);
    if (!notes.isEmpty())
        m_services.messages.show(this, notes.join(QLatin1Char('\n')), platform::MessageIcon::None);
}

void MainWindow::mnuStreetNumber_Click()
{
    if (isBusy())
        return;
    StreetNumberDialog dialog(m_streetNumber, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::uint32_t number = dialog.number();
    runCommand("Street Number", [this, number] {
        street::Random().seed(number);
        const bool keeps = keepsBuildings();
        m_street.Generate();
        m_streetNumber = keeps ? std::nullopt : std::optional(number);
    });
}

void MainWindow::mnuStreetCheckDataFile_Click()
{
    if (!m_checkWindow)
        m_checkWindow = new DataFileCheckWindow(this);
    m_checkWindow->check(QFile::decodeName(m_street.dataFilePath().c_str()));
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->activateWindow();
}

bool MainWindow::keepsBuildings() const
{
    const auto &kept = m_street.state().Kept;
    return std::find(kept.begin(), kept.end(), true) != kept.end();
}

std::optional<int> MainWindow::buildingAt(QPoint cell)
{
    const std::string code = street::LocationCode(cell.x(), cell.y());
    try {
        const std::span<const street::BuildingRecord> shown = m_street.StreetBuildings();
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (shown[index].Location == code)
                return static_cast<int>(index);
        }
    } catch (const street::Failure &) {
        // a count box no street can have: no building to find
    }
    return std::nullopt;
}

std::vector<StreetMapWidget::BuildingCell> MainWindow::buildingCells()
{
    std::vector<StreetMapWidget::BuildingCell> cells;
    try {
        const std::span<const street::BuildingRecord> shown = m_street.StreetBuildings();
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (const auto cell = street::CellOfLocation(shown[index].Location))
                cells.push_back({cell->column, cell->row, m_street.state().Kept[index]});
        }
    } catch (const street::Failure &) {
        // a count box no street can have: no building to show
    }
    return cells;
}

QString MainWindow::describeCell(int column, int row)
{
    const QString at = QString::fromStdString(street::LocationCode(column, row));
    if (const std::optional<int> index = buildingAt({column, row})) {
        const street::BuildingRecord &building = m_street.buildings()[*index];
        const QString notes = QString::fromStdString(building.Notes);
        return QStringLiteral("%1 at %2: %3. Notes: %4")
            .arg(QString::fromStdString(building.Type), at,
                 QString::fromStdString(building.Description),
                 notes.isEmpty() ? QStringLiteral("none") : notes);
    }
    switch (m_street.mapCells()[column][row]) {
    case street::kStreetIcon:
        return QStringLiteral("Street at %1").arg(at);
    case street::kFreeLot:
        return QStringLiteral("Free lot at %1").arg(at);
    default:
        return QStringLiteral("Building of the map at %1").arg(at);
    }
}

void MainWindow::updateBuildingItems()
{
    const std::optional<int> index = m_details.shownBuilding();
    const bool usable = index && !isBusy() && !m_details.isEditing();
    m_streetMenu.rerollBuilding->setEnabled(usable);
    m_streetMenu.keepBuilding->setEnabled(usable);
    m_streetMenu.keepBuilding->setChecked(index && m_street.state().Kept[*index]);
}

void MainWindow::mnuStreetReroll_Click()
{
    const std::optional<int> index = m_details.shownBuilding();
    if (isBusy() || !index || m_details.isEditing())
        return;
    runCommand("Reroll", [this, index] {
        seedNextStreet();
        m_street.rerollBuilding(*index);
        m_streetNumber.reset(); // a street of its number no longer
    });
    m_details.showBuilding(*index);
    m_form.picStreetMap->update();
}

void MainWindow::mnuStreetKeep_Click()
{
    const std::optional<int> index = m_details.shownBuilding();
    if (!isBusy() && index && !m_details.isEditing()) {
        const bool keep = !m_street.state().Kept[*index];
        runCommand("Keep", [this, index, keep] { m_street.setKept(*index, keep); });
        m_form.picStreetMap->update();
    }
    updateBuildingItems();
}

void MainWindow::picStreetMap_Click()
{
    m_details.picStreetMap_Click();
    if (!isBusy())
        recordStep("Notes");
}

void MainWindow::picStreetMap_Dragged(std::optional<QPoint> from, std::optional<QPoint> to)
{
    // While notes are being written, a drag is the click that stores them, wherever it ends.
    if (m_details.isEditing())
        return picStreetMap_Click();
    if (!from || !to || *from == *to)
        return;
    const std::optional<int> index = buildingAt(*from);
    if (isBusy() || !index)
        return;
    runCommand("Move", [this, index, to] { m_street.moveBuilding(*index, to->x(), to->y()); });
    if (const std::optional<int> shown = buildingAt(*to))
        m_details.showBuilding(*shown);
}

void MainWindow::picStreetMap_Menu(QPoint cell, QPoint globalPos)
{
    const std::optional<int> index = buildingAt(cell);
    if (isBusy() || !index || m_details.isEditing())
        return;
    m_details.showBuilding(*index);
    updateBuildingItems();
    m_buildingMenu->popup(globalPos);
}

void MainWindow::picStreetMap_CellFocused(int column, int row)
{
    m_details.picStreetMap_MouseMove(column * street::kCellSize + street::kCellSize / 2,
                                     row * street::kCellSize + street::kCellSize / 2);
    updateBuildingItems();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form.picStreetMap && event->type() == QEvent::Paint) {
        m_form.picStreetMap->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::keepStartupStreet);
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
    return QMainWindow::eventFilter(watched, event);
}

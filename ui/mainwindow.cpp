#include "mainwindow.h"

#include "aboutdialog.h"
#include "clickablelabel.h"
#include "output/streetlistfile.h"
#include "output/streetreport.h"
#include "platform/filedialogs.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "platform/profilestore.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/numbers.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/streetlist.h"
#include "streetmapwidget.h"
#include "version.h"
#include "windowfont.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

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
      m_inspector(*this, m_form, m_street, services.launcher, services.messages)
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
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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

    connect(m_form.picStreetMap, &StreetMapWidget::mouseMoved, this,
            [this](QPointF at) { m_inspector.picStreetMap_MouseMove(at.x(), at.y()); });
    connect(m_form.picStreetMap, &StreetMapWidget::clicked, this,
            [this] { m_inspector.picStreetMap_Click(); });
    connect(m_form.picStreetMap, &StreetMapWidget::doubleClicked, this,
            [this] { m_inspector.picStreetMap_DblClick(); });
}

template <typename Command> void MainWindow::runCommand(Command &&command)
{
    ++m_commandDepth;
    try {
        command();
    } catch (const street::Abandoned &) {
        // The window is closing; the event loop ends the program once this unwinds.
    }
    --m_commandDepth;
}

void MainWindow::Form_Load()
{
    recordProgramInProfile();
    if (m_settings.seed)
        street::Random().seed(*m_settings.seed);
    else
        street::SeedRandomFromClock();
    m_street.setDataFilePath(
        QFile::encodeName(QDir(m_settings.programFolder).filePath(QStringLiteral("city.dat")))
            .toStdString());
    m_form.txtShops->setText(QStringLiteral("7"));
    runCommand([this] { m_street.LoadStreetData(); });
    cmdGenerate_Click();

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
    show();
}

void MainWindow::recordProgramInProfile()
{
    platform::ProfileStore profile(m_settings.profileFile);
    profile.writeString(kProfileSection, "Orvane", m_settings.programFile.toStdString());
    const std::string companion = profile.readString(kProfileSection, "mervick", "");
    if (!companion.empty())
        m_inspector.CompanionPath = QString::fromStdString(companion);
}

void MainWindow::cmdGenerate_Click()
{
    runCommand([this] { m_street.Generate(); });
}

void MainWindow::optWard_Click(int index)
{
    runCommand([this, index] { m_street.chooseWard(static_cast<std::int16_t>(index)); });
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
        WriteStreetListFile(
            path, FormatStreetList(caption, m_street.StreetBuildings(), m_street.dataEncoding()));
        m_lastSaveFolder = QFileInfo(path).absolutePath();
    } catch (const street::Failure &failure) {
        showError(FromCoreText(street::SaveErrorReport(failure.description())));
    }
}

void MainWindow::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    try {
        if (m_services.printer.choosePrinter(this, printer)) {
            const std::string caption = wardCaption();
            PrintStreetReport(printer, StreetReportLines(ApplicationVersion().toStdString(),
                                                         caption, m_street.StreetBuildings()));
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
        runCommand([this] { m_street.LoadStreetData(); });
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

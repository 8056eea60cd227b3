#include "check/tableodds.h"
#include "output/foundryexport.h"
#include "output/foundryrolltables.h"
#include "output/uvttmap.h"
#include "tests/support/modaldialogs.h"
#include "tests/support/windowfixture.h"
#include "ui/tabletopexportdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens Street > Export for Virtual Tabletop and answers its dialog with the choices given.
void ExportForTabletop(WindowFixture &fixture, const output::FoundryExport &chosen)
{
    platform::WhenModalShown<ui::TabletopExportDialog>([chosen](ui::TabletopExportDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("txtFolder"))->setText(chosen.folder);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(chosen.name);
        auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cboGridSize"));
        sizes->setCurrentIndex(sizes->findData(chosen.gridSize));
        dialog->findChild<QCheckBox *>(QStringLiteral("chkNumbers"))->setChecked(chosen.numbers);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
}

} // namespace

class TabletopExportTest : public QObject {
    Q_OBJECT
private slots:
    void theDialogOffersTheWardAsNameAndTheDefaultGrid();
    void theChosenSizeAndNumbersReachTheFiles_data();
    void theChosenSizeAndNumbersReachTheFiles();
    void aFolderThatCannotTakeEveryFileGetsAMessageAndNoFile();
    void aNameThatLeavesTheFolderIsRefusedInTheDialog();
    void exportTablesWritesOneRollTablePerSection();
};

void TabletopExportTest::theDialogOffersTheWardAsNameAndTheDefaultGrid()
{
    WindowFixture fixture;
    fixture.start();
    QString name;
    int gridSize = 0;
    bool numbers = true;
    platform::WhenModalShown<ui::TabletopExportDialog>([&](ui::TabletopExportDialog *dialog) {
        const output::FoundryExport offered = dialog->exported();
        name = offered.name;
        gridSize = offered.gridSize;
        numbers = offered.numbers;
        dialog->reject();
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
    QCOMPARE(name, output::SafeFileName(fixture.form().optWard[0]->text()));
    QCOMPARE(gridSize, 128);
    QVERIFY(!numbers);
    QCOMPARE(QDir(fixture.programFolder()).entryList({QStringLiteral("*.uvtt")}), QStringList());
}

void TabletopExportTest::aNameThatLeavesTheFolderIsRefusedInTheDialog()
{
    WindowFixture fixture;
    fixture.start();
    bool refused = false;
    bool said = false;
    bool allowedAgain = false;
    platform::WhenModalShown<ui::TabletopExportDialog>([&](ui::TabletopExportDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("txtName"));
        QPushButton *exportButton =
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("../outside"));
        refused = !exportButton->isEnabled();
        const auto *problem = dialog->findChild<QLabel *>(QStringLiteral("lblNameProblem"));
        said = problem->isVisibleTo(dialog) && problem->text().contains(QStringLiteral(".."));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("outside"));
        allowedAgain = exportButton->isEnabled() && !problem->isVisibleTo(dialog);
        dialog->reject();
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
    QVERIFY(refused);
    QVERIFY(said);
    QVERIFY(allowedAgain);
}

void TabletopExportTest::theChosenSizeAndNumbersReachTheFiles_data()
{
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("64 pixels, plain") << 64 << false;
    QTest::newRow("160 pixels, numbered") << 160 << true;
}

// The window writes what the writers give for the street it shows, so the tool, which uses the
// same writers, writes the same bytes for the same street.
void TabletopExportTest::theChosenSizeAndNumbersReachTheFiles()
{
    QFETCH(int, gridSize);
    QFETCH(bool, numbers);
    WindowFixture fixture;
    fixture.start();
    const output::FoundryExport chosen{fixture.programFolder(), QStringLiteral("market day"),
                                       gridSize, numbers};
    ExportForTabletop(fixture, chosen);
    QVERIFY(fixture.messages.shown().isEmpty());

    const QString base = fixture.programFolder() + QStringLiteral("/market day");
    const QJsonObject uvtt =
        QJsonDocument::fromJson(Contents(base + QStringLiteral(".uvtt"))).object();
    const QJsonObject resolution = uvtt.value(QStringLiteral("resolution")).toObject();
    QCOMPARE(resolution.value(QStringLiteral("pixels_per_grid")).toInt(), gridSize);
    const QImage picture = QImage::fromData(
        QByteArray::fromBase64(uvtt.value(QStringLiteral("image")).toString().toLatin1()));
    QCOMPARE(picture.size(), QSize(18 * gridSize, 9 * gridSize));
    QCOMPARE(QImage(base + QStringLiteral(".png")).size(), picture.size());

    const MapImage &map = fixture.window->mapImage();
    const std::span<const street::BuildingRecord> records = fixture.street().StreetBuildings();
    QCOMPARE(Contents(base + QStringLiteral(".uvtt")).toStdString(),
             output::UvttBytes(map.image(), map.codes(), records, {gridSize, numbers}));
    output::FoundryExport written = chosen;
    written.streetNumber = fixture.window->streetNumber().value_or(0);
    const std::vector<output::FileBytes> expected = output::FoundryExportFiles(
        written, {fixture.form().optWard[0]->text().toStdString(), records, map.image()},
        map.codes());
    QCOMPARE(expected.size(), std::size_t{3});
    for (const output::FileBytes &file : expected)
        QVERIFY2(Contents(file.path).toStdString() == file.bytes, qPrintable(file.path));
}

void TabletopExportTest::aFolderThatCannotTakeEveryFileGetsAMessageAndNoFile()
{
    WindowFixture fixture;
    fixture.start();
    // A folder where the scene's file should go: the first files can be made, the scene not.
    QVERIFY(QDir(fixture.programFolder()).mkdir(QStringLiteral("shop-scene.json")));
    ExportForTabletop(fixture, {fixture.programFolder(), QStringLiteral("shop"), 96, false});
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY2(fixture.messages.shown().front().text.startsWith(QStringLiteral("Error ")),
             qPrintable(fixture.messages.shown().front().text));
    // No file of the export, nor a half-written one, is left beside the folder in the way.
    QCOMPARE(QDir(fixture.programFolder())
                 .entryList(QDir::Files | QDir::Hidden)
                 .filter(QStringLiteral("shop")),
             QStringList());

    ExportForTabletop(fixture, {fixture.programFolder() + QStringLiteral("/no such folder"),
                                QStringLiteral("shop"), 128, true});
    QCOMPARE(fixture.messages.shown().size(), 2);
    QVERIFY(!QFileInfo::exists(fixture.programFolder() + QStringLiteral("/no such folder")));
}

void TabletopExportTest::exportTablesWritesOneRollTablePerSection()
{
    WindowFixture fixture;
    fixture.start();
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetCheckDataFile"))->trigger();
    auto *exportTables =
        fixture.window->findChild<QPushButton *>(QStringLiteral("cmdExportTables"));
    QVERIFY(exportTables);
    const QString tables = fixture.programFolder() + QStringLiteral("/tables");
    QVERIFY(QDir().mkpath(tables));
    fixture.files.queuePath(tables);
    QTest::mouseClick(exportTables, Qt::LeftButton);
    QVERIFY(fixture.messages.shown().isEmpty());
    QCOMPARE(fixture.files.requests().last().kind, platform::FakeFileDialogs::Kind::Folder);

    const std::vector<street::check::SectionOdds> sections = street::check::OddsOfTables(
        QFile::encodeName(fixture.programFolder() + QStringLiteral("/city.dat")).toStdString());
    QVERIFY(sections.size() > 1);
    QStringList expected;
    for (const output::FileBytes &file : output::FoundryRollTableFiles(tables, sections)) {
        expected << QFileInfo(file.path).fileName();
        QVERIFY2(Contents(file.path).toStdString() == file.bytes, qPrintable(file.path));
    }
    QCOMPARE(QDir(tables).entryList(QDir::Files), expected);
    QCOMPARE(expected.size(), static_cast<qsizetype>(sections.size()));

    fixture.files.queuePath(fixture.programFolder() + QStringLiteral("/no such folder"));
    QTest::mouseClick(exportTables, Qt::LeftButton);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY(!QFileInfo::exists(fixture.programFolder() + QStringLiteral("/no such folder")));
}

QTEST_MAIN(TabletopExportTest)
#include "tabletopexport_test.moc"

/*
 * Checks the Export for Virtual Tabletop dialog and the Export Tables button through a
 * WindowFixture. It covers the defaults the dialog offers, refusal of a bad name, the chosen grid
 * size and numbering reaching the files byte for byte as the output writers produce them, failures
 * that leave no file and keep the dialog open, asking before replacing files or making a folder,
 * which outputs are written, and choices remembered in the state folder for the next window. Each
 * helper registers a WhenModalShown callback before triggering the menu action, because the
 * trigger runs the modal dialog and returns only once it closes. The callbacks fill fields by
 * object name and press the Ok button, which is Export.
 */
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
#include <QStatusBar>
#include <QtTest>

namespace {

// An unreadable or missing file yields an empty array. A comparison with the expected bytes then
// fails instead of the helper throwing.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens Street > Export for Virtual Tabletop and answers its dialog with the choices given.
void ExportForTabletop(WindowFixture &fixture, const output::FoundryExport &chosen)
{
    // chosen is captured by value, so the callback still holds its own copy when the dialog shows.
    platform::WhenModalShown<ui::TabletopExportDialog>([chosen](ui::TabletopExportDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("txtFolder"))->setText(chosen.folder);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(chosen.name);
        auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cboGridSize"));
        // Grid sizes are found by item data. A size not offered gives -1, and setCurrentIndex(-1)
        // leaves no size chosen.
        sizes->setCurrentIndex(sizes->findData(chosen.gridSize));
        dialog->findChild<QCheckBox *>(QStringLiteral("chkNumbers"))->setChecked(chosen.numbers);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
}

// What the dialog showed after Export was clicked in it.
struct AfterExport {
    // Set only when the callback runs. If the dialog never shows, the result reads as closed.
    bool open = false;
    ui::TabletopChoices choices;
};

// Opens the dialog, makes `choose` changes in it, clicks Export and notes what the dialog then
// shows; a dialog left open is closed afterwards.
AfterExport ClickExport(WindowFixture &fixture,
                        const std::function<void(ui::TabletopExportDialog *)> &choose)
{
    // Captured by reference: the callback runs inside the trigger below, so after is filled before
    // the function returns.
    AfterExport after;
    platform::WhenModalShown<ui::TabletopExportDialog>([&](ui::TabletopExportDialog *dialog) {
        choose(dialog);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // Checked right after the click. A successful export closes the dialog, while a failure or
        // a declined question leaves it visible.
        after.open = dialog->isVisible();
        // Choices are read even when the dialog has closed, so the caller sees what was submitted.
        after.choices = dialog->choices();
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
    return after;
}

// What the dialog offers when it opens, cancelled at once.
ui::TabletopChoices OfferedChoices(WindowFixture &fixture)
{
    ui::TabletopChoices offered;
    platform::WhenModalShown<ui::TabletopExportDialog>([&](ui::TabletopExportDialog *dialog) {
        offered = dialog->choices();
        // reject() closes the dialog without exporting, so reading the defaults writes nothing.
        dialog->reject();
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
    return offered;
}

void Type(ui::TabletopExportDialog *dialog, const char *field, const QString &text)
{
    // setText changes the field directly, without key events, unlike the keyboard tests below.
    dialog->findChild<QLineEdit *>(QString::fromLatin1(field))->setText(text);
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
    void replacingFilesAsksFirst();
    void aFailureKeepsTheDialogWithWhatWasTyped();
    void aMissingFolderIsOfferedToBeMade_data();
    void aMissingFolderIsOfferedToBeMade();
    void theChosenOutputsAloneAreWrittenAndTheStatusBarSaysWhere();
    void theChoicesComeBackInANewWindow();
    void theModuleAndThePicturePathComeFromTheDialog();
};

void TabletopExportTest::theDialogOffersTheWardAsNameAndTheDefaultGrid()
{
    WindowFixture fixture;
    fixture.start();
    QString name;
    int gridSize = 0;
    bool numbers = true;
    platform::WhenModalShown<ui::TabletopExportDialog>([&](ui::TabletopExportDialog *dialog) {
        // Read before anything is typed, so these are the values the dialog offers on opening.
        const output::FoundryExport offered = dialog->exported();
        name = offered.name;
        gridSize = offered.gridSize;
        numbers = offered.numbers;
        dialog->reject();
    });
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportTabletop"))->trigger();
    // The offered name is the first ward caption passed through SafeFileName.
    QCOMPARE(name, output::SafeFileName(fixture.form().optWard[0]->text()));
    QCOMPARE(gridSize, 128);
    QVERIFY(!numbers);
    // A cancelled dialog leaves no .uvtt file in the program folder.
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
        // The name is typed key by key, so the dialog re-checks it on each change, as it does for
        // a user.
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("../outside"));
        refused = !exportButton->isEnabled();
        const auto *problem = dialog->findChild<QLabel *>(QStringLiteral("lblNameProblem"));
        // isVisibleTo(dialog) asks whether the label would show with the dialog, so the check does
        // not depend on whether the dialog itself is on screen.
        said = problem->isVisibleTo(dialog) && problem->text().contains(QStringLiteral(".."));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("outside"));
        // Replacing the name with one that stays in the folder must enable Export again and hide
        // the problem label.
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
    // The aggregate takes folder, name, grid size and numbering in that order; the written files
    // are named after "market day".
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
    // The picture is 18 by 9 cells, each gridSize pixels. For 64 that is 1152 by 576, and for 160
    // it is 2880 by 1440.
    QCOMPARE(picture.size(), QSize(18 * gridSize, 9 * gridSize));
    // The separate PNG is the same size as the picture embedded in the .uvtt.
    QCOMPARE(QImage(base + QStringLiteral(".png")).size(), picture.size());

    const MapImage &map = fixture.window->mapImage();
    const std::span<const street::BuildingRecord> records = fixture.street().StreetBuildings();
    // The file must equal byte for byte what UvttBytes gives for the window's picture, cell codes
    // and street records.
    QCOMPARE(Contents(base + QStringLiteral(".uvtt")).toStdString(),
             output::UvttBytes(map.image(), map.codes(), records, {gridSize, numbers}));
    output::FoundryExport written = chosen;
    // The window puts its street number into the export, or 0 when there is none, so the expected
    // export needs it too.
    written.streetNumber = fixture.window->streetNumber().value_or(0);
    const std::vector<output::FileBytes> expected = output::FoundryExportFiles(
        written, {fixture.form().optWard[0]->text().toStdString(), records, map.image()},
        map.codes());
    // The writer must return exactly three files, and each must be on disk with those exact bytes.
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
    // The failure is shown as one message starting with "Error ".
    QVERIFY2(fixture.messages.shown().front().text.startsWith(QStringLiteral("Error ")),
             qPrintable(fixture.messages.shown().front().text));
    // No file of the export, nor a half-written one, is left beside the folder in the way.
    QCOMPARE(QDir(fixture.programFolder())
                 .entryList(QDir::Files | QDir::Hidden)
                 .filter(QStringLiteral("shop")),
             QStringList());

    // A missing folder is offered to be made; one inside a file cannot be.
    fixture.messages.queueYesNo(true);
    ExportForTabletop(fixture,
                      {fixture.programFolder() + QStringLiteral("/city.dat/no such folder"),
                       QStringLiteral("shop"), 128, true});
    QCOMPARE(fixture.messages.shown().size(), 2);
    QVERIFY(
        !QFileInfo::exists(fixture.programFolder() + QStringLiteral("/city.dat/no such folder")));
}

void TabletopExportTest::exportTablesWritesOneRollTablePerSection()
{
    WindowFixture fixture;
    fixture.start();
    // The check-data command shows the cmdExportTables button, which findChild then finds among
    // the window's children.
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetCheckDataFile"))->trigger();
    auto *exportTables =
        fixture.window->findChild<QPushButton *>(QStringLiteral("cmdExportTables"));
    QVERIFY(exportTables);
    const QString tables = fixture.programFolder() + QStringLiteral("/tables");
    QVERIFY(QDir().mkpath(tables));
    fixture.files.queuePath(tables);
    QTest::mouseClick(exportTables, Qt::LeftButton);
    QVERIFY(fixture.messages.shown().isEmpty());
    // The last request to the fake file dialogs asked for a folder, not a file.
    QCOMPARE(fixture.files.requests().last().kind, platform::FakeFileDialogs::Kind::Folder);

    // The same tables are read from city.dat, with the path converted to the local file-name
    // encoding, to compute what should have been written.
    const std::vector<street::check::SectionOdds> sections = street::check::OddsOfTables(
        QFile::encodeName(fixture.programFolder() + QStringLiteral("/city.dat")).toStdString());
    // More than one section is required, so the test covers several files and not just one.
    QVERIFY(sections.size() > 1);
    QStringList expected;
    for (const output::FileBytes &file : output::FoundryRollTableFiles(tables, sections)) {
        expected << QFileInfo(file.path).fileName();
        QVERIFY2(Contents(file.path).toStdString() == file.bytes, qPrintable(file.path));
    }
    // The folder holds exactly the writer's files and nothing else; one file is written per
    // section.
    QCOMPARE(QDir(tables).entryList(QDir::Files), expected);
    QCOMPARE(expected.size(), static_cast<qsizetype>(sections.size()));

    // A folder that does not exist gets a message and is not created by the table export.
    fixture.files.queuePath(fixture.programFolder() + QStringLiteral("/no such folder"));
    QTest::mouseClick(exportTables, Qt::LeftButton);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY(!QFileInfo::exists(fixture.programFolder() + QStringLiteral("/no such folder")));
}

void TabletopExportTest::replacingFilesAsksFirst()
{
    WindowFixture fixture;
    fixture.start();
    const QString folder = fixture.programFolder();
    const auto chooseShop = [&](ui::TabletopExportDialog *dialog) {
        Type(dialog, "txtFolder", folder);
        Type(dialog, "txtName", QStringLiteral("shop"));
    };
    // The first export of "shop" finds nothing to replace, so it closes without a question.
    QVERIFY(!ClickExport(fixture, chooseShop).open);
    QVERIFY(fixture.messages.questions().isEmpty());
    const QString uvtt = folder + QStringLiteral("/shop.uvtt");
    const QString scene = folder + QStringLiteral("/shop-scene.json");
    const QByteArray written = Contents(uvtt);
    QFile old(uvtt);
    // "old bytes" is 9 bytes long. Overwriting the .uvtt gives the next export something to
    // replace.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old bytes") == 9);
    old.close();

    // No: nothing is replaced, and the dialog stays with the name typed.
    const AfterExport declined = ClickExport(fixture, chooseShop);
    QVERIFY(declined.open);
    QCOMPARE(declined.choices.exported.name, QStringLiteral("shop"));
    QCOMPARE(fixture.messages.questions().size(), 1);
    // The single question lists both the .uvtt and the scene file, as native paths.
    const QString question = fixture.messages.questions().last();
    QVERIFY2(question.contains(QDir::toNativeSeparators(uvtt)) &&
                 question.contains(QDir::toNativeSeparators(scene)),
             qPrintable(question));
    QCOMPARE(Contents(uvtt), QByteArray("old bytes"));

    fixture.messages.queueYesNo(true);
    QVERIFY(!ClickExport(fixture, chooseShop).open);
    QCOMPARE(fixture.messages.questions().size(), 2);
    // With Yes the file is replaced by the same bytes the first export wrote, since the street has
    // not changed.
    QCOMPARE(Contents(uvtt), written);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void TabletopExportTest::aFailureKeepsTheDialogWithWhatWasTyped()
{
    WindowFixture fixture;
    fixture.start();
    // A folder where the scene's file should go.
    QVERIFY(QDir(fixture.programFolder()).mkdir(QStringLiteral("inn-scene.json")));
    // The dialog is noted so the error can be shown to have been raised over it rather than over
    // the main window.
    QWidget *messageOver = nullptr;
    const AfterExport after = ClickExport(fixture, [&](ui::TabletopExportDialog *dialog) {
        messageOver = dialog;
        Type(dialog, "txtFolder", fixture.programFolder());
        Type(dialog, "txtName", QStringLiteral("inn"));
        auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cboGridSize"));
        sizes->setCurrentIndex(sizes->findData(64));
        dialog->findChild<QCheckBox *>(QStringLiteral("chkNumbers"))->setChecked(true);
    });
    QVERIFY(after.open);
    // Each typed or chosen value is still in the dialog after the failure, ready to be corrected
    // and tried again.
    QCOMPARE(after.choices.exported.folder, fixture.programFolder());
    QCOMPARE(after.choices.exported.name, QStringLiteral("inn"));
    QCOMPARE(after.choices.exported.gridSize, 64);
    QVERIFY(after.choices.exported.numbers);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(fixture.messages.shown().front().parent, messageOver);
    QVERIFY2(fixture.messages.shown().front().text.contains(QStringLiteral("inn-scene.json")),
             qPrintable(fixture.messages.shown().front().text));
    // A failed export leaves the status bar without a message.
    QVERIFY(fixture.window->statusBar()->currentMessage().isEmpty());
}

void TabletopExportTest::aMissingFolderIsOfferedToBeMade_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes makes it and exports") << true;
    QTest::newRow("no goes back to the dialog") << false;
}

void TabletopExportTest::aMissingFolderIsOfferedToBeMade()
{
    QFETCH(bool, yes);
    WindowFixture fixture;
    fixture.start();
    // Two levels are missing: maps and tonight.
    const QString missing = fixture.programFolder() + QStringLiteral("/maps/tonight");
    fixture.messages.queueYesNo(yes);
    const AfterExport after = ClickExport(fixture, [&](ui::TabletopExportDialog *dialog) {
        Type(dialog, "txtFolder", missing);
        Type(dialog, "txtName", QStringLiteral("quay"));
    });
    // One question is asked for the whole missing path, and it names that path in native form.
    QCOMPARE(fixture.messages.questions().size(), 1);
    QVERIFY2(fixture.messages.questions().front().contains(QDir::toNativeSeparators(missing)),
             qPrintable(fixture.messages.questions().front()));
    QVERIFY(fixture.messages.shown().isEmpty());
    // With Yes the folders are made and the export closes the dialog. With No the dialog stays and
    // nothing is made.
    QCOMPARE(after.open, !yes);
    QCOMPARE(QFileInfo(missing).isDir(), yes);
    QCOMPARE(QFileInfo::exists(missing + QStringLiteral("/quay.uvtt")), yes);
    QCOMPARE(QFileInfo::exists(missing + QStringLiteral("/quay-scene.json")), yes);
}

void TabletopExportTest::theChosenOutputsAloneAreWrittenAndTheStatusBarSaysWhere()
{
    WindowFixture fixture;
    fixture.start();
    const QString folder = fixture.programFolder();
    bool refusedWithoutOutputs = false;
    const AfterExport after = ClickExport(fixture, [&](ui::TabletopExportDialog *dialog) {
        Type(dialog, "txtFolder", folder);
        Type(dialog, "txtName", QStringLiteral("fair"));
        auto *uvtt = dialog->findChild<QCheckBox *>(QStringLiteral("chkOutput_uvtt"));
        auto *foundry = dialog->findChild<QCheckBox *>(QStringLiteral("chkOutput_foundry"));
        // Both outputs start checked. QVERIFY here returns only from the callback, which would
        // skip the clicks below.
        QVERIFY(uvtt && foundry && uvtt->isChecked() && foundry->isChecked());
        QPushButton *exportButton =
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        uvtt->setChecked(false);
        foundry->setChecked(false);
        // With no output chosen, Export is disabled.
        refusedWithoutOutputs = !exportButton->isEnabled();
        // Chosen by keyboard, as a user without a mouse chooses it.
        foundry->setFocus();
        // Space toggles the focused check box, so the Foundry output is chosen again from the
        // keyboard.
        QTest::keyClick(foundry, Qt::Key_Space);
    });
    QVERIFY(refusedWithoutOutputs);
    QVERIFY(!after.open);
    QCOMPARE(after.choices.outputs, QStringList{QStringLiteral("foundry")});
    QVERIFY(fixture.messages.shown().isEmpty());
    // The Foundry output alone writes the journal, the scene and the PNG, with no .uvtt, listed in
    // name order.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("fair*")}),
             (QStringList{QStringLiteral("fair-journal.json"), QStringLiteral("fair-scene.json"),
                          QStringLiteral("fair.png")}));
    // The status bar names the folder and the scene file but not the .uvtt, which was not written.
    const QString told = fixture.window->statusBar()->currentMessage();
    QVERIFY2(told.contains(QDir::toNativeSeparators(folder)) &&
                 told.contains(QStringLiteral("fair-scene.json")) &&
                 !told.contains(QStringLiteral("fair.uvtt")),
             qPrintable(told));
}

void TabletopExportTest::theChoicesComeBackInANewWindow()
{
    // A temporary state folder, removed when the test ends, holds what the first window remembers.
    QTemporaryDir state;
    WindowFixture fixture;
    fixture.keepStreetsIn(state.path().toStdString());
    fixture.start();
    const QString folder = fixture.programFolder() + QStringLiteral("/exports");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(
        !ClickExport(fixture, [&](ui::TabletopExportDialog *dialog) {
             Type(dialog, "txtFolder", folder);
             Type(dialog, "txtName", QStringLiteral("night market"));
             auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cboGridSize"));
             sizes->setCurrentIndex(sizes->findData(160));
             dialog->findChild<QCheckBox *>(QStringLiteral("chkNumbers"))->setChecked(true);
             // Turning Foundry off leaves the .uvtt as the only output, which the next window must
             // offer again.
             dialog->findChild<QCheckBox *>(QStringLiteral("chkOutput_foundry"))->setChecked(false);
         }).open);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/night market.uvtt")));

    // A second start() with the same state folder builds a new window that reads the remembered
    // choices.
    fixture.keepStreetsIn(state.path().toStdString());
    fixture.start();
    const ui::TabletopChoices offered = OfferedChoices(fixture);
    QCOMPARE(offered.exported.folder, folder);
    QCOMPARE(offered.exported.name, QStringLiteral("night market"));
    QCOMPARE(offered.exported.gridSize, 160);
    QVERIFY(offered.exported.numbers);
    QCOMPARE(offered.outputs, QStringList{QStringLiteral("uvtt")});
    // Kept with the program's state, not in the shared profile.
    QVERIFY(
        !Contents(QString::fromStdString(fixture.profilePath().string())).contains("night market"));
    QVERIFY(
        QDir(state.path()).entryList(QDir::Files).contains(QStringLiteral("tabletop-export.json")));
}

void TabletopExportTest::theModuleAndThePicturePathComeFromTheDialog()
{
    QTemporaryDir state;
    WindowFixture fixture;
    fixture.keepStreetsIn(state.path().toStdString());
    fixture.start();
    const QString folder = fixture.programFolder();
    const AfterExport after = ClickExport(fixture, [&](ui::TabletopExportDialog *dialog) {
        Type(dialog, "txtFolder", folder);
        Type(dialog, "txtName", QStringLiteral("Fish Market"));
        auto *path = dialog->findChild<QLineEdit *>(QStringLiteral("txtPicturePath"));
        // Left empty, the path follows the name.
        QCOMPARE(path->placeholderText(), QStringLiteral("orvane/Fish Market.png"));
        Type(dialog, "txtPicturePath", QStringLiteral("maps/fish.png"));
        auto *module = dialog->findChild<QCheckBox *>(QStringLiteral("chkOutput_module"));
        // The module output starts unchecked and is turned on from the keyboard.
        QVERIFY(module && !module->isChecked());
        module->setFocus();
        QTest::keyClick(module, Qt::Key_Space);
    });
    QVERIFY(!after.open);
    QVERIFY(fixture.messages.shown().isEmpty());
    const QJsonObject scene =
        QJsonDocument::fromJson(Contents(folder + QStringLiteral("/Fish Market-scene.json")))
            .object();
    // The scene's background source is the typed picture path, not the placeholder.
    QCOMPARE(scene.value(QStringLiteral("background"))
                 .toObject()
                 .value(QStringLiteral("src"))
                 .toString(),
             QStringLiteral("maps/fish.png"));
    // The module folder is "orvane-" followed by the name in lower case with hyphens for spaces:
    // "Fish Market" becomes orvane-fish-market, which is also the manifest's id.
    const QString module = folder + QStringLiteral("/orvane-fish-market");
    const QJsonObject manifest =
        QJsonDocument::fromJson(Contents(module + QStringLiteral("/module.json"))).object();
    QCOMPARE(manifest.value(QStringLiteral("id")).toString(), QStringLiteral("orvane-fish-market"));
    QVERIFY(QFileInfo::exists(module + QStringLiteral("/map.png")));
    QVERIFY(QFileInfo::exists(module + QStringLiteral("/packs/street/CURRENT")));

    fixture.keepStreetsIn(state.path().toStdString());
    fixture.start();
    // The new window offers the typed picture path again and keeps the module among the chosen
    // outputs.
    const ui::TabletopChoices offered = OfferedChoices(fixture);
    QCOMPARE(offered.exported.picturePath, QStringLiteral("maps/fish.png"));
    QVERIFY(offered.outputs.contains(QStringLiteral("module")));
}
QTEST_MAIN(TabletopExportTest)
#include "tabletopexport_test.moc"

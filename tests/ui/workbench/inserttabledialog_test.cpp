// The Insert Table dialog used with real keys: what is typed or loaded is previewed a moment
// later, a line that cannot be read is shown and blocks Insert, and Insert gives the section the
// importer makes of the text as it stands.
#include "check/tableimport.h"
#include "tests/support/fakefiledialogs.h"
#include "tests/support/findcontrol.h"
#include "ui/workbench/inserttabledialog.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "12.50%" as 12.5.
double Percent(const QTableWidget &table, int row, int column)
{
    // Cuts the last character, taken to be the percent sign, and reads the rest: "62.50%" gives
    // 62.5. A cell that does not read as a number gives 0 and so fails the comparison with the
    // asked share.
    QString text = table.item(row, column)->text();
    text.chop(1);
    return text.toDouble();
}

// The dialog shown and active, so that its keys and mnemonics work.
class ShownDialog {
public:
    // With no file dialogs the dialog is built by its default constructor. The slots that pass a
    // fake declare it before the ShownDialog, so the fake is destroyed after the dialog.
    explicit ShownDialog(platform::FileDialogs *files = nullptr)
        : dialog(files ? new ui::InsertTableDialog(*files) : new ui::InsertTableDialog)
    {
        dialog->show();
        dialog->activateWindow();
        // QVERIFY returns from the constructor on failure. The slot is then already failed, though
        // it goes on with a dialog that may not take keys.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Each accessor looks its control up by object name on every call, rather than holding a
    // pointer.
    QLineEdit *header() const { return Control<QLineEdit>(*dialog, "txtImportHeader"); }
    QPlainTextEdit *source() const { return Control<QPlainTextEdit>(*dialog, "txtImportSource"); }
    QTableWidget *preview() const { return Control<QTableWidget>(*dialog, "tblImportPreview"); }
    QListWidget *problems() const { return Control<QListWidget>(*dialog, "lstImportProblems"); }
    QPushButton *insert() const { return Control<QPushButton>(*dialog, "btnInsert"); }

    // Types the header, then goes on with Tab and pastes the source, as a user would.
    void enter(const QString &headerText, const QString &sourceText) const
    {
        // Focus goes to the header first, so the typed text lands there whatever had focus when
        // the dialog opened.
        header()->setFocus();
        QTest::keyClicks(header(), headerText);
        QTest::keyClick(header(), Qt::Key_Tab);
        // The tab order must put the source right after the header. On failure QCOMPARE returns
        // from enter, and the slot fails before pasting.
        QCOMPARE(QApplication::focusWidget(), source());
        // The source goes in by Ctrl+V as one edit, the way a user pastes, not key by key as the
        // header does.
        QGuiApplication::clipboard()->setText(sourceText);
        QTest::keyClick(source(), Qt::Key_V, Qt::ControlModifier);
    }

    // Owns the dialog, which goes away with the ShownDialog at the end of each slot.
    std::unique_ptr<ui::InsertTableDialog> dialog;
};

} // namespace

class InsertTableDialogTest : public QObject {
    Q_OBJECT
private slots:
    void aPastedTableShowsEachRowsShareBesideItsChance_data();
    void aPastedTableShowsEachRowsShareBesideItsChance();
    void aBadLineIsListedWithItsLineAndBlocksInsertUntilMended();
    void insertGivesTheImportersSectionOfTheTextAsTyped();
    void aLoadedFileIsPreviewedAndAnUnreadableOneIsListed();
    void aLoadedFileIsReadLineByLineAsTheImporterReadsIt();
    void tabVisitsEveryControlInReadingOrder();
};

void InsertTableDialogTest::aPastedTableShowsEachRowsShareBesideItsChance_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("texts");
    // Each share is compared exactly with column 1, and to within 0.1 with column 2.
    QTest::addColumn<QList<double>>("asked"); // percent
    // A d8 table: row 1 is 1 of 8 faces (12.5%), rows 2-3 are 2 of 8 (25%), and rows 4-8 are 5 of
    // 8 (62.5%).
    QTest::newRow("book list, d8, hyphen")
        << QStringLiteral("d8 Device\n1 A brass key\n"
                          "2-3 A rusty lock\n4-8 A lever\n")
        << QStringList{QStringLiteral("A brass key"), QStringLiteral("A rusty lock"),
                       QStringLiteral("A lever")}
        << QList<double>{12.5, 25.0, 62.5};
    // Zero-padded ranges joined by an en dash: 01–05 is 5 of 20 faces (25%) and 06–20 is 15 of 20
    // (75%).
    QTest::newRow("book list, d20, dashes")
        << QStringLiteral("1d20\n01\u201305 Rain\n"
                          "06\u201320 Sun\n")
        << QStringList{QStringLiteral("Rain"), QStringLiteral("Sun")} << QList<double>{25.0, 75.0};
    // No die line. The two ranges 1-3 and 4-6 are each 3 of 6, so each is 50%.
    QTest::newRow("CSV of ranges") << QStringLiteral("1-3,Goblins\n4-6,Orcs\n")
                                   << QStringList{QStringLiteral("Goblins"), QStringLiteral("Orcs")}
                                   << QList<double>{50.0, 50.0};
    // "^3" gives Ruby a weight of 3 against Emerald's 1, so the shares are 3 of 4 and 1 of 4.
    QTest::newRow("plain list, weights")
        << QStringLiteral("Ruby ^3\nEmerald\n")
        << QStringList{QStringLiteral("Ruby"), QStringLiteral("Emerald")}
        << QList<double>{75.0, 25.0};
}

void InsertTableDialogTest::aPastedTableShowsEachRowsShareBesideItsChance()
{
    QFETCH(QString, source);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, asked);
    ShownDialog shown;
    // With an empty source Insert is not offered, and no problem is listed yet.
    QVERIFY(!shown.insert()->isEnabled());
    QCOMPARE(shown.problems()->count(), 0);
    shown.enter(QStringLiteral("[Gems]"), source);

    // QTRY waits out the pause before the preview reads the pasted text. Insert turns on only once
    // that reading has succeeded.
    QTRY_VERIFY(shown.insert()->isEnabled());
    QCOMPARE(shown.problems()->count(), 0);
    QTableWidget *preview = shown.preview();
    QCOMPARE(preview->rowCount(), texts.size());
    for (int row = 0; row < preview->rowCount(); ++row) {
        QCOMPARE(preview->item(row, 0)->text(), texts[row]);
        QCOMPARE(Percent(*preview, row, 1), asked[row]);
        QVERIFY2(std::abs(Percent(*preview, row, 2) - asked[row]) <= 0.1,
                 qPrintable(preview->item(row, 2)->text()));
    }
    // The dice label is checked only for holding a 'd', not for a particular die.
    const QString dice = Control<QLabel>(*shown.dialog, "lblImportDice")->text();
    QVERIFY2(dice.contains(QLatin1Char('d')), qPrintable(dice));
}

void InsertTableDialogTest::aBadLineIsListedWithItsLineAndBlocksInsertUntilMended()
{
    ShownDialog shown;
    shown.enter(QStringLiteral("[Weather]"),
                QStringLiteral("d6 Weather\n1-2 Rain\n3-4\n5-6 Sun\n"));
    // Both conditions are retried together, since the problem list fills only after the pause.
    QTRY_VERIFY(shown.problems()->count() == 1 &&
                shown.problems()->item(0)->text().startsWith(QStringLiteral("Line 3:")));
    QVERIFY(!shown.insert()->isEnabled());

    // Enter on the problem puts the cursor on its line, where typing mends it.
    shown.problems()->setFocus();
    // The row is made current before Return, so Return acts on this problem.
    shown.problems()->setCurrentRow(0);
    QTest::keyClick(shown.problems(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), shown.source());
    QCOMPARE(shown.source()->textCursor().blockNumber(), 2);
    QTest::keyClick(shown.source(), Qt::Key_End);
    // End then " Fog" makes the line "3-4 Fog". The preview then reads three rows: Rain, Fog and
    // Sun.
    QTest::keyClicks(shown.source(), QStringLiteral(" Fog"));
    QTRY_VERIFY(shown.insert()->isEnabled());
    QCOMPARE(shown.problems()->count(), 0);
    QCOMPARE(shown.preview()->rowCount(), 3);
}

void InsertTableDialogTest::insertGivesTheImportersSectionOfTheTextAsTyped()
{
    const QString first = QStringLiteral("Ruby ^3\nEmerald\n");
    // What the source holds once "Pearl ^2" and Return are typed after `first`.
    const QString mended = first + QStringLiteral("Pearl ^2\n");
    ShownDialog shown;
    shown.enter(QStringLiteral("[Gems]"), first);
    QTRY_VERIFY(shown.insert()->isEnabled());

    // Insert right after typing, before the preview caught up: the text as typed goes in.
    QTest::keyClicks(shown.source(), QStringLiteral("Pearl ^2"));
    // Return ends the typed line, so the source matches `mended` with its closing newline.
    QTest::keyClick(shown.source(), Qt::Key_Return);
    // A mnemonic clicks its button a moment later, still before typing's pause is over.
    QTest::keyClick(shown.dialog.get(), Qt::Key_I, Qt::AltModifier);
    // QTRY because the mnemonic clicks Insert a moment after the key, not during keyClick.
    QTRY_COMPARE(shown.dialog->result(), int(QDialog::Accepted));
    // The expected text comes from the importer run on the same text, so Insert must have read the
    // source as it stood, not the last preview.
    const street::check::TableImport expected =
        street::check::ImportTable(mended.toStdString(), "[Gems]");
    // Without this, two empty results would compare equal and pass.
    QVERIFY(!expected.section.empty());
    QCOMPARE(shown.dialog->sectionText(),
             QString::fromStdString(expected.comment + expected.section));
}

void InsertTableDialogTest::aLoadedFileIsPreviewedAndAnUnreadableOneIsListed()
{
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("monsters.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // CRLF line ends on disk. The source shows them as plain "\n" below.
    file.write("Goblins,3\r\nOrcs,1\r\n");
    file.close();

    platform::FakeFileDialogs files;
    ShownDialog shown(&files);
    QTest::keyClicks(shown.header(), QStringLiteral("[Monsters]"));
    // Two paths are queued: the first for Alt+L, the second for the click further down.
    files.queuePath(csv);
    files.queuePath(folder.filePath(QStringLiteral("missing.csv")));
    auto *load = Control<QPushButton>(*shown.dialog, "btnImportLoad");
    QTest::keyClick(shown.dialog.get(), Qt::Key_L, Qt::AltModifier);
    // QTRY because the load from Alt+L runs a moment after the key.
    QTRY_COMPARE(files.requests().size(), 1);
    QCOMPARE(shown.source()->toPlainText(), QStringLiteral("Goblins,3\nOrcs,1\n"));
    QCOMPARE(shown.preview()->rowCount(), 2);
    QVERIFY(shown.insert()->isEnabled());

    // The second load asks for a file that does not exist. It is listed by name, Insert turns off,
    // and the source keeps the text already loaded.
    QTest::mouseClick(load, Qt::LeftButton);
    QCOMPARE(shown.problems()->count(), 1);
    QVERIFY(shown.problems()->item(0)->text().contains(QStringLiteral("missing.csv")));
    QVERIFY(!shown.insert()->isEnabled());
    QCOMPARE(shown.source()->toPlainText(), QStringLiteral("Goblins,3\nOrcs,1\n"));
}

void InsertTableDialogTest::aLoadedFileIsReadLineByLineAsTheImporterReadsIt()
{
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("drinks.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Caf\xc3\xa9,3\r\nCaf\xe9 noir,1\r\n"); // a UTF-8 line, then a Windows-1252 one
    file.close();

    platform::FakeFileDialogs files;
    ShownDialog shown(&files);
    QTest::keyClicks(shown.header(), QStringLiteral("[Drinks]"));
    files.queuePath(csv);
    QTest::mouseClick(Control<QPushButton>(*shown.dialog, "btnImportLoad"), Qt::LeftButton);
    // Each line is read on its own, so the UTF-8 line and the Windows-1252 line both come out as
    // the same accented word, and CRLF becomes "\n".
    QCOMPARE(shown.source()->toPlainText(), QStringLiteral("Caf\u00e9,3\nCaf\u00e9 noir,1\n"));
}

void InsertTableDialogTest::tabVisitsEveryControlInReadingOrder()
{
    ShownDialog shown;
    // enter leaves the focus in the source, so the visits below start there.
    shown.enter(QStringLiteral("[Gems]"), QStringLiteral("Ruby\n"));
    QTRY_VERIFY(shown.insert()->isEnabled());
    QStringList visited;
    // Ten presses of Tab visit the ten controls and wrap back to the header, which closes the
    // cycle.
    for (int step = 0; step < 10; ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The header comes last because the walk began in the source.
    QCOMPARE(visited,
             (QStringList{"txtImportSource", "btnImportLoad", "tblImportPreview",
                          "txtImportSection", "lstImportProblems", "chkImportComment",
                          "chkImportDetail", "btnInsert", "btnCancel", "txtImportHeader"}));
}

// QTEST_MAIN makes a QApplication here, which the shown dialog and the clipboard need.
QTEST_MAIN(InsertTableDialogTest)
#include "inserttabledialog_test.moc"

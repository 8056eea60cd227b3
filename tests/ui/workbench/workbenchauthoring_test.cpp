// Writing a data file in the workbench with real keys: Try draws a detail as a street would, the
// findings are read whole and come forward when a new error appears, and Insert Table adds the
// detail line that draws from the new table.

#include "tests/support/windowfixture.h"
#include "ui/workbench/dataeditor.h"
#include "ui/workbench/workbench.h"
#include "workbenchsteps.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Long enough for a check under the sanitizers; the pause itself is kCheckPauseMs.
constexpr int kCheckWaitMs = 5000;

// The small city with two details, the second reading the first.
const QByteArray kWithDetails = QByteArray(kSmallCity) + "[Details]\r\n"
                                                         "(not read)\r\n"
                                                         "2\r\n"
                                                         "Owner,*,[Owner]\r\n"
                                                         "Sign,Inn,[Sign]\r\n"
                                                         "[Owner]\r\n"
                                                         "1d1\r\n"
                                                         "1\r\n"
                                                         "0,1,Ada\r\n"
                                                         "[Sign]\r\n"
                                                         "1d1\r\n"
                                                         "1\r\n"
                                                         "0,1,{Owner}'s Rest\r\n";

// The workbench on a copy of `bytes` loaded as the window's data file, its editor focused.
ui::Workbench *OpenOn(WindowFixture &fixture, const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("town.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    file.close();
    fixture.files.queuePath(path);
    fixture.form().mnuFile[1]->trigger();
    return OpenWorkbench(fixture);
}

QListWidget *FindingsOf(ui::Workbench &workbench)
{
    return workbench.findChild<QListWidget *>(QStringLiteral("lstFindings"));
}

} // namespace

class WorkbenchAuthoringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tryDrawsADetailAfterTheDetailsBeforeIt_data();
    void tryDrawsADetailAfterTheDetailsBeforeIt();
    void aFindingSaysItsLineOnceWrapsAndANewErrorComesForward();
    void insertTableAddsItsDetailLineAsOneUndoStep();

private:
    QTemporaryDir m_dataHome;
};

void WorkbenchAuthoringTest::init()
{
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
}

void WorkbenchAuthoringTest::tryDrawsADetailAfterTheDetailsBeforeIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("the detail line") << QStringLiteral("Sign,Inn,[Sign]") << QStringLiteral("Sign");
    QTest::newRow("the table it draws from")
        << QStringLiteral("0,1,{Owner}'s Rest") << QStringLiteral("[Sign]");
}

void WorkbenchAuthoringTest::tryDrawsADetailAfterTheDetailsBeforeIt()
{
    QFETCH(QString, line);
    QFETCH(QString, title);
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    ui::Workbench *workbench = OpenOn(fixture, folder, kWithDetails);
    QVERIFY(workbench);
    GoToLineOf(*workbench, line);
    QTest::keyClick(&workbench->editor(), Qt::Key_T, Qt::ControlModifier);

    const QStringList tried = workbench->findChild<QPlainTextEdit *>(QStringLiteral("txtTry"))
                                  ->toPlainText()
                                  .split(u'\n');
    QCOMPARE(tried.size(), 11);
    QCOMPARE(tried[0], QStringLiteral("10 draws from %1, line %2:")
                           .arg(title)
                           .arg(workbench->editor().cursorLine()));
    for (int draw = 1; draw <= 10; ++draw)
        QCOMPARE(tried[draw], QStringLiteral("%1. Ada's Rest").arg(draw));
}

void WorkbenchAuthoringTest::aFindingSaysItsLineOnceWrapsAndANewErrorComesForward()
{
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    ui::Workbench *workbench = OpenOn(fixture, folder, kWithDetails);
    QVERIFY(workbench);
    workbench->resize(420, 600);
    auto *tabs = workbench->findChild<QTabWidget *>();
    QListWidget *findings = FindingsOf(*workbench);
    // Try first, so that the Try pane is in front when the mistake is made.
    QTest::keyClick(&workbench->editor(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(tabs->currentWidget() != findings);

    // A slip in a header the generation searches for.
    GoToLineOf(*workbench, QStringLiteral("[Condition]"));
    QTest::keyClick(&workbench->editor(), Qt::Key_Left);
    QTest::keyClick(&workbench->editor(), Qt::Key_Backspace);
    QTest::keyClicks(&workbench->editor(), QStringLiteral("m"));
    const int line = workbench->editor().cursorLine();
    QTRY_VERIFY_WITH_TIMEOUT(findings->count() > 0, kCheckWaitMs);
    QCOMPARE(tabs->currentWidget(), findings);
    QCOMPARE(QApplication::focusWidget(), &workbench->editor()); // typing goes on in the text

    const QString prefix = QStringLiteral("Line %1: ").arg(line);
    QListWidgetItem *item = nullptr;
    for (int row = 0; row < findings->count(); ++row)
        if (findings->item(row)->text().startsWith(prefix))
            item = findings->item(row);
    QVERIFY2(item, qPrintable(findings->item(0)->text()));
    QVERIFY2(!item->text().mid(prefix.size()).contains(QStringLiteral("line %1").arg(line)),
             qPrintable(item->text()));
    QVERIFY2(item->text().contains(QStringLiteral("[Conditiom]")), qPrintable(item->text()));
    // The whole message stands in the list, on as many lines as it takes.
    const QRect shown = findings->visualItemRect(item);
    QVERIFY(shown.right() <= findings->viewport()->width());
    QVERIFY2(shown.height() > 2 * findings->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 high").arg(shown.height())));

    // Another look at Try, then an edit that brings no new error: Try stays in front.
    QTest::keyClick(&workbench->editor(), Qt::Key_T, Qt::ControlModifier);
    const int count = findings->count();
    GoToLineOf(*workbench, QStringLiteral("0,1,Ada"));
    QTest::keyClicks(&workbench->editor(), QStringLiteral("ra"));
    QTest::qWait(ui::Workbench::kCheckPauseMs + 300);
    QTRY_COMPARE_WITH_TIMEOUT(findings->count(), count, kCheckWaitMs);
    QVERIFY(tabs->currentWidget() != findings);
}

void WorkbenchAuthoringTest::insertTableAddsItsDetailLineAsOneUndoStep()
{
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    ui::Workbench *workbench = OpenOn(fixture, folder, kWithDetails);
    QVERIFY(workbench);
    const QString before = workbench->editor().toPlainText();
    GoToLineOf(*workbench, QStringLiteral("[Owner]"));

    QGuiApplication::clipboard()->setText(QStringLiteral("d8 Device\n1 Lever\n2-8 Gear\n"));
    QTimer::singleShot(0, workbench, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        const auto fill = [dialog] {
            QApplication::setActiveWindow(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            auto *header = dialog->findChild<QLineEdit *>(QStringLiteral("txtImportHeader"));
            header->setFocus();
            QTest::keyClicks(header, QStringLiteral("[Device]"));
            QTest::keyClick(header, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            // Alt+D asks for the detail line, its label the table's name; Alt+T to its types.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
            // A mnemonic clicks its box a moment later.
            QTRY_VERIFY(
                dialog->findChild<QCheckBox *>(QStringLiteral("chkImportDetail"))->isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(),
                     QStringLiteral("txtImportDetailTypes"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Inn"));
            auto *insert = dialog->findChild<QPushButton *>(QStringLiteral("btnInsert"));
            if (QTest::qWaitFor([insert] { return insert->isEnabled(); }, kCheckWaitMs))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
            QTRY_VERIFY(!dialog->isVisible());
        };
        fill();
        if (dialog->isVisible()) // Insert refused: the test fails below, not here forever
            dialog->close();
    });
    workbench->findChild<QAction *>(QStringLiteral("mnuWorkbenchInsertTable"))->trigger();

    const QStringList lines = workbench->editor().toPlainText().split(u'\n');
    const qsizetype details = lines.indexOf(QStringLiteral("[Details]"));
    QVERIFY(details >= 0);
    QCOMPARE(lines.mid(details, 6), (QStringList{"[Details]", "(not read)", "3", "Owner,*,[Owner]",
                                                 "Sign,Inn,[Sign]", "Device,Inn,[Device]"}));
    QVERIFY(lines.contains(QStringLiteral("[Device]")));
    // Once the check has read the new section (its rows have odds), no finding is of it.
    const int gear = static_cast<int>(lines.indexOf(
                         QRegularExpression(QStringLiteral("^\\d+,\\d+,\"Gear\"$")))) +
                     1;
    QVERIFY(gear > 0);
    QTRY_VERIFY_WITH_TIMEOUT(workbench->editor().odds().contains(gear), kCheckWaitMs);
    QListWidget *findings = FindingsOf(*workbench);
    for (int row = 0; row < findings->count(); ++row)
        QVERIFY2(!findings->item(row)->text().contains(QStringLiteral("Device")) &&
                     !findings->item(row)->text().contains(QStringLiteral("[Details]")),
                 qPrintable(findings->item(row)->text()));

    QTest::keyClick(&workbench->editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(workbench->editor().toPlainText(), before);
}

QTEST_MAIN(WorkbenchAuthoringTest)
#include "workbenchauthoring_test.moc"

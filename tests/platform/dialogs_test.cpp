/*
 * Drives the platform message box, file dialogs and printer dialog as a user would, and checks how
 * the printer handles a document that fails while being painted. Each dialog test hands
 * WhenModalShown a callback that inspects and answers the modal window. It then makes the blocking
 * platform call and compares what the callback captured, or what the call returned. A temporary
 * folder owned by the test object is the start folder for the file dialogs and holds files they
 * must find or overwrite. Name filters are checked directly, and a ChosenPrinter that paints into
 * memory counts its aborts.
 */
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "street/failure.h"
#include "tests/support/modaldialogs.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// Presses the dialog's Open or Save button (QFileDialog keeps accept() to itself).
void PressAccept(QFileDialog *dialog)
{
    // The cast only makes the public QDialog name reachable. The call still dispatches virtually
    // to QFileDialog's own accept, so its checks, such as the overwrite question, run just as they
    // do for the button.
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

// QtTest runs the private slots in order, filling each test row by row from the _data slot of the
// same name, and calls init before every test.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void messageBoxHasTheTitleTheTextTheIconAndOkOnly_data();
    void messageBoxHasTheTitleTheTextTheIconAndOkOnly();
    void openDialogProposesTheNameInTheStartFolderWithOneFilter();
    void cancelGivesNoPath_data();
    void cancelGivesNoPath();
    void saveDialogAsksBeforeOverwritingAndStaysWhenRefused();
    void saveDialogGivesANewBareNameItsExtensionWithoutAsking();
    void nameFilterHasTheDescriptionAndThePattern_data();
    void nameFilterHasTheDescriptionAndThePattern();
    void printerDialogReportsTheUsersAnswer_data();
    void printerDialogReportsTheUsersAnswer();
    void aDocumentThatFailsPartWayIsDroppedAndTheFailurePassesOn();

private:
    // Builds the request shared by the cancel and save tests: a single csv filter with the
    // temporary folder as start folder, where only the proposed name varies.
    FileDialogRequest saveRequest(const QString &proposedName) const;

    // Made once with the test object, so files a test creates here, such as street.csv, are still
    // present in the tests that run after it.
    QTemporaryDir m_folder;
};

void DialogsTest::init()
{
    // QTemporaryDir reports a failure to create its folder only through isValid, so every test
    // stops here rather than pointing dialogs at a folder that does not exist.
    QVERIFY(m_folder.isValid());
}

FileDialogRequest DialogsTest::saveRequest(const QString &proposedName) const
{
    return {"Save Street Info", proposedName, "Comma Separated Files (*.csv)", "*.csv",
            m_folder.path(),    "csv"};
}

void DialogsTest::messageBoxHasTheTitleTheTextTheIconAndOkOnly_data()
{
    // Each row pairs the platform's icon choice with the QMessageBox icon it must appear as; for
    // example, Exclamation must show as Warning.
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::newRow("no icon") << MessageIcon::None << QMessageBox::NoIcon;
    QTest::newRow("exclamation") << MessageIcon::Exclamation << QMessageBox::Warning;
}

void DialogsTest::messageBoxHasTheTitleTheTextTheIconAndOkOnly()
{
    QFETCH(MessageIcon, icon);
    QFETCH(QMessageBox::Icon, shownIcon);
    QString title;
    QString text;
    // Starts at Critical, which no row expects, so the comparison fails if the callback never ran.
    QMessageBox::Icon iconSeen = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    WhenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        iconSeen = box->icon();
        buttons = box->standardButtons();
        // Clicking Ok closes the box so show returns; without an answer the call would block.
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().show(nullptr, "Orvane cannot find Karvo Mervick.", icon);
    QCOMPARE(title, QStringLiteral("Orvane"));
    QCOMPARE(text, QStringLiteral("Orvane cannot find Karvo Mervick."));
    QCOMPARE(iconSeen, shownIcon);
    // Comparing the whole button set, rather than only testing for Ok, also fails if any extra
    // button is shown.
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void DialogsTest::openDialogProposesTheNameInTheStartFolderWithOneFilter()
{
    // ExistingFile mode only accepts a file that exists, so an empty city.dat is created; the
    // temporary QFile closes at the end of the statement.
    QFile(m_folder.filePath("city.dat")).open(QIODevice::WriteOnly);
    const FileDialogRequest request{"Load Street Data", "city.dat", "Text Files (*.dat)", "*.dat",
                                    m_folder.path(),    {}};
    WhenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), request.title);
        // The callback reads the dialog's widgets and state directly, which needs Qt's own dialog
        // rather than a native one.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(), QStringList{"Text Files (*.dat)"});
        QCOMPARE(dialog->directory().absolutePath(), m_folder.path());
        QCOMPARE(dialog->selectedFiles(), QStringList{m_folder.filePath("city.dat")});
        PressAccept(dialog);
    });
    QCOMPARE(QtFileDialogs().openFile(nullptr, request), m_folder.filePath("city.dat"));
    // No modal window is left once openFile returns, so accepting closed the dialog.
    QVERIFY(!QApplication::activeModalWidget());
}

void DialogsTest::cancelGivesNoPath_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void DialogsTest::cancelGivesNoPath()
{
    QFETCH(bool, save);
    // Rejecting is the Cancel answer; the row decides whether the save call or the open call is
    // made with the same request.
    WhenModalShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QtFileDialogs dialogs;
    const FileDialogRequest request = saveRequest("street.csv");
    QCOMPARE(save ? dialogs.saveFile(nullptr, request) : dialogs.openFile(nullptr, request),
             std::nullopt);
}

void DialogsTest::saveDialogAsksBeforeOverwritingAndStaysWhenRefused()
{
    // An existing street.csv makes accepting the save dialog ask before overwriting.
    QFile(m_folder.filePath("street.csv")).open(QIODevice::WriteOnly);
    QStringList questions;
    const auto answerWith = [&](QMessageBox::StandardButton answer) {
        // answer is captured by value because the callback runs after answerWith has returned;
        // questions outlives every callback, so it is captured by reference.
        WhenModalShown<QMessageBox>([&questions, answer](QMessageBox *box) {
            questions.append(box->text());
            box->button(answer)->click();
        });
    };
    WhenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList{"Comma Separated Files (*.csv)"});
        // Registered before PressAccept because the question opens as a modal box inside accept,
        // which does not return until the box is answered.
        answerWith(QMessageBox::No);
        PressAccept(dialog);
        // After No the dialog must still be shown; the Yes that follows is what lets it close and
        // return the path.
        QVERIFY2(dialog->isVisible(), "refusing to overwrite should leave the user in the dialog");
        answerWith(QMessageBox::Yes);
        PressAccept(dialog);
    });
    QCOMPARE(QtFileDialogs().saveFile(nullptr, saveRequest("street.csv")),
             m_folder.filePath("street.csv"));
    // One question per accept, and the first one must name the file being overwritten.
    QCOMPARE(questions.size(), 2);
    QVERIFY2(questions.constFirst().contains("street.csv"), qPrintable(questions.constFirst()));
}

void DialogsTest::saveDialogGivesANewBareNameItsExtensionWithoutAsking()
{
    QStringList questions;
    // Polls every 10 ms for any modal message box, even while the dialog's own event loop runs. It
    // records and rejects each box, so an unexpected question neither hangs the test nor goes
    // unnoticed.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            questions.append(box->text());
            box->reject();
        }
    });
    watch.start(10);
    WhenModalShown<QFileDialog>([](QFileDialog *dialog) { PressAccept(dialog); });
    // The bare name mystreet comes back with .csv added; no mystreet.csv exists in the folder, so
    // there is nothing to confirm.
    QCOMPARE(QtFileDialogs().saveFile(nullptr, saveRequest("mystreet")),
             m_folder.filePath("mystreet.csv"));
    QCOMPARE(questions, QStringList());
}

void DialogsTest::nameFilterHasTheDescriptionAndThePattern_data()
{
    // The pattern is added after the description unless the description already carries that same
    // pattern, so "Lists (*.txt)" with *.csv becomes "Lists (*.txt) (*.csv)".
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("filter");
    QTest::newRow("pattern in the description") << "Comma Separated Files (*.csv)"
                                                << "Comma Separated Files (*.csv)";
    QTest::newRow("description alone") << "Comma Separated Files"
                                       << "Comma Separated Files (*.csv)";
    QTest::newRow("another pattern in the description") << "Lists (*.txt)"
                                                        << "Lists (*.txt) (*.csv)";
}

void DialogsTest::nameFilterHasTheDescriptionAndThePattern()
{
    QFETCH(QString, description);
    QFETCH(QString, filter);
    // Only the description and the pattern matter here, so the start folder and the last field are
    // left empty.
    QCOMPARE(NameFilter({"Save Street Info", "street.csv", description, "*.csv", {}, {}}), filter);
}

void DialogsTest::printerDialogReportsTheUsersAnswer_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("print") << true;
    QTest::newRow("cancel") << false;
}

// The dialog comes from the printing module beside the program, loaded on the first print.
void DialogsTest::printerDialogReportsTheUsersAnswer()
{
    QFETCH(bool, accept);
    // Output goes to a PDF in the temporary folder, so accepting never sends anything to a real
    // printer.
    WhenModalShown<QPrintDialog>([this, accept](QPrintDialog *dialog) {
        dialog->printer()->setOutputFileName(m_folder.filePath("street.pdf"));
        accept ? dialog->accept() : dialog->reject();
    });
    const std::unique_ptr<ChosenPrinter> printer = QtPrinterDialog().choosePrinter(nullptr, 300);
    // Accepting yields a ChosenPrinter; cancelling yields none.
    QCOMPARE(printer != nullptr, accept);
}

void DialogsTest::aDocumentThatFailsPartWayIsDroppedAndTheFailurePassesOn()
{
    // Paints into a QPdfWriter over an in-memory QBuffer and counts abort calls. file is declared
    // before writer because the writer is built on it, and members are built in declaration order.
    struct RecordingPrinter : ChosenPrinter {
        QBuffer file;
        QPdfWriter writer{&file};
        int aborts = 0;
        QPagedPaintDevice &device() override { return writer; }
        void abort() override { ++aborts; }
    } printer;
    // Paints one line, then throws, like a print that fails part way through its pages.
    const auto failPartWay = [](QPagedPaintDevice &device) {
        QPainter painter(&device);
        painter.drawText(10, 10, QStringLiteral("Building 1"));
        throw street::Failure(street::FailureKind::Platform, "no paper");
    };
    // print must let the Failure through and abort the half-made document exactly once.
    QVERIFY_THROWS_EXCEPTION(street::Failure, printer.print(failPartWay));
    QCOMPARE(printer.aborts, 1);

    printer.print([](QPagedPaintDevice &device) { QPainter(&device).drawText(10, 10, "Inn"); });
    // A print that completes adds no abort, and the same printer still works after the earlier
    // failure.
    QCOMPARE(printer.aborts, 1);
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

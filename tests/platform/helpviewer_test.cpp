/*
 * Checks the help viewer against a generated help file written into the program's folder, where
 * the viewer looks. The viewer must open one non-modal window at the top of the contents, follow
 * an in-page link, and reuse that window while scrolling it back to the top. It must open a new
 * window after the old one is closed, and warn with the full looked-up path when the file is
 * missing. One QtHelpViewer serves every test; cleanup closes its window and waits until the
 * viewer reports none, so each test begins without a window.
 */
#include "platform/helpviewer.h"
#include "platform/helpwindow.h"
#include "platform/programlocation.h"
#include "tests/support/modaldialogs.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

using namespace platform;

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void showsTheHelpFileAtItsContentsPageInAWindowOfItsOwn();
    void followsALinkInsideTheFileAndComesBackToTheContents();
    void reusesItsWindowAndReturnsToTheContents();
    void opensANewWindowAfterTheOldOneWasClosed();
    void missingFileGetsAWarningNamingWhereItWasLookedFor();

private:
    // Carries the process id, so two test runs at once never share or delete each other's file.
    QString m_helpFileName;
    QtHelpViewer m_viewer;
};

void HelpViewerTest::initTestCase()
{
    // The viewer looks beside the program, so the test's own help file goes there.
    m_helpFileName =
        QStringLiteral("helpviewer-test-%1.hlp").arg(QCoreApplication::applicationPid());
    QFile file(QDir(ProgramFolder()).filePath(m_helpFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two runs of 200 filler paragraphs around the dice anchor make the page taller than the 720
    // by 560 window. Following the link or scrolling to the end then gives a scroll value above 0.
    QByteArray html = "<html><head><title>Orvane Help Test</title></head><body>"
                      "<h1>Contents</h1><p><a href=\"#dice\">Dice expressions</a></p>";
    for (int paragraph = 0; paragraph < 200; ++paragraph)
        html += "<p>Filler to make the page longer than the window.</p>";
    html += "<h2><a name=\"dice\"></a>Dice expressions</h2><p>3d10 rolls three dice.</p>";
    for (int paragraph = 0; paragraph < 200; ++paragraph)
        html += "<p>More filler.</p>";
    file.write(html + "</body></html>");
}

void HelpViewerTest::cleanupTestCase()
{
    // The file lies outside any temporary folder, so it must be removed by hand.
    QFile::remove(QDir(ProgramFolder()).filePath(m_helpFileName));
}

void HelpViewerTest::cleanup()
{
    if (HelpWindow *window = m_viewer.window())
        window->close();
    // QTRY_VERIFY keeps processing events until the viewer drops its window, which need not happen
    // within close itself.
    QTRY_VERIFY(!m_viewer.window());
}

void HelpViewerTest::showsTheHelpFileAtItsContentsPageInAWindowOfItsOwn()
{
    m_viewer.showContents(nullptr, m_helpFileName);
    HelpWindow *window = m_viewer.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvane Help"));
    QCOMPARE(window->size(), QSize(720, 560));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Orvane Help Test"));
    QVERIFY(window->browser()->toPlainText().startsWith(QLatin1String("Contents")));
    // The contents page starts at the very top.
    QCOMPARE(window->browser()->verticalScrollBar()->value(), 0);
}

void HelpViewerTest::followsALinkInsideTheFileAndComesBackToTheContents()
{
    m_viewer.showContents(nullptr, m_helpFileName);
    QTextBrowser *browser = m_viewer.window()->browser();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab); // selects the first link
    QTest::keyClick(browser, Qt::Key_Return);
    // The jump may happen only after later events, so the value is polled.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    QCOMPARE(browser->source().fragment(), QStringLiteral("dice"));

    // Showing the contents again, with the same browser still in use, must return to the top and
    // drop the fragment.
    m_viewer.showContents(nullptr, m_helpFileName);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(!browser->source().hasFragment());
}

void HelpViewerTest::reusesItsWindowAndReturnsToTheContents()
{
    m_viewer.showContents(nullptr, m_helpFileName);
    HelpWindow *first = m_viewer.window();
    QScrollBar *scroll = first->browser()->verticalScrollBar();
    // Scrolled to the end first, so that a reset to 0 can be seen.
    scroll->setValue(scroll->maximum());
    QVERIFY(scroll->value() > 0);

    m_viewer.showContents(nullptr, m_helpFileName);
    QCOMPARE(m_viewer.window(), first);
    QCOMPARE(scroll->value(), 0);
    // Gathers every top-level help window, shown or not, to prove that no second one was made.
    const QList<HelpWindow *> windows = []() {
        QList<HelpWindow *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *help = qobject_cast<HelpWindow *>(widget))
                found.append(help);
        return found;
    }();
    QCOMPARE(windows, QList<HelpWindow *>{first});
}

void HelpViewerTest::opensANewWindowAfterTheOldOneWasClosed()
{
    m_viewer.showContents(nullptr, m_helpFileName);
    m_viewer.window()->close();
    // Waits until the viewer forgets the closed window before asking for the contents again.
    QTRY_VERIFY(!m_viewer.window());
    m_viewer.showContents(nullptr, m_helpFileName);
    QVERIFY(m_viewer.window());
    QVERIFY(m_viewer.window()->isVisible());
}

void HelpViewerTest::missingFileGetsAWarningNamingWhereItWasLookedFor()
{
    QString title;
    QString text;
    WhenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    m_viewer.showContents(nullptr, QStringLiteral("no-such-help.hlp"));
    QCOMPARE(title, QStringLiteral("Orvane"));
    // The warning gives the full path in the program's folder, and no help window is opened.
    QVERIFY2(text.contains(QDir(ProgramFolder()).filePath("no-such-help.hlp")), qPrintable(text));
    QVERIFY(!m_viewer.window());
}

QTEST_MAIN(HelpViewerTest)
#include "helpviewer_test.moc"

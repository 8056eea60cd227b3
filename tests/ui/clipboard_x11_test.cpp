#include "tests/support/windowfixture.h"

#include <QProcess>
#include <QtTest>

// On a real X server: the map another program pastes is the window's map, and the window has
// the size it was laid out for.
class ClipboardX11Test : public QObject {
    Q_OBJECT
private slots:
    void anotherProgramPastesTheMap();
    void windowHasItsFixedClientArea();
};

void ClipboardX11Test::anotherProgramPastesTheMap()
{
    WindowFixture fixture;
    fixture.start();
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("image/png"), QStringLiteral("-o")});
    // The window serves the clipboard from its event loop, so keep it running while xclip reads.
    QTRY_COMPARE_WITH_TIMEOUT(xclip.state(), QProcess::NotRunning, 10000);
    QCOMPARE(xclip.exitCode(), 0);
    const QImage pasted = QImage::fromData(xclip.readAllStandardOutput(), "PNG");
    QCOMPARE(pasted.size(), QSize(575, 287));
    QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), fixture.window->mapImage().image());
}

void ClipboardX11Test::windowHasItsFixedClientArea()
{
    WindowFixture fixture;
    fixture.start();
    ui::MainWindow &window = *fixture.window;
    QCOMPARE(window.centralWidget()->geometry().size(), QSize(801, 432));
    QCOMPARE(window.size(), QSize(801, 432 + window.menuWidget()->height()));
    window.resize(1000, 700);
    QTRY_COMPARE(window.size(), QSize(801, 432 + window.menuWidget()->height()));
}

QTEST_MAIN(ClipboardX11Test)
#include "clipboard_x11_test.moc"

/*
 * Qt Test checks of the about dialog: each test builds a dialog from a version string and
 * sometimes an owner widget, finds its controls by object name through Control, and checks their
 * text, font, position and size. Other tests check the window's fixed size and flags, its
 * background pixel, its placement over the owner and how it closes. Each data-driven slot is
 * paired with a _data function whose rows QFETCH reads. Modal showings are driven by a zero-delay
 * timer, which acts on the active modal widget once exec has started its own event loop.
 */
#include "tests/support/findcontrol.h"
#include "ui/aboutdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Whether a label sized to its text shows all of it.
bool ShowsWholeText(const QLabel &label)
{
    // Measures the text as one unwrapped line in the label's own font; the label passes only if it
    // is at least that wide and at least that tall.
    const QSize text = label.fontMetrics().size(Qt::TextSingleLine, label.text());
    return label.width() >= text.width() && label.height() >= text.height();
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void eachShowingShowsTheVersionOnce();
    void versionLabelGrowsWithTheVersion_data();
    void versionLabelGrowsWithTheVersion();
    void controlsSitWhereLaidOut_data();
    void controlsSitWhereLaidOut();
    void windowIsFixedWithoutCloseBox();
    void backgroundIsTheSystemWindowColour();
    void opensCentredOverItsOwner();
    void okButtonCloses_data();
    void okButtonCloses();
};

void AboutDialogTest::eachShowingShowsTheVersionOnce()
{
    QWidget owner;
    owner.show();
    // Each pass builds a fresh dialog, and the text is compared exactly, so a version written
    // twice or appended on a second showing would fail.
    for (int showing = 0; showing < 2; ++showing) {
        ui::AboutDialog dialog(QStringLiteral("2.0.1"), &owner);
        QString shown;
        // exec blocks in its own loop, so the checks run from a timer that fires inside that loop;
        // clicking cmdExit ends exec, which must return Accepted.
        QTimer::singleShot(0, &dialog, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            shown = Control<QLabel>(*modal, "labVersion2")->text();
            QTest::mouseClick(Control<QPushButton>(*modal, "cmdExit"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(shown, QStringLiteral("2.0.1"));
    }
}

void AboutDialogTest::versionLabelGrowsWithTheVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("this release") << QStringLiteral("2.0.1");
    QTest::newRow("longer") << QStringLiteral("10.12.345");
}

void AboutDialogTest::versionLabelGrowsWithTheVersion()
{
    QFETCH(QString, version);
    ui::AboutDialog dialog(version);

    const QLabel *label = Control<QLabel>(dialog, "labVersion2");
    QCOMPARE(label->text(), version);
    // The version label sits at a fixed point on the same row, y 112, as the "Version: " label in
    // the layout rows below.
    QCOMPARE(label->pos(), QPoint(104, 112));
    // The width is printed on failure; the "longer" row checks that the label widens to fit rather
    // than clipping.
    QVERIFY2(ShowsWholeText(*label), qPrintable(QString::number(label->width())));
    // Growing must still keep the label's right edge inside the dialog.
    QVERIFY(label->geometry().right() < dialog.width());
}

void AboutDialogTest::controlsSitWhereLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to the text
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");

    // Each row gives the name, the expected text (empty skips the text check), the geometry, the
    // point size and whether the font is bold.
    QTest::newRow("cmdExit") << "cmdExit"
                             << "OK" << QRect(232, 152, 81, 33) << 8.25 << true;
    QTest::newRow("lblAbout1") << "lblAbout1"
                               << "Karvo Orvane" << QRect(72, 8, 0, 0) << 18.0 << true;
    QTest::newRow("lblAbout2") << "lblAbout2"
                               << "" << QRect(88, 40, 0, 0) << 12.0 << true;
    QTest::newRow("lblAbout3") << "lblAbout3"
                               << "" << QRect(112, 64, 0, 0) << 9.75 << true;
    QTest::newRow("lblAbout4") << "lblAbout4"
                               << "" << QRect(48, 88, 0, 0) << 8.25 << false;
    QTest::newRow("labVersion") << "labVersion"
                                << "Version: " << QRect(48, 112, 89, 17) << 8.25 << true;
}

void AboutDialogTest::controlsSitWhereLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    ui::AboutDialog dialog(QStringLiteral("2.0.1"));

    QWidget *control = Control<QWidget>(dialog, qPrintable(name));
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(control->font().bold(), bold);
    // An empty geometry means the label is sized to its text, so only its top-left is fixed; the
    // text must be non-empty, shown whole and kept inside the 328 by 196 dialog.
    if (geometry.isEmpty()) {
        auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->pos(), geometry.topLeft());
        QVERIFY2(!label->text().isEmpty() && ShowsWholeText(*label), qPrintable(label->text()));
        QVERIFY2(QRect(0, 0, 328, 196).contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 does not fit").arg(label->text())));
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // The text is read through the "text" property, so one check serves both the labels and the
    // push button.
    if (!text.isEmpty())
        QCOMPARE(control->property("text").toString(), text);
}

void AboutDialogTest::windowIsFixedWithoutCloseBox()
{
    ui::AboutDialog dialog(QStringLiteral("2.0.1"));

    QCOMPARE(dialog.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Karvo Orvane"));
    // Minimum and maximum are equal, which fixes the size at 328 by 196.
    QCOMPARE(dialog.minimumSize(), QSize(328, 196));
    QCOMPARE(dialog.maximumSize(), QSize(328, 196));
    const Qt::WindowFlags flags = dialog.windowFlags();
    // CustomizeWindowHint must be set, or Qt applies its default title-bar buttons even though the
    // hints below are left out.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void AboutDialogTest::backgroundIsTheSystemWindowColour()
{
    ui::AboutDialog dialog(QStringLiteral("2.0.1"));
    const QColor base = QApplication::palette().color(QPalette::Base);
    // The pixel check tells the two palette roles apart only if they differ, so this is verified
    // first.
    QVERIFY(base != QApplication::palette().color(QPalette::Window));
    // grab renders the dialog without showing it.
    const QImage shown = dialog.grab().toImage();
    // A corner that no control covers.
    QCOMPARE(shown.pixelColor(4, shown.height() - 4), base);
}

void AboutDialogTest::opensCentredOverItsOwner()
{
    QWidget owner;
    owner.setGeometry(100, 80, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ui::AboutDialog dialog(QStringLiteral("2.0.1"), &owner);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Frame centres are compared with a Manhattan tolerance of 2 for rounding: an offset of (1, 1)
    // passes, (2, 1) fails.
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void AboutDialogTest::okButtonCloses_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click
    QTest::addColumn<bool>("closes");
    QTest::newRow("mouse") << 0 << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("return") << int(Qt::Key_Return) << true;
    QTest::newRow("enter") << int(Qt::Key_Enter) << true;
    // QDialog normally rejects on Escape; here the dialog must stay open.
    QTest::newRow("escape is not a way out") << int(Qt::Key_Escape) << false;
}

void AboutDialogTest::okButtonCloses()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    ui::AboutDialog dialog(QStringLiteral("2.0.1"));
    dialog.show();
    // Waits until the dialog is active so focus and key events reach it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *ok = Control<QPushButton>(dialog, "cmdExit");
    // OK must hold focus at first, so the keys below reach it through the focus widget.
    QCOMPARE(QApplication::focusWidget(), ok);

    if (key == 0)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(dialog.isVisible(), !closes);
    // The result is checked only when the dialog has closed.
    if (closes)
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(AboutDialogTest)
#include "aboutdialog_test.moc"

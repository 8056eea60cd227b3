#include "aboutdialog.h"

#include "windowfont.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// A static caption at (x, y), sized to its text.
QLabel *AddCaption(QWidget *parent, const QString &text, const QFont &font, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

AboutDialog::AboutDialog(const QString &version, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Karvo Orvane"));
    setFont(WindowFont());
    setFixedSize(328, 196);
    // The system's window colour, as the dialog's form has it, not the style's grey.
    QPalette base = palette();
    base.setColor(QPalette::Window, base.color(QPalette::Base));
    setPalette(base);
    setAutoFillBackground(true);

    auto *exitButton = new QPushButton(QStringLiteral("OK"), this);
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    exitButton->setGeometry(232, 152, 81, 33);
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);

    AddCaption(this, QStringLiteral("Karvo Orvane"), WindowFont(18), 72, 8)
        ->setObjectName(QStringLiteral("lblAbout1"));
    AddCaption(this, QStringLiteral("Street Generator"), WindowFont(12), 88, 40)
        ->setObjectName(QStringLiteral("lblAbout2"));
    AddCaption(this, QStringLiteral("for game masters"), WindowFont(9.75), 112, 64)
        ->setObjectName(QStringLiteral("lblAbout3"));
    AddCaption(this, QStringLiteral("Random city streets from your own tables"),
               WindowFont(8.25, false), 48, 88)
        ->setObjectName(QStringLiteral("lblAbout4"));

    auto *versionCaption = new QLabel(QStringLiteral("Version: "), this);
    versionCaption->setObjectName(QStringLiteral("labVersion"));
    versionCaption->setGeometry(48, 112, 89, 17);
    // Top-aligned like the version beside it, so both share a baseline.
    versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    AddCaption(this, version, font(), 104, 112)->setObjectName(QStringLiteral("labVersion2"));

    exitButton->setFocus();
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    // Without a close box Escape does not close the dialog either: OK is the way out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui

#include "mainwindowform.h"

#include "clickablelabel.h"
#include "streetmapwidget.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

template <typename Widget>
Widget *Place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A transparent label that sizes itself to its text.
template <typename Label = QLabel>
Label *AddLabel(QWidget *parent, const char *name, const QString &text, int left, int top,
                bool wordWrap = false)
{
    auto *label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(wordWrap);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// A read-only looking, disabled multi-line box; the building details enables the notes box.
QPlainTextEdit *AddDetailBox(QWidget *parent, const char *name, int left, int top, int height)
{
    auto *box = Place(new QPlainTextEdit(parent), name, left, top, 201, height);
    box->setEnabled(false);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(height > 40 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    box->setTabChangesFocus(true);
    // Disabled, yet read: the text keeps the normal colour instead of the pale disabled one.
    QPalette readable = box->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text,
                      readable.color(QPalette::Active, QPalette::Text));
    box->setPalette(readable);
    return box;
}

QPushButton *AddButton(QWidget *parent, const char *name, const QString &text, int left)
{
    auto *button = Place(new QPushButton(text, parent), name, left, 400, 81, 25);
    button->setAutoDefault(false);
    return button;
}

} // namespace

void MainWindowForm::setupUi(QMainWindow *window, const MapImage &map)
{
    window->setObjectName(QStringLiteral("frmOrvane"));
    window->setWindowTitle(QStringLiteral("Karvo Orvane"));

    // Text boxes and the count box lay their text out as they are made, in the application's
    // font, which would load that face only for them to take the window's at once. Made while the
    // window's font is the application's, they load only the face the window shows. No window
    // (menu or dialog) is made meanwhile, so none keeps that font.
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(window->font());
    addControls(window, map);
    QGuiApplication::setFont(applicationFont);
    addMenus(window);
}

void MainWindowForm::addControls(QMainWindow *window, const MapImage &map)
{
    client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    window->setCentralWidget(client);

    picStreetMap = Place(new StreetMapWidget(map, client), "picStreetMap", 8, 8, 577, 289);
    lblFileName = AddLabel(client, "lblFileName", QStringLiteral("Current File:"), 16, 304);

    lblShopType = AddLabel(client, "lblShopType", QStringLiteral("Type:"), 592, 8, true);
    txtType = AddDetailBox(client, "txtType", 592, 24, 19);
    lblShopPos = AddLabel(client, "lblShopPos", QStringLiteral("Location:"), 592, 48, true);
    txtLocation = AddDetailBox(client, "txtLocation", 592, 64, 19);
    lblShopDesc = AddLabel(client, "lblShopDesc", QStringLiteral("Descriptions:"), 592, 88, true);
    txtDesc = AddDetailBox(client, "txtDesc", 592, 104, 89);
    lblShopNotes = AddLabel(client, "lblShopNotes", QStringLiteral("Notes"), 592, 192, true);
    txtNotes = AddDetailBox(client, "txtNotes", 592, 208, 89);
    txtType->setAccessibleName(QStringLiteral("Type"));
    txtLocation->setAccessibleName(QStringLiteral("Location"));
    txtDesc->setAccessibleName(QStringLiteral("Descriptions"));
    txtNotes->setAccessibleName(QStringLiteral("Notes"));

    frmWards = Place(new QGroupBox(QStringLiteral("Wards"), client), "frmWards", 8, 320, 785, 73);
    static constexpr int kWardLeft[] = {8, 8, 248, 248, 544, 544};
    for (int index = 0; index < kWardCount; ++index) {
        auto *option = new QRadioButton(QStringLiteral("Option1"), frmWards);
        option->setObjectName(QStringLiteral("optWard%1").arg(index));
        option->setGeometry(kWardLeft[index], index % 2 == 0 ? 24 : 48, 129, 17);
        optWard[index] = option;
    }

    cmdGenerate = AddButton(client, "cmdGenerate", QStringLiteral("&Generate"), 8);
    lblShops = AddLabel<ClickableLabel>(client, "lblShops", QStringLiteral("Buildings"), 96, 400);
    txtShops = Place(new QLineEdit(QStringLiteral("3"), client), "txtShops", 152, 400, 57, 19);
    txtShops->setAccessibleName(QStringLiteral("Building count"));
    cmdPrint = AddButton(client, "cmdPrint", QStringLiteral("Print"), 224);
    cmdSaveList = AddButton(client, "cmdSaveList", QStringLiteral("Save"), 320);
    cmdExit = AddButton(client, "cmdExit", QStringLiteral("Exit"), 712);
    addDetailsArea();
    // The map comes last in the tab order, so the focus the window starts with stays where it was.
    QWidget::setTabOrder(cmdExit, txtDetails);
    QWidget::setTabOrder(txtDetails, picStreetMap);
}

void MainWindowForm::addDetailsArea()
{
    lblShopDetails =
        AddLabel(client, "lblShopDetails", QStringLiteral("Details:"), 8, kClientHeight);
    txtDetails = Place(new QPlainTextEdit(client), "txtDetails", 8, kClientHeight + 16, 785,
                       kDetailsAreaHeight - 24);
    // Unlike the other boxes it is enabled: read-only, it takes the focus so that the keyboard
    // reaches long texts and the user can select and copy them.
    txtDetails->setReadOnly(true);
    txtDetails->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtDetails->setTabChangesFocus(true);
    txtDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDetails->document()->setDocumentMargin(1);
    txtDetails->setAccessibleName(QStringLiteral("Details"));
    txtDetails->setAccessibleDescription(
        QStringLiteral("The details of the building shown, one \"Label: text\" line each"));
    // Shown over one line of the box, after its label, while the user writes that detail.
    txtDetailEdit = new QLineEdit(txtDetails->viewport());
    txtDetailEdit->setObjectName(QStringLiteral("txtDetailEdit"));
    txtDetailEdit->setFrame(false);
    txtDetailEdit->setAccessibleName(QStringLiteral("Detail"));
    txtDetailEdit->hide();
    lblShopDetails->hide();
    txtDetails->hide();
}

void MainWindowForm::showDetailsArea(bool shown)
{
    lblShopDetails->setVisible(shown);
    txtDetails->setVisible(shown);
    client->setFixedSize(kClientWidth, kClientHeight + (shown ? kDetailsAreaHeight : 0));
}

void MainWindowForm::addMenus(QMainWindow *window)
{
    mnuFileH = window->menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileH->setObjectName(QStringLiteral("mnuFileH"));
    mnuFile[1] = mnuFileH->addAction(QStringLiteral("&Load Data"));
    mnuFile[2] = mnuFileH->addAction(QStringLiteral("&Save Street"));
    mnuFile[3] = mnuFileH->addAction(QStringLiteral("&Print Street"));
    mnuFile[4] = mnuFileH->addSeparator();
    mnuFile[5] = mnuFileH->addAction(QStringLiteral("E&xit"));
    for (int index = 1; index <= 5; ++index)
        mnuFile[index]->setObjectName(QStringLiteral("mnuFile%1").arg(index));

    mnuHelpH = window->menuBar()->addMenu(QStringLiteral("Help"));
    mnuHelpH->setObjectName(QStringLiteral("mnuHelpH"));
    mnuHelpContents = mnuHelpH->addAction(QStringLiteral("Contents"));
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpContents->setShortcutContext(Qt::ApplicationShortcut);
    mnuHelpAbout = mnuHelpH->addAction(QStringLiteral("About ..."));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
}

} // namespace ui

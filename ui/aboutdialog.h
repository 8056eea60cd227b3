#pragma once

#include <QDialog>

class QKeyEvent;

namespace ui {

// The About dialog frmAbout: title, a few words on the program and its version. Fixed size, no
// close box; its OK button is the one way out. Create a new one for each showing.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // version as shown after "Version: ", for example "2.0.1"
    explicit AboutDialog(const QString &version, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ui

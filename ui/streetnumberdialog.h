#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace ui {

// Shows the street's number and takes another, a whole number from 0 to 4294967295: the same
// number, data file, ward and count always make the same street, here and in orvane-street.
class StreetNumberDialog : public QDialog {
    Q_OBJECT
public:
    StreetNumberDialog(std::optional<std::uint32_t> current, QWidget *parent = nullptr);

    // The number typed; only after the dialog was accepted.
    std::uint32_t number() const;

private:
    void checkTypedNumber();

    QLineEdit *m_typed = nullptr;
    QPushButton *m_make = nullptr;
};

} // namespace ui

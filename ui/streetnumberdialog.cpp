/*
 * Dialog that shows the street's current number and accepts a new one. The Make Street button is
 * enabled only while the typed text parses as a street number. The validator limits input to at
 * most ten digits, and ParseStreetNumber decides whether the value is acceptable; the same parse
 * drives both the button and number().
 */
#include "streetnumberdialog.h"

#include "street/streetnumbers.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace ui {

namespace {

std::optional<std::uint32_t> TypedNumber(const QLineEdit &typed)
{
    // The text goes through toStdString as UTF-8; the validator already limits it to ASCII digits.
    return street::ParseStreetNumber(typed.text().toStdString());
}

} // namespace

StreetNumberDialog::StreetNumberDialog(std::optional<std::uint32_t> current, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStreetNumber"));
    setWindowTitle(QStringLiteral("Street Number"));

    // The label is selectable, so the current number can be copied.
    auto *shown = new QLabel(current ? QString::number(*current)
                                     : QStringLiteral("unknown (an opened or mixed street)"),
                             this);
    shown->setObjectName(QStringLiteral("lblCurrentNumber"));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_typed = new QLineEdit(current ? QString::number(*current) : QString(), this);
    m_typed->setObjectName(QStringLiteral("txtNumber"));
    // Ten digits fit the largest value, but the validator also lets through "9999999999"; the
    // parse then keeps Make Street disabled for anything it rejects.
    m_typed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,10}")), m_typed));
    m_typed->setAccessibleName(QStringLiteral("Street number"));
    // Selecting the prefilled number means the first keystroke replaces it.
    m_typed->selectAll();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_make = buttons->button(QDialogButtonBox::Ok);
    m_make->setText(QStringLiteral("&Make Street"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_typed, &QLineEdit::textChanged, this, &StreetNumberDialog::checkTypedNumber);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("This street's number:"), shown);
    auto *typedLabel = new QLabel(QStringLiteral("Make the street &numbered:"), this);
    typedLabel->setBuddy(m_typed);
    form->addRow(typedLabel, m_typed);
    form->addRow(new QLabel(QStringLiteral("A whole number from 0 to 4294967295. The same "
                                           "number, data file, ward and\nbuilding count always "
                                           "make the same street."),
                            this));
    form->addRow(buttons);
    // Checked once before any edit, so the button state matches the prefilled text.
    checkTypedNumber();
}

std::uint32_t StreetNumberDialog::number() const
{
    // Gives 0 when the text does not parse; the disabled button is what keeps such text from being
    // accepted.
    return TypedNumber(*m_typed).value_or(0);
}

void StreetNumberDialog::checkTypedNumber()
{
    m_make->setEnabled(TypedNumber(*m_typed).has_value());
}

} // namespace ui

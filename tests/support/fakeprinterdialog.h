#pragma once

#include "platform/printerdialog.h"

#include <QList>
#include <QString>
#include <optional>

namespace platform {

// Instead of asking the user, gives Qt's printer pointed at a PDF file, or cancels (the default).
// Records the parent of every call.
class FakePrinterDialog : public PrinterDialog {
public:
    void answerWithPdf(const QString &fileName) { m_pdfFileName = fileName; }
    void answerWithCancel() { m_pdfFileName.reset(); }

    std::unique_ptr<ChosenPrinter> choosePrinter(QWidget *parent,
                                                 std::optional<int> dotsPerInch) override;

    const QList<QWidget *> &calls() const { return m_calls; }

private:
    std::optional<QString> m_pdfFileName;
    QList<QWidget *> m_calls;
};

} // namespace platform

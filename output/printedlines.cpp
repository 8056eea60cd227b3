#include "printedlines.h"

#include <QFont>
#include <QTextLayout>

namespace output {

QStringList PrintedLines(const std::string &text, const QFont &font, QPaintDevice *device,
                         qreal width)
{
    QString unified = QString::fromStdString(text);
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QStringList printed;
    for (const QString &paragraph : unified.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            printed.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
            part.setLineWidth(width);
            printed.append(paragraph.mid(part.textStart(), part.textLength()));
        }
        layout.endLayout();
    }
    return printed;
}

} // namespace output

#include "printedlines.h"

#include "usertextlines.h"

#include <QFont>
#include <QTextLayout>

namespace output {

QStringList PrintedLines(const std::string &text, const QFont &font, QPaintDevice *device,
                         qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QStringList printed;
    for (const std::string_view line : UserTextLines(text)) {
        const QString paragraph =
            QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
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

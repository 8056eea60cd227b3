#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PDF read back with poppler's tools.

// What `tool` (pdftotext, pdfinfo) prints for `arguments`, or a text that says it failed.
inline QString RunPdfTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of a PDF as pdftotext lays them out: page breaks dropped, ligatures undone, blanks at
// the ends of lines and blank lines at the end cut.
inline QStringList PdfLines(const QString &pdf)
{
    QStringList lines;
    for (QString line :
         RunPdfTool(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).split('\n')) {
        line = line.normalized(QString::NormalizationForm_KC).remove(QLatin1Char('\f'));
        line.remove(QRegularExpression(QStringLiteral("\\s+$")));
        lines.append(line);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A field of what pdfinfo tells of a PDF ("Pages", "Page size"), trimmed.
inline QString PdfInfo(const QString &pdf, const QString &field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(RunPdfTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

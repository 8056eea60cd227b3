/*
 * Draws samples from the text the editor holds, through street::DrawSamples on WorkbenchFile's
 * bytes, and writes them as numbered lines into a read-only box. Try draws at the editor's cursor
 * line. Try Again repeats the line last tried, or takes the cursor's line before any try. Each try
 * ends with tried(), which the workbench uses to bring this pane forward.
 */
#include "trypane.h"

#include "dataeditor.h"
#include "street/sampledraws.h"
#include "workbenchfile.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kDraws = 10;

} // namespace

TryPane::TryPane(const DataEditor &editor, const WorkbenchFile &file, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_file(file)
{
    auto *tryButton = new QPushButton(QStringLiteral("&Try"), this);
    tryButton->setObjectName(QStringLiteral("btnTry"));
    tryButton->setToolTip(QStringLiteral("Ten draws from the table under the cursor (Ctrl+T)"));
    auto *againButton = new QPushButton(QStringLiteral("Try &Again"), this);
    againButton->setObjectName(QStringLiteral("btnTryAgain"));
    m_tried = new QPlainTextEdit(this);
    m_tried->setObjectName(QStringLiteral("txtTry"));
    m_tried->setAccessibleName(QStringLiteral("Draws tried"));
    m_tried->setReadOnly(true);
    m_tried->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(tryButton, &QPushButton::clicked, this, [this] { tryAt(m_editor.cursorLine()); });
    // m_triedLine is 0 only before the first try or after clear(), so Try Again then acts as Try.
    connect(againButton, &QPushButton::clicked, this,
            [this] { tryAt(m_triedLine ? m_triedLine : m_editor.cursorLine()); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(tryButton);
    buttons->addWidget(againButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_tried);
}

void TryPane::clear()
{
    m_tried->clear();
    m_triedLine = 0;
}

void TryPane::tryAt(int line)
{
    // The line is kept before drawing, so Try Again repeats it even when no table was found there.
    m_triedLine = line;
    const street::SampleDraws drawn =
        street::DrawSamples(m_file.bytes(), m_file.checkedPath(), line, kDraws,
                            QRandomGenerator::global()->generate64());
    QStringList shown;
    const QString title = QString::fromStdString(drawn.title);
    if (drawn.title.empty())
        shown << QStringLiteral("No table lies at or above line %1.").arg(line);
    else if (drawn.draws.empty() && drawn.reports.empty())
        shown << (drawn.title == "[Details]"
                      ? QStringLiteral("Put the cursor on a line of [Details] to try its detail.")
                      : QStringLiteral("%1 is read, never drawn from.").arg(title));
    else if (!drawn.draws.empty())
        shown << QStringLiteral("%1 draws from %2, line %3:")
                     .arg(drawn.draws.size())
                     .arg(title)
                     .arg(line);
    for (std::size_t draw = 0; draw < drawn.draws.size(); ++draw)
        shown << QStringLiteral("%1. %2").arg(draw + 1).arg(
            QString::fromStdString(drawn.draws[draw]));
    // Each report follows a blank line that sets it off from the draws.
    for (const std::string &report : drawn.reports)
        shown << QString() << QString::fromStdString(report);
    m_tried->setPlainText(shown.join(u'\n'));
    emit tried();
}

} // namespace ui

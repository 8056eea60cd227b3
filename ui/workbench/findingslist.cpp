#include "findingslist.h"

#include <QStyle>
#include <algorithm>

namespace ui {

namespace {

using street::check::Finding;

// `message` without its own mention of `line`, which the item says at its start: "line 193 reads
// [Conditon]; …" reads "[Conditon]; …", and "… of row 4 on line 193 of …" loses "on line 193".
QString WithoutOwnLine(QString message, int line)
{
    const QString number = QString::number(line);
    const QString reads = QStringLiteral("line %1 reads ").arg(number);
    if (message.startsWith(reads))
        return message.mid(reads.size());
    const QString on = QStringLiteral(" on line %1").arg(number);
    for (qsizetype at = message.indexOf(on); at >= 0; at = message.indexOf(on, at + 1)) {
        const qsizetype end = at + on.size();
        if (end == message.size() || !message[end].isDigit())
            return message.remove(at, on.size());
    }
    return message;
}

} // namespace

FindingsList::FindingsList(QWidget *parent) : QListWidget(parent)
{
    // Wrapped to the width, never cut short: a finding is read whole where it stands.
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QString FindingsList::itemText(const Finding &finding)
{
    const QString message = QString::fromStdString(finding.message);
    if (finding.line <= 0)
        return message;
    return QStringLiteral("Line %1: %2")
        .arg(QString::number(finding.line), WithoutOwnLine(message, finding.line));
}

bool FindingsList::showFindings(const std::vector<Finding> &findings)
{
    clear();
    std::set<std::pair<int, std::string>> errors;
    for (const Finding &finding : findings) {
        const bool error = finding.severity == Finding::Severity::Error;
        if (error)
            errors.emplace(finding.line, finding.message);
        auto *item =
            new QListWidgetItem(style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                            : QStyle::SP_MessageBoxWarning),
                                itemText(finding), this);
        item->setData(Qt::UserRole, finding.line);
    }
    const bool anyNew = std::any_of(errors.begin(), errors.end(),
                                    [&](const auto &error) { return !m_errors.contains(error); });
    m_errors = std::move(errors);
    return anyNew;
}

void FindingsList::clearFindings()
{
    clear();
    m_errors.clear();
}

} // namespace ui

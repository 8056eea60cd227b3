#pragma once

#include "check/datafilecheck.h"

#include <QListWidget>
#include <set>
#include <utility>
#include <vector>

namespace ui {

// The checker's findings under the workbench's editor, one an item, "Line 193: " and the message
// wrapped to the list's width, so the whole of it reads without a tooltip. An item's
// Qt::UserRole holds its line.
class FindingsList : public QListWidget {
    Q_OBJECT
public:
    explicit FindingsList(QWidget *parent = nullptr);

    // Shows `findings` in place of those before. True when an error is among them that was not
    // shown before.
    bool showFindings(const std::vector<street::check::Finding> &findings);
    // Forgets the findings shown.
    void clearFindings();

    // The text of a finding's item: its line said once, at the start.
    static QString itemText(const street::check::Finding &finding);

private:
    std::set<std::pair<int, std::string>> m_errors; // those shown, by line and message
};

} // namespace ui

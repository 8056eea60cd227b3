#include "streethistory.h"

#include <utility>

namespace street {

void StreetHistory::start(StreetSnapshot first)
{
    m_steps.clear();
    m_steps.push_back({{}, std::move(first)});
    m_current = 0;
}

bool StreetHistory::record(std::string what, StreetSnapshot now)
{
    if (!isStarted()) {
        start(std::move(now));
        return true;
    }
    if (now == current())
        return false;
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_current) + 1, m_steps.end());
    m_steps.push_back({std::move(what), std::move(now)});
    if (m_steps.size() > kMostSteps + 1)
        m_steps.pop_front();
    m_current = m_steps.size() - 1;
    return true;
}

std::string StreetHistory::undoName() const
{
    return canUndo() ? m_steps[m_current].what : std::string();
}

std::string StreetHistory::redoName() const
{
    return canRedo() ? m_steps[m_current + 1].what : std::string();
}

const StreetSnapshot &StreetHistory::undo()
{
    if (canUndo())
        --m_current;
    return current();
}

const StreetSnapshot &StreetHistory::redo()
{
    if (canRedo())
        ++m_current;
    return current();
}

} // namespace street

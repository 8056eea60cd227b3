#pragma once

#include <QFont>

namespace ui {

// The window's face at the given size: "MS Sans Serif" where it is installed, otherwise a plain
// sans-serif face with Arial-like metrics, so captions fit the controls they were laid out for.
QFont WindowFont(qreal pointSize = 8.25, bool bold = true);

} // namespace ui

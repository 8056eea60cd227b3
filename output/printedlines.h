#pragma once

#include <QStringList>
#include <string>

class QFont;
class QPaintDevice;

namespace output {

// The printed lines of one text: a new line at each line break (CR LF, CR or LF), and each part
// wrapped to width (device units) at word boundaries, or inside a word wider than the width on its
// own. An empty part gives an empty line.
QStringList PrintedLines(const std::string &text, const QFont &font, QPaintDevice *device,
                         qreal width);

} // namespace output

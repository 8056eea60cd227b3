#pragma once

#include <QImage>

// The map's 128 x 128 icon sheet in full colour: 4 x 4 cells of 32 x 32, icon code k in row
// k / 4 and column k % 4. Codes 0 to 8 are buildings, 9 the street, 10 to 15 lots.
QImage paintIconSheet();

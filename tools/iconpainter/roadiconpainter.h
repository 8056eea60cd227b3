#pragma once

#include <QImage>

// The 32 x 32 window icon in full colour: a road seen from above with a dashed centre line, an
// arrow to the left on the upper lane and an arrow to the right on the lower lane.
QImage paintRoadIcon();

#pragma once

#include "streetpictures.h"
#include "tooloptions.h"

// Makes options.streets streets one after another, as that many presses of the window's Generate
// make them: street k is seeded with the k-th number StreetNumbers draws from --seed (from the
// clock without it), so `--seed <its number>` makes it again alone. Each street is written as it
// is made and then dropped. Stops after the first street with an error report. Gives the exit
// status: 0 when all went well, 1 when an error was reported. `pictures` is the picture module
// when a Universal VTT map is written for each street.
int RunStreetSeries(const ToolOptions &options, StreetPictures *pictures);

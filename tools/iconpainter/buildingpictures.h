#pragma once

#include "pixelcanvas.h"

// The nine buildings of the map, seen from above like a town plan. Each paints the 28 x 28
// square inside a cell's frame, at (2, 2) to (29, 29) of a 32 x 32 canvas.
void paintInn(PixelCanvas &cell);
void paintShop(PixelCanvas &cell);
void paintTemple(PixelCanvas &cell);
void paintApartment(PixelCanvas &cell);
void paintOffice(PixelCanvas &cell);
void paintWarehouse(PixelCanvas &cell);
void paintMage(PixelCanvas &cell);
void paintDwelling(PixelCanvas &cell);
void paintResidence(PixelCanvas &cell);

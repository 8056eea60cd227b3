/*
 * Fixed colours for painting the icons, all compile-time constants: single colours, and Shades
 * sets of four tones for one material. Painters pick a tone by its role, as the road icon uses
 * paving.light for its kerbs, so changing a value here recolours every icon that uses it.
 */
#pragma once

#include <QColor>

// The colours of the map icons. Light falls from the top left: `light` faces the sun, `dark`
// is an edge in shadow.
struct Shades {
    // In every set below the tones run from lightest to darkest in the order light, main, shaded,
    // dark.
    QRgb light;
    QRgb main;
    QRgb shaded;
    QRgb dark;
};

namespace colours {
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);
// The same grey as paving.main, while roadGround matches paving.dark.
constexpr QRgb street = qRgb(192, 192, 192);
constexpr QRgb roadGround = qRgb(128, 128, 128);
constexpr QRgb door = qRgb(64, 40, 24);

constexpr Shades paving{qRgb(216, 216, 216), qRgb(192, 192, 192), qRgb(172, 172, 172),
                        qRgb(128, 128, 128)};
constexpr Shades slate{qRgb(200, 200, 208), qRgb(168, 168, 176), qRgb(136, 136, 144),
                       qRgb(88, 88, 96)};
constexpr Shades purple{qRgb(208, 96, 208), qRgb(160, 32, 160), qRgb(128, 0, 128), qRgb(72, 0, 72)};
constexpr Shades red{qRgb(255, 96, 80), qRgb(224, 32, 24), qRgb(176, 16, 16), qRgb(112, 0, 0)};
constexpr Shades paleYellow{qRgb(255, 255, 224), qRgb(248, 240, 176), qRgb(216, 204, 136),
                            qRgb(152, 140, 80)};
constexpr Shades orange{qRgb(255, 176, 80), qRgb(248, 136, 24), qRgb(208, 104, 8),
                        qRgb(136, 64, 0)};
constexpr Shades yellow{qRgb(255, 255, 128), qRgb(255, 232, 0), qRgb(208, 184, 0),
                        qRgb(144, 120, 0)};
constexpr Shades olive{qRgb(168, 168, 48), qRgb(128, 128, 0), qRgb(104, 104, 0), qRgb(72, 72, 0)};
constexpr Shades blue{qRgb(96, 128, 255), qRgb(0, 48, 232), qRgb(0, 24, 168), qRgb(0, 0, 96)};
constexpr Shades cyan{qRgb(128, 255, 255), qRgb(0, 216, 216), qRgb(0, 168, 176), qRgb(0, 96, 104)};
constexpr Shades green{qRgb(128, 255, 96), qRgb(0, 232, 0), qRgb(0, 184, 0), qRgb(0, 120, 0)};
} // namespace colours

#pragma once

#include <QImage>
#include <array>
#include <cstdint>

// The 16 map icons, cut from the 128 x 128 sheet: cell k is in row k / 4, column k % 4.
class IconSheet {
public:
    IconSheet();
    // The 32 x 32 picture of icon `code`; throws street::Failure(InvalidPicture) outside 0..15.
    const QImage &icon(std::int16_t code) const;

private:
    std::array<QImage, 16> m_icons;
};

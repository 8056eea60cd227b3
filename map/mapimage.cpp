#include "mapimage.h"

#include "street/model.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>

namespace {

// An RGB32 picture whose memory is mapped in one step. The map is filled and drawn over whole at
// once, and taking its 160-odd pages of fresh memory one fault at a time costs more than the
// drawing: about 15 microseconds a page in a virtual machine.
QImage PrefaultedPicture(int width, int height)
{
    struct Mapping {
        void *memory;
        std::size_t size;
    };
    const qsizetype bytesPerLine = qsizetype(width) * qsizetype(sizeof(QRgb));
    const auto size = static_cast<std::size_t>(bytesPerLine * height);
    void *memory = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return QImage(width, height, QImage::Format_RGB32);
    return QImage(
        static_cast<uchar *>(memory), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void *info) {
            const auto *mapping = static_cast<Mapping *>(info);
            munmap(mapping->memory, mapping->size);
            delete mapping;
        },
        new Mapping{memory, size});
}

} // namespace

MapImage::MapImage() : m_image(PrefaultedPicture(kWidth, kHeight))
{
    m_image.fill(QColor(0xC0, 0xC0, 0xC0));
    for (auto &column : m_shownIcons)
        column.fill(kNoIcon);
}

void MapImage::drawCell(int column, int row, std::int16_t iconCode)
{
    const QImage &icon = m_sheet.icon(iconCode); // RGB32, as the picture
    // A plain copy of the icon's pixels, row by row, cut at the picture's edge.
    const int left = column * street::kCellSize;
    const int top = row * street::kCellSize;
    const int width = std::min(street::kCellSize, kWidth - left);
    const int height = std::min(street::kCellSize, kHeight - top);
    if (column < 0 || row < 0 || width <= 0 || height <= 0)
        return;
    const qsizetype fromStride = icon.bytesPerLine();
    const qsizetype toStride = m_image.bytesPerLine();
    const qsizetype offset = top * toStride + left * qsizetype(sizeof(QRgb));
    const auto lineBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // A cell that already shows the icon is left as it is: the map is drawn twice for every
    // street, and drawing the same pixels again would copy a picture shared with the clipboard.
    std::int16_t &shown =
        m_shownIcons[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    if (shown == iconCode)
        return;
    shown = iconCode;
    const uchar *from = icon.constBits();
    uchar *to = m_image.bits() + offset; // detached once a cell at most
    for (int y = 0; y < height; ++y, from += fromStride, to += toStride)
        std::memcpy(to, from, lineBytes);
}

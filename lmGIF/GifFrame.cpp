/*
 * Converts a 0x00BBGGRR colour to 0xFFRRGGBB and paints a frame's indexed pixels through its
 * palette into a 32-bit buffer, clipped to the buffer's width and height.
 */
#include "lmGIF/GifFrame.h"

#include <algorithm>

namespace lmgif {

namespace {

// Swaps red and blue and sets full alpha: 0x00336699 gives 0xFF996633.
uint32_t toRgb32(uint32_t colorref) {
    const uint32_t red = colorref & 0xFF;
    const uint32_t green = (colorref >> 8) & 0xFF;
    const uint32_t blue = (colorref >> 16) & 0xFF;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

} // namespace

void GifFrame::paint(const lmGIF_DC &dc, uint32_t colorref, bool seeThrough) {
    const uint32_t colour = toRgb32(colorref);
    if (hasTransparency()) palette[transparentIndex()] = colour;

    // The frame's origin is unsigned, so clipping is needed only at the right and bottom; with
    // left 90, width 20 and dc.width 100, x runs from 90 to 99.
    const int x0 = std::min<int>(left, dc.width);
    const int x1 = std::min<int>(left + width, dc.width);
    const int y0 = std::min<int>(top, dc.height);
    const int y1 = std::min<int>(top + height, dc.height);
    for (int y = y0; y < y1; ++y) {
        const uint8_t *src = pixels + size_t(y - top) * width + (x0 - left);
        uint32_t *dst = reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(dc.bits) +
                                                     ptrdiff_t(y) * dc.stride);
        if (seeThrough) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t c = palette[*src++];
                // Colours are compared, not indices, so any palette entry equal to the replacement
                // colour is skipped as well.
                if (c != colour) dst[x] = c;
            }
        } else {
            for (int x = x0; x < x1; ++x)
                dst[x] = palette[*src++];
        }
    }
}

} // namespace lmgif

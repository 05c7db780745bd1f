#pragma once

#include "lmGIF/lmGIF.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lmgif {

// One decoded image of a file: its rectangle, the graphic-control data that preceded it,
// its colour table ready to paint, and its pixels as colour indices, rows top-down.
struct GifFrame {
    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    // Packed flags, delay low, delay high, transparent index; all zero when none preceded.
    uint8_t control[4] = {};
    // Entries the file gave the image; indices beyond it paint black.
    int colourCount = 0;
    uint32_t palette[256] = {}; // 0xFFRRGGBB
    // The pixels point into the storage, which also holds the decoder's scratch around them.
    std::unique_ptr<uint8_t[]> storage;
    const uint8_t *pixels = nullptr;

    bool hasTransparency() const { return control[0] & 1; }
    uint8_t transparentIndex() const { return control[3]; }
    uint16_t delay() const { return uint16_t(control[1] | control[2] << 8); }
    int disposal() const { return (control[0] >> 2) & 7; }

    // Paints at (left, top) clipped to the buffer. The colour replaces the transparent entry
    // of the table for good; when see-through, pixels of that colour leave the target as is.
    void paint(const lmGIF_DC &dc, uint32_t colorref, bool seeThrough);
};

} // namespace lmgif

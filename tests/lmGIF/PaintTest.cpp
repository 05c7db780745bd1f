/*
 * Paints a loaded frame into caller-owned 32-bit pixel buffers and checks placement, clipping,
 * transparency and out-of-table indices. Expected pixels are 0xAARRGGBB with full alpha, built
 * with rgb32. The transparent colour handed to paint is in 0x00BBGGRR form, built with colorref.
 * load writes and reads a 4x3 frame with a local table and a transparent index. Its table repeats
 * one colour, so see-through mode can be seen to match by colour rather than by index.
 */
#include "GifBytes.h"
#include "ReaderHandle.h"
#include "ScratchDir.h"
#include "TestGifs.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The target fill is opaque, so untouched pixels can be told from painted ones.
constexpr uint32_t kBackground = 0xFF0A0B0C;

uint32_t rgb32(uint32_t rgb) {
    // Turns 0xRRGGBB into the painted form, with full alpha on top.
    return 0xFF000000u | rgb;
}

uint32_t colorref(uint32_t rgb) {
    // Swaps red and blue: 0xCAFE00 becomes 0x00FECA.
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
}

struct PaintTest : ::testing::Test {
    ScratchDir dir;
    ReaderHandle reader;

    // A 4x3 frame at (left, top) whose pixels cycle through colours 0..3, with index 2
    // see-through; table entry 3 holds the same colour as entry 1.
    void load(uint16_t left, uint16_t top) {
        GifBytes::Image image = plainImage(4, 3);
        image.left = left;
        image.top = top;
        image.localTable = {0x112233, 0x445566, 0x778899, 0x445566};
        GifBytes gif(8, 8, GifBytes::table(4));
        // Flags 1 mark index 2 transparent; the delay is 0.
        gif.control(1, 0, 2).image(image).trailer();
        ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
    }

    // Mirrors the local table, for building expectations.
    static uint32_t tableColour(int index) {
        static const uint32_t table[] = {0x112233, 0x445566, 0x778899, 0x445566};
        return table[index];
    }
};

} // namespace

TEST_F(PaintTest, OpaquePaintsTheFrameAtItsPlaceWithTheGivenColourForTransparent) {
    load(2, 1);
    auto target = ReaderHandle::target(8, 6, kBackground);
    ASSERT_EQ(reader.paint(target, 0, colorref(0xCAFE00), false), 1);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The frame covers x 2..5 and y 1..3, and index is the frame pixel's position mod 4.
            // For example, (4, 2) is pixel 6, which gives index 2, the transparent one.
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
            const int index = ((y - 1) * 4 + (x - 2)) % 4;
            const uint32_t expected =
                !inside ? kBackground : rgb32(index == 2 ? 0xCAFE00 : tableColour(index));
            EXPECT_EQ(target.at(x, y), expected) << x << "," << y;
        }
    }
    // The given colour stays in the frame's table.
    EXPECT_EQ(reader.paletteEntry(0, 2), 0xCAFE00);
}

TEST_F(PaintTest, SeeThroughKeepsTheTargetWhereverTheColourIs) {
    load(0, 0);
    auto target = ReaderHandle::target(4, 3, kBackground);
    // Painting with the colour of entries 1 and 3 makes both see-through, and index 2
    // (the transparent one, now that colour too).
    ASSERT_EQ(reader.paint(target, 0, colorref(0x445566), true), 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int index = (y * 4 + x) % 4;
            EXPECT_EQ(target.at(x, y), index == 0 ? rgb32(0x112233) : kBackground) << x << "," << y;
        }
    }

    // With a colour no entry has, only the transparent index is see-through.
    target = ReaderHandle::target(4, 3, kBackground);
    ASSERT_EQ(reader.paint(target, 0, colorref(0x000001), true), 1);
    // Row 0 holds indices 0 to 3 in order, so only x = 2 keeps the fill.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.at(x, 0), x == 2 ? kBackground : rgb32(tableColour(x)));
}

TEST_F(PaintTest, ClipsToTheTarget) {
    // The frame at (5, 4) covers x 5..8 and y 4..6, but the 7x5 target stops at x 6 and y 4.
    load(5, 4);
    for (bool seeThrough : {false, true}) {
        auto target = ReaderHandle::target(7, 5, kBackground);
        // Pixels 0 and 1 are not transparent, so both modes paint the same there.
        ASSERT_EQ(reader.paint(target, 0, colorref(0xCAFE00), seeThrough), 1);
        // Only (5..6, 4) is inside: frame pixels 0 and 1 of row 0.
        EXPECT_EQ(target.at(5, 4), rgb32(tableColour(0)));
        EXPECT_EQ(target.at(6, 4), rgb32(tableColour(1)));
        for (size_t i = 0; i < target.pixels.size(); ++i) {
            const size_t x = i % target.stride(), y = i / target.stride();
            if (!(y == 4 && (x == 5 || x == 6))) {
                EXPECT_EQ(target.pixels[i], kBackground) << x << "," << y;
            }
        }
    }

    // A frame wholly outside paints nothing and still succeeds.
    auto small = ReaderHandle::target(3, 3, kBackground);
    EXPECT_EQ(reader.paint(small, 0, 0, false), 1);
    EXPECT_EQ(small.pixels, std::vector<uint32_t>(small.pixels.size(), kBackground));
}

TEST_F(PaintTest, IndicesBeyondTheTablePaintBlack) {
    GifBytes::Image image = plainImage(4, 1); // indices 0..3
    // A two-entry global table, so indices 2 and 3 have no entry.
    GifBytes gif(4, 1, GifBytes::table(2));
    gif.image(image).trailer();
    ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
    auto target = ReaderHandle::target(4, 1, kBackground);
    ASSERT_EQ(reader.paint(target, 0, 0, false), 1);
    EXPECT_EQ(target.at(1, 0), rgb32(GifBytes::colourAt(1)));
    EXPECT_EQ(target.at(2, 0), 0xFF000000u);
    EXPECT_EQ(target.at(3, 0), 0xFF000000u);
}

TEST_F(PaintTest, RefusesBadTargetsAndFrames) {
    load(0, 0);
    // The buffer stays all zero only if every refused call below writes nothing.
    uint32_t pixels[16] = {};
    // Each entry differs in one way from the accepted {pixels, 4, 4, 16} below. The ways are a
    // null buffer, a last field of 12, a negative width or height, or a 2x2 size with 10.
    const lmGIF_DC bad[] = {
        {nullptr, 4, 4, 16}, {pixels, 4, 4, 12}, {pixels, -1, 4, 16},
        {pixels, 4, -1, 16}, {pixels, 2, 2, 10},
    };
    for (lmGIF_DC dc : bad)
        EXPECT_EQ(GetFrame(reader.get(), &dc, 0, 0, 0), 0) << dc.width << "x" << dc.height;
    EXPECT_EQ(GetFrame(reader.get(), nullptr, 0, 0, 0), 0);

    lmGIF_DC dc{pixels, 4, 4, 16};
    // load gives one frame, so 1 and -1 are both out of range.
    EXPECT_EQ(GetFrame(reader.get(), &dc, 1, 0, 0), 0);
    EXPECT_EQ(GetFrame(reader.get(), &dc, -1, 0, 0), 0);
    EXPECT_EQ(std::count(std::begin(pixels), std::end(pixels), 0u), 16);
}

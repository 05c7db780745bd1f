/*
 * Decodes small GIFs built byte by byte and checks each frame's pixels, placement, timing and
 * palette as the reader reports them. Each test builds a file with GifBytes, writes it through the
 * fixture's scratch directory and loads it into the one reader. It then queries the reader through
 * ReaderHandle or the C entry points. The indices helper turns a painted frame back into colour
 * indices by matching each pixel against GifBytes::colourAt, so most checks compare plain index
 * lists. Tests that loop over cases reuse the same reader and rely on each read replacing what the
 * last one loaded.
 */
#include "GifBytes.h"
#include "ReaderHandle.h"
#include "ScratchDir.h"
#include "TestGifs.h"

#include <gtest/gtest.h>

namespace {

struct FrameTest : ::testing::Test {
    ScratchDir dir;
    ReaderHandle reader;

    // The colour index of each pixel of the frame, read back through an opaque paint
    // onto a target as large as the frame's right and bottom edges.
    std::vector<int> indices(int frame, int colours) {
        const ReaderHandle::Info info = reader.info(frame);
        // The target starts at the origin, so the frame lands at its own offset and the loops
        // below walk exactly its rectangle; an opaque paint overwrites the 0 fill there.
        auto target = ReaderHandle::target(info.left + info.width, info.top + info.height, 0);
        EXPECT_EQ(reader.paint(target, frame, 0, false), 1);
        std::vector<int> found;
        for (int y = info.top; y < info.top + info.height; ++y) {
            for (int x = info.left; x < info.left + info.width; ++x) {
                int index = -1;
                // Every index is tried and the last match wins. colourAt gives a distinct green
                // for each index from 0 to 255, so at most one matches, and -1 stays for a pixel
                // no entry explains.
                for (int i = 0; i < colours; ++i) {
                    if ((target.at(x, y) & 0xFFFFFF) == GifBytes::colourAt(i)) index = i;
                }
                // Indices are collected row by row, so frame pixel (x, y) ends up at (y - top) *
                // width + (x - left).
                found.push_back(index);
            }
        }
        return found;
    }
};

} // namespace

TEST_F(FrameTest, InterlacedRowsLandInFourPasses) {
    // Decoded row r is filled with colour r.
    std::vector<uint8_t> pixels;
    // Ten rows of three pixels give 30 values, all below the 16-entry table used below.
    for (uint8_t row = 0; row < 10; ++row)
        pixels.insert(pixels.end(), 3, row);
    GifBytes::Image image;
    image.width = 3;
    image.height = 10;
    image.interlaced = true;
    image.minCodeSize = 4;
    // With code size 4 the clear code is 16 and codes are 5 bits wide, so plainCodes puts a clear
    // after every 14 pixels.
    image.codes = plainCodes(pixels, 4);
    // No trailer is written; the end of the data ends the file.
    ASSERT_TRUE(reader.read(dir.file(GifBytes(3, 10, GifBytes::table(16)).image(image).bytes())));

    // Decoded rows 0..9 belong at image rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const int decodedRowAt[10] = {0, 5, 3, 6, 2, 7, 4, 8, 1, 9};
    const std::vector<int> found = indices(0, 16);
    // Each row's three pixels must all carry the colour of the decoded row that belongs there.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(found[size_t(y) * 3 + x], decodedRowAt[y]) << "row " << y;
    }
}

TEST_F(FrameTest, EveryCodeSizeDecodes) {
    // Code sizes 2 to 8 are the range the reader accepts; ReadTest refuses 1, 9 and 12.
    for (int minCodeSize = 2; minCodeSize <= 8; ++minCodeSize) {
        SCOPED_TRACE(minCodeSize);
        // Expected indices cycle through 1 << minCodeSize colours, e.g. 4 at size 2. The global
        // table has 256 entries, so every such index maps to a colour indices() can recognise.
        const int colours = 1 << minCodeSize;
        GifBytes gif(13, 7, GifBytes::table(256));
        gif.image(plainImage(13, 7, minCodeSize)).trailer();
        // The same reader is reloaded on each pass, each read replacing the previous file.
        ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
        const std::vector<uint8_t> expected = cyclingPixels(13, 7, colours);
        EXPECT_EQ(indices(0, 256), std::vector<int>(expected.begin(), expected.end()));
    }
}

TEST_F(FrameTest, DataShortOrLongStillFillsTheFrameExactly) {
    const std::vector<uint8_t> half = cyclingPixels(6, 2, 4);  // 12 of 24 pixels
    const std::vector<uint8_t> twice = cyclingPixels(6, 8, 4); // 48 of 24 pixels
    // Both frames are 6x4 = 24 pixels; only their code streams differ.
    GifBytes::Image shortImage = plainImage(6, 4);
    // At code size 2 the clear code is 4 and codes are 3 bits wide, so plainCodes inserts a clear
    // every 2 pixels.
    shortImage.codes = plainCodes(half, 2);
    GifBytes::Image longImage = plainImage(6, 4);
    longImage.codes = plainCodes(twice, 2);
    GifBytes gif(6, 4, GifBytes::table(4));
    gif.image(shortImage).image(longImage).trailer();
    ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
    // A first frame whose data runs short does not stop the reader from going on to the second
    // image.
    ASSERT_EQ(FrameCount(reader.get()), 2);

    std::vector<int> expectShort(half.begin(), half.end());
    // Pixels the data never reached read as index 0: the 12 decoded values, then 12 zeros.
    expectShort.resize(24, 0);
    EXPECT_EQ(indices(0, 4), expectShort);
    // Data beyond the frame is dropped, so only the first 24 of the 48 values appear.
    EXPECT_EQ(indices(1, 4), std::vector<int>(twice.begin(), twice.begin() + 24));
}

TEST_F(FrameTest, CodeRepeatingItsOwnStart) {
    // Root 1, then code 6 ("1 1") and code 7 ("1 1 1") each named before they are known.
    CodeStream codes;
    // After clear (4) and root 1, the next free code is 6. Code 6 is that very code, so it stands
    // for the previous string plus its own first value, "1 1". Code 7 is then again the next free
    // one, giving "1 1 1". The table reaching 8 widens codes to 4 bits for root 2 and the end code
    // 5, which makes seven pixels in all.
    codes.put(4, 3).put(1, 3).put(6, 3).put(7, 3).put(2, 4).put(5, 4);
    GifBytes::Image image = plainImage(7, 1);
    image.codes = codes.bytes();
    ASSERT_TRUE(reader.read(dir.file(GifBytes(7, 1, GifBytes::table(4)).image(image).bytes())));
    EXPECT_EQ(indices(0, 4), (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(FrameTest, InfoComesFromDescriptorAndControlData) {
    GifBytes::Image moved = plainImage(5, 2);
    moved.left = 7;
    moved.top = 3;
    GifBytes gif(20, 10, GifBytes::table(4));
    // Flags 3 << 2 | 1 put disposal 3 in bits 2 to 4 and set bit 0, which makes the given index 2
    // transparent; the delay is 25.
    gif.control(3 << 2 | 1, 25, 2).image(moved).image(plainImage(4, 3)).trailer();
    ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
    EXPECT_EQ(GetLogicalScreenWidth(reader.get()), 20);
    EXPECT_EQ(GetLogicalScreenHeight(reader.get()), 10);

    const ReaderHandle::Info first = reader.info(0);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.left, 7);
    EXPECT_EQ(first.top, 3);
    EXPECT_EQ(first.width, 5);
    EXPECT_EQ(first.height, 2);
    // The file has two frames, yet a nonzero delay is reported as written.
    EXPECT_EQ(first.delay, 25);
    EXPECT_EQ(first.transparent, 2);
    EXPECT_EQ(first.disposal, 3);

    // Control data belongs to the one image after it.
    const ReaderHandle::Info second = reader.info(1);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.transparent, LMGIF_NO_TRANSPARENCY);
    EXPECT_EQ(second.disposal, 0);

    // Only frames 0 and 1 exist, so both neighbours outside that range fail.
    EXPECT_FALSE(reader.info(2).ok);
    EXPECT_FALSE(reader.info(-1).ok);
    // Null out pointers are accepted for a frame that exists, and the call still reports success.
    EXPECT_EQ(GetFrameInfo(reader.get(), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr),
              1);
}

// The file's sizes, positions and delays are unsigned 16-bit fields; values past 32767
// must come out as they stand, not as negative numbers.
TEST_F(FrameTest, SizesPositionsAndDelaysAbove32767StayPositive) {
    const struct {
        uint16_t screenWidth, screenHeight;
        uint16_t left, top, width, height;
        uint16_t delay;
    } cases[] = {
        {40000, 3, 39000, 1, 1000, 2, 40000},
        {32768, 65535, 0, 65533, 2, 2, 32768},
        {65535, 65535, 65534, 65534, 1, 1, 65535},
        {32767, 32767, 32766, 32766, 1, 1, 32767},
    };
    // Each case has a size, position or delay past 32767, except the last, which sits just at it.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        GifBytes::Image image = plainImage(c.width, c.height);
        image.left = c.left;
        image.top = c.top;
        GifBytes gif(c.screenWidth, c.screenHeight, GifBytes::table(4));
        gif.control(1, c.delay, 3).image(image).trailer();
        ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
        EXPECT_EQ(GetLogicalScreenWidth(reader.get()), c.screenWidth);
        EXPECT_EQ(GetLogicalScreenHeight(reader.get()), c.screenHeight);
        const ReaderHandle::Info info = reader.info(0);
        ASSERT_TRUE(info.ok);
        EXPECT_EQ(info.left, c.left);
        EXPECT_EQ(info.top, c.top);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.delay, c.delay);
        EXPECT_EQ(info.transparent, 3);
        // Painting at such an offset clips to the target instead of wrapping round to it.
        auto target = ReaderHandle::target(8, 8, 0x123456);
        EXPECT_EQ(reader.paint(target, 0, 0, false), 1);
        for (uint32_t pixel : target.pixels)
            EXPECT_EQ(pixel, 0x123456u);
    }
}

// A zero delay, or a missing one, reads as 10 in files of two or more frames and as 0 in a file of
// one.
TEST_F(FrameTest, ZeroDelaysReadAsTenOnlyInAnimations) {
    const struct {
        std::vector<int> delays; // -1: no control data
        std::vector<int> reported;
    } cases[] = {
        {{0}, {0}},
        {{-1}, {0}},
        {{0, 0}, {10, 10}},
        {{0, 35}, {10, 35}},
        {{-1, -1, 7}, {10, 10, 7}},
    };
    for (const auto &c : cases) {
        GifBytes gif(4, 3, GifBytes::table(4));
        for (int delay : c.delays) {
            // A negative entry leaves the image without control data.
            if (delay >= 0) gif.control(0, uint16_t(delay), 0);
            gif.image(plainImage(4, 3));
        }
        ASSERT_TRUE(reader.read(dir.file(gif.trailer().bytes())));
        for (size_t i = 0; i < c.reported.size(); ++i)
            EXPECT_EQ(reader.info(int(i)).delay, c.reported[i]) << c.delays.size() << " frames";
    }
}

TEST_F(FrameTest, PaletteEntriesWithinTheFramesTable) {
    GifBytes::Image local = plainImage(4, 3);
    // Frame 0 brings its own four-entry table, which takes the place of the eight-entry global one
    // for that frame only.
    local.localTable = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    GifBytes gif(4, 3, GifBytes::table(8));
    gif.image(local).image(plainImage(4, 3)).trailer();
    ASSERT_TRUE(reader.read(dir.file(gif.bytes())));

    // Entries come back as 0xRRGGBB.
    EXPECT_EQ(reader.paletteEntry(0, 0), 0x102030);
    EXPECT_EQ(reader.paletteEntry(0, 3), 0xA0B0C0);
    EXPECT_EQ(reader.paletteEntry(0, 4), -1); // equal to the table size
    EXPECT_EQ(reader.paletteEntry(0, -1), -1);
    EXPECT_EQ(reader.paletteEntry(1, 7), GifBytes::colourAt(7)); // the global table
    EXPECT_EQ(reader.paletteEntry(1, 8), -1);
    // There is no frame 2.
    EXPECT_EQ(reader.paletteEntry(2, 0), -1);
}

TEST_F(FrameTest, WithoutAnyTableTheGlobalSizeGivesBlackEntries) {
    GifBytes gif(4, 3, {}, "GIF89a", 2); // no global table, size field 8 entries
    gif.image(plainImage(4, 3)).trailer();
    ASSERT_TRUE(reader.read(dir.file(gif.bytes())));
    // Entry 7, the last of the 8 the size field announces, reads as 0 (black); one past it is out
    // of range.
    EXPECT_EQ(reader.paletteEntry(0, 7), 0);
    EXPECT_EQ(reader.paletteEntry(0, 8), -1);
    auto target = ReaderHandle::target(4, 3, 0x12345678);
    // The frame has no control data, so the transparent colour handed over is not used, and the
    // pixel is opaque black over the 0x12345678 fill.
    EXPECT_EQ(reader.paint(target, 0, 0x00FFFFFF, false), 1);
    EXPECT_EQ(target.at(3, 2), 0xFF000000u);
}

// The reader against giflib, the reference decoder: files made by other tools, and files
// giflib's own encoder makes from known pixels.
#include "ReaderHandle.h"
#include "ScratchDir.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Deleter so a giflib handle is closed on every return path; the close's error code is discarded.
struct GifCloser {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};
using GiflibFile = std::unique_ptr<GifFileType, GifCloser>;

// Opens and reads the whole file with giflib. Any failure gives an empty pointer, and a handle
// already opened is closed by GiflibFile.
GiflibFile slurp(const std::string &path) {
    int error = 0;
    GiflibFile gif(DGifOpenFileName(path.c_str(), &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) return nullptr;
    return gif;
}

// Paints every frame opaque and compares it, pixel by pixel and entry by entry, with what
// giflib decoded; the transparent index must come out as the colour handed over.
void expectSameAsGiflib(const std::string &path) {
    SCOPED_TRACE(path);
    GiflibFile ref = slurp(path);
    ASSERT_TRUE(ref) << "giflib cannot read it";
    ReaderHandle reader;
    ASSERT_TRUE(reader.read(path));
    // Frame counts must agree before the frames are compared one by one.
    ASSERT_EQ(FrameCount(reader.get()), ref->ImageCount);
    EXPECT_EQ(GetLogicalScreenWidth(reader.get()), ref->SWidth);
    EXPECT_EQ(GetLogicalScreenHeight(reader.get()), ref->SHeight);

    // Transparent colour passed to paint as 0x00BBGGRR. With red EF, green CD and blue AB, it must
    // come out in the target as opaque 0xFFEFCDAB.
    const uint32_t marker = 0x00ABCDEF; // COLORREF
    const uint32_t markerRgb32 = 0xFFEFCDAB;
    for (int i = 0; i < ref->ImageCount; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const SavedImage &image = ref->SavedImages[i];
        const GifImageDesc &desc = image.ImageDesc;
        GraphicsControlBlock control{};
        // Preset so that a frame without control data compares as having no transparent index.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(ref.get(), i, &control);

        const ReaderHandle::Info info = reader.info(i);
        ASSERT_TRUE(info.ok);
        EXPECT_EQ(info.left, desc.Left);
        EXPECT_EQ(info.top, desc.Top);
        ASSERT_EQ(info.width, desc.Width);
        ASSERT_EQ(info.height, desc.Height);
        // The reader's own no-transparency value is mapped to giflib's before comparing.
        EXPECT_EQ(info.transparent == LMGIF_NO_TRANSPARENCY ? NO_TRANSPARENT_COLOR
                                                            : int(info.transparent),
                  control.TransparentColor);
        EXPECT_EQ(info.disposal, control.DisposalMode);
        // giflib reports the stored delay, while the reader reads 0 as 10 in files of more than
        // one frame.
        const int delay = control.DelayTime == 0 && ref->ImageCount > 1 ? 10 : control.DelayTime;
        EXPECT_EQ(info.delay, delay);

        // A frame's local table takes precedence over the global one.
        const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : ref->SColorMap;
        ASSERT_NE(map, nullptr);
        for (int c = 0; c < map->ColorCount; ++c) {
            const GifColorType &rgb = map->Colors[c];
            EXPECT_EQ(reader.paletteEntry(i, c), rgb.Red << 16 | rgb.Green << 8 | rgb.Blue);
        }
        // One past the last entry must be out of range.
        EXPECT_EQ(reader.paletteEntry(i, map->ColorCount), -1);

        // The target is as large as the frame's right and bottom edges, so the whole frame lands
        // inside it.
        auto target = ReaderHandle::target(desc.Left + desc.Width, desc.Top + desc.Height, 0);
        ASSERT_EQ(reader.paint(target, i, marker, false), 1);
        int differences = 0;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                // RasterBits holds the frame row by row, width entries per row.
                const int index = image.RasterBits[size_t(y) * desc.Width + x];
                ASSERT_LT(index, map->ColorCount);
                const GifColorType &rgb = map->Colors[index];
                const uint32_t expected =
                    index == control.TransparentColor
                        ? markerRgb32
                        : 0xFF000000u | rgb.Red << 16 | rgb.Green << 8 | rgb.Blue;
                // Mismatches are counted rather than asserted one by one, so a bad frame yields
                // one failure instead of thousands.
                differences += target.at(desc.Left + x, desc.Top + y) != expected;
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

// Pixels of one kind, each drawn from `colours` colours.
std::vector<GifPixelType> pixelsFor(const std::string &kind, int width, int height, int colours) {
    // Seeded from the size and colour count, so each combination gets the same pixels on every
    // run.
    std::mt19937 random(uint32_t(width * 7919 + height * 31 + colours));
    std::vector<GifPixelType> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int value;
            if (kind == "noise")
                value = int(random() % colours);
            else if (kind == "flat") // long runs: the longest table strings
                value = (x / 97 + y / 61) % colours;
            else // gradient with a little noise, like a dithered photograph
                value = ((x + y) * colours / (width + height) + int(random() % 3)) % colours;
            pixels[size_t(y) * width + x] = GifPixelType(value);
        }
    }
    return pixels;
}

// giflib's encoder writes one image of these pixels to path.
void encodeWithGiflib(const std::string &path, int width, int height, int bits, bool interlaced,
                      const std::vector<GifPixelType> &pixels) {
    int error = 0;
    // The false argument lets giflib overwrite a file already at path, which the caller reuses for
    // every case.
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &error);
    ASSERT_NE(gif, nullptr);
    // A map of 2^bits entries, each colour derived from its index c.
    ColorMapObject *map = GifMakeMapObject(1 << bits, nullptr);
    for (int c = 0; c < (1 << bits); ++c)
        map->Colors[c] = {GifByteType(c * 5), GifByteType(255 - c), GifByteType(c * 3 + 7)};
    // Screen and image both cover the whole width and height at (0, 0); the image has no local
    // table.
    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr) == GIF_OK;
    if (interlaced) { // giflib writes lines in the order given: hand them over pass by pass
        // Interlace passes start at rows 0, 4, 2 and 1 and step by 8, 8, 4 and 2. A height of 3
        // gives row 0, then row 2, then row 1, with the second pass empty.
        static const int first[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4 && ok; ++pass) {
            for (int y = first[pass]; y < height && ok; y += step[pass])
                ok = EGifPutLine(gif, const_cast<GifPixelType *>(&pixels[size_t(y) * width]),
                                 width) == GIF_OK;
        }
    } else {
        for (int y = 0; y < height && ok; ++y)
            ok = EGifPutLine(gif, const_cast<GifPixelType *>(&pixels[size_t(y) * width]), width) ==
                 GIF_OK;
    }
    GifFreeMapObject(map);
    // The file is closed even after a failed write, before the result is asserted.
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    ASSERT_TRUE(ok);
}

} // namespace

TEST(GiflibTest, FilesMadeByOtherToolsDecodeAlike) {
    // Every sample file under LMGIF_TEST_DATA must match giflib frame by frame.
    for (const char *name : {"im-animated.gif", "im-bilevel.gif", "im-interlaced.gif",
                             "im-transparent.gif", "pil-animated.gif", "pil-interlaced.gif"})
        expectSameAsGiflib(std::string(LMGIF_TEST_DATA) + "/" + name);
}

TEST(GiflibTest, EncodedPixelsComeBackForEveryCodeSize) {
    ScratchDir dir;
    // 1x1 is the smallest image, and 1000x3 has fewer rows than the first interlace step.
    const struct { int width, height; } sizes[] = {{301, 207}, {1, 1}, {1000, 3}};
    // Every bit depth from 1 to 8, three kinds of pixels, three sizes and both line orders give
    // 144 files, written to one path in turn.
    for (int bits = 1; bits <= 8; ++bits) {
        for (const char *kind : {"noise", "flat", "photo"}) {
            for (const auto &size : sizes) {
                for (bool interlaced : {false, true}) {
                    SCOPED_TRACE(std::string(kind) + " bits " + std::to_string(bits) + " " +
                                 std::to_string(size.width) + "x" + std::to_string(size.height) +
                                 (interlaced ? " interlaced" : ""));
                    const std::vector<GifPixelType> pixels =
                        pixelsFor(kind, size.width, size.height, 1 << bits);
                    const std::string path = dir.path("encoded.gif");
                    encodeWithGiflib(path, size.width, size.height, bits, interlaced, pixels);
                    // giflib must first read back its own pixels, so a later mismatch points at
                    // the reader rather than the encoder.
                    GiflibFile ref = slurp(path);
                    ASSERT_TRUE(ref);
                    ASSERT_EQ(
                        std::vector<GifPixelType>(ref->SavedImages[0].RasterBits,
                                                  ref->SavedImages[0].RasterBits + pixels.size()),
                        pixels);
                    expectSameAsGiflib(path);
                }
            }
        }
    }
}

// GIF decoding speed in decoded pixels per second: lmGIF's ReadGIFFile against giflib's
// DGifSlurp, on pictures this program writes with giflib's encoder first.
#include "lmGIF/lmGIF.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One benchmark picture: the file and the pixel count used for the rate.
struct Picture {
    std::string path;
    int64_t pixels = 0; // decoded pixels of all frames
};

// Smooth colour fields with hard-edged shapes and a light dither: LZW strings of the
// lengths ordinary pictures give, neither all noise nor all flat.
uint8_t pixelAt(int x, int y, int frame) {
    // The colour field drifts with the frame number, so each frame of the animation differs from
    // the one before.
    const double t = frame * 0.15;
    double v = 128 + 60 * std::sin(x * 0.013 + t) + 50 * std::cos(y * 0.021 - t * 0.7) +
               15 * std::sin((x + y) * 0.05);
    // C++ % keeps the sign, so cx and cy repeat in -179..179 and -149..149, and the discs form a
    // grid of tiles.
    const int cx = (x - 200 - frame * 3) % 180, cy = (y - 140) % 150;
    // A disc of radius 50 (2500 = 50²) is flat. For example, at frame 0, x=200 and y=140 give
    // cx=cy=0 and v=20.
    if (cx * cx + cy * cy < 2500) v = 20 + (frame % 7) * 3;
    // One pixel in four, where (x^y)&3 is 0, is raised by 1 to break up long runs.
    const int dither = ((x ^ y) & 3) == 0 ? 1 : 0;
    // The sum is clamped to 0..255 to fit the palette.
    return uint8_t(std::clamp(int(v) + dither, 0, 255));
}

void writeGif(const std::string &path, int width, int height, int frames, bool interlaced) {
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        // A benchmark cannot run without its pictures, so the program stops.
        std::exit(1);
    }
    ColorMapObject *map = GifMakeMapObject(256, nullptr);
    for (int c = 0; c < 256; ++c)
        map->Colors[c] = {GifByteType(c), GifByteType((c * 3) & 0xFF), GifByteType(255 - c)};
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    std::vector<GifPixelType> row(static_cast<size_t>(width));
    for (int f = 0; f < frames; ++f) {
        // Only animations get a graphics control block, with a delay of 4 hundredths of a second
        // per frame.
        if (frames > 1) {
            GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 4, NO_TRANSPARENT_COLOR};
            GifByteType bytes[4];
            EGifGCBToExtension(&control, bytes);
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, bytes);
        }
        EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
        // The GIF interlace passes write rows 0,8,16…, then 4,12…, then 2,6…, then 1,3,5…, in the
        // order EGifPutLine must receive them.
        static const int first[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
            for (int y = interlaced ? first[pass] : 0; y < height;
                 y += interlaced ? step[pass] : 1) {
                for (int x = 0; x < width; ++x)
                    row[size_t(x)] = pixelAt(x, y, f);
                EGifPutLine(gif, row.data(), width);
            }
        }
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        std::fprintf(stderr, "cannot finish %s\n", path.c_str());
        std::exit(1);
    }
}

// A folder for the pictures, removed when the program ends.
class PictureFolder {
public:
    PictureFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bench-gif-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the string in place with a unique name and creates the
        // folder.
        if (!mkdtemp(pattern.data())) {
            std::perror("bench-gif folder");
            std::exit(1);
        }
        m_path = pattern;
    }
    // Every picture is removed together with the folder.
    ~PictureFolder() { std::filesystem::remove_all(m_path); }
    std::string file(const char *name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// The three pictures, written once.
const std::vector<Picture> &pictures() {
    // The folder is a function-local static, so it lasts until the program exits, and its
    // destructor then removes the pictures.
    static const PictureFolder folder;
    // The pictures are written on the first call only; later benchmarks reuse the same files.
    static const std::vector<Picture> made = [] {
        std::vector<Picture> list = {{folder.file("still.gif"), 1000 * 1000},
                                     {folder.file("interlaced.gif"), 1000 * 1000},
                                     {folder.file("animation.gif"), 200 * 480 * 300}};
        writeGif(list[0].path, 1000, 1000, 1, false);
        writeGif(list[1].path, 1000, 1000, 1, true);
        writeGif(list[2].path, 480, 300, 200, false);
        return list;
    }();
    return made;
}

void report(benchmark::State &state, const Picture &picture) {
    // Items are iterations times pixels, so the reported rate is decoded pixels per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * picture.pixels);
    // The file size is reported beside the rate to show how well each picture compressed.
    state.counters["file_kB"] = double(std::filesystem::file_size(picture.path)) / 1024;
}

void lmGIF_Read(benchmark::State &state) {
    const Picture &picture = pictures()[size_t(state.range(0))];
    void *reader = RegisterGIFClass(nullptr);
    for (auto _ : state) {
        // Any result other than 1 is treated as a failed read.
        if (ReadGIFFile(reader, picture.path.c_str()) != 1)
            state.SkipWithError("lmGIF cannot read the picture");
        // The frame count is used so the read cannot be optimised away.
        benchmark::DoNotOptimize(FrameCount(reader));
    }
    UnRegisterGIFClass(reader);
    report(state, picture);
}

void giflib_DGifSlurp(benchmark::State &state) {
    const Picture &picture = pictures()[size_t(state.range(0))];
    for (auto _ : state) {
        int error = 0;
        GifFileType *gif = DGifOpenFileName(picture.path.c_str(), &error);
        // A failed open or slurp marks the run as failed, but the loop still closes the file.
        if (!gif || DGifSlurp(gif) != GIF_OK) state.SkipWithError("giflib cannot read the picture");
        benchmark::DoNotOptimize(gif ? gif->ImageCount : 0);
        DGifCloseFile(gif, &error);
    }
    report(state, picture);
}

// Argument: 0 the 1-megapixel still, 1 the same interlaced, 2 the 200-frame 480x300 animation.
// Wall-clock time, as both read the file as part of the work.
BENCHMARK(lmGIF_Read)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same three pictures are used, so the two readers can be compared line by line.
BENCHMARK(giflib_DGifSlurp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// BENCHMARK_MAIN supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();

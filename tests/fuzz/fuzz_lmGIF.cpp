// Feeds arbitrary bytes to the GIF reader through its C interface: the bytes become an
// in-memory file that ReadGIFFile opens by path, then every frame is queried and painted,
// opaque and see-through, onto a small target.
#include "lmGIF/lmGIF.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int g_file = -1;
std::string g_path;
void *g_reader = nullptr;
uint32_t g_pixels[48 * 40];

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // A low ceiling keeps each run quick and puts the ceiling itself under test.
    setenv("QUILLO_GIF_MAX_BYTES", "16777216", 1);
    g_file = memfd_create("fuzz.gif", 0);
    g_reader = RegisterGIFClass(nullptr);
    if (g_file < 0 || !g_reader) {
        std::perror("fuzz_lmGIF setup");
        std::abort();
    }
    g_path = "/proc/self/fd/" + std::to_string(g_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (ftruncate(g_file, 0) != 0 || pwrite(g_file, data, size, 0) != ssize_t(size)) std::abort();
    // One reader for all inputs: what a read leaves behind must not upset the next one.
    if (ReadGIFFile(g_reader, g_path.c_str()) != 1) {
        if (FrameCount(g_reader) != 0) // a failed read leaves the reader empty
            std::abort();
        return 0;
    }
    lmGIF_DC dc{g_pixels, 48, 40, 48 * 4};
    const int16_t frames = FrameCount(g_reader);
    for (int16_t frame = 0; frame < frames; ++frame) {
        uint16_t left, top, width, height, delay, transparent, disposal;
        if (GetFrameInfo(g_reader, frame, &left, &top, &width, &height, &delay, &transparent,
                         &disposal) != 1)
            std::abort();
        uint8_t red, green, blue, flag;
        for (int16_t index : {int16_t(0), int16_t(transparent), int16_t(255), int16_t(256)})
            GetFramePalette(g_reader, frame, index, &red, &green, &blue, &flag);
        if (GetFrame(g_reader, &dc, frame, 0x00FF00FF, frame & 1) != 1) std::abort();
    }
    return 0;
}

// The exported C interface: each call checks that its handle is a reader this library made
// and has not yet destroyed, then hands over to that reader.
#include "lmGIF/lmGIF.h"

#include "lmGIF/CGIF.h"

#include <mutex>
#include <new>
#include <unordered_set>

using lmgif::CGIF;
using lmgif::GifFrame;

namespace {

// Guards the live-handle set; every lookup, insert and erase takes it, so threads registering and
// destroying readers don't race on the set.
std::mutex g_liveLock;

// Never destroyed, so handles stay checkable while other static objects go away at exit.
std::unordered_set<const void *> &liveReaders() {
    static auto *readers = new std::unordered_set<const void *>;
    return *readers;
}

// Yields the reader only while its handle is in the live set, so a null, foreign or already
// destroyed handle gives null and is never dereferenced.
CGIF *reader(void *handle) {
    std::lock_guard<std::mutex> lock(g_liveLock);
    return liveReaders().count(handle) ? static_cast<CGIF *>(handle) : nullptr;
}

// Forgets the handle; true when it was live.
bool retire(void *handle) {
    std::lock_guard<std::mutex> lock(g_liveLock);
    return liveReaders().erase(handle) != 0;
}

GifFrame *frameOf(void *handle, int16_t frame) {
    CGIF *gif = reader(handle);
    return gif ? gif->frame(frame) : nullptr;
}

// Each row must hold width 32-bit pixels: stride a multiple of 4 and at least 4 × width bytes,
// compared in 64 bits, so width 100 needs a stride of at least 400.
bool usable(const lmGIF_DC *dc) {
    return dc && dc->bits && dc->width >= 0 && dc->height >= 0 && dc->stride % 4 == 0 &&
           int64_t(dc->stride) >= int64_t(dc->width) * 4;
}

// Writes only through non-null pointers, so callers may pass null for any value they don't need.
template <typename T> void put(T *out, T value) {
    if (out) *out = value;
}

} // namespace

extern "C" {

void *RegisterGIFClass(void *old_handle) {
    // The old reader is deleted only when retire found it live, so an unknown or already destroyed
    // handle is never freed twice.
    if (old_handle && retire(old_handle)) delete static_cast<CGIF *>(old_handle);
    CGIF *gif = new (std::nothrow) CGIF;
    if (!gif) return nullptr;
    // Inserting may throw on allocation; the new reader is then deleted and null returned, so no
    // exception leaves this extern "C" function.
    try {
        std::lock_guard<std::mutex> lock(g_liveLock);
        liveReaders().insert(gif);
    } catch (const std::exception &) {
        delete gif;
        return nullptr;
    }
    return gif;
}

int32_t UnRegisterGIFClass(void *handle) {
    // Retiring before deleting means a second call with the same handle finds it gone and returns
    // 0.
    if (!handle || !retire(handle)) return 0;
    delete static_cast<CGIF *>(handle);
    return 1;
}

int32_t ReadGIFFile(void *handle, const char *path) {
    CGIF *gif = reader(handle);
    return gif && gif->read(path) ? 1 : 0;
}

int16_t FrameCount(void *handle) {
    CGIF *gif = reader(handle);
    return gif ? int16_t(gif->frameCount()) : 0;
}

uint16_t GetLogicalScreenWidth(void *handle) {
    CGIF *gif = reader(handle);
    return gif ? gif->screenWidth() : 0;
}

uint16_t GetLogicalScreenHeight(void *handle) {
    CGIF *gif = reader(handle);
    return gif ? gif->screenHeight() : 0;
}

int32_t GetFrameInfo(void *handle, int16_t frame, uint16_t *left, uint16_t *top, uint16_t *width,
                     uint16_t *height, uint16_t *delay, uint16_t *transparent, uint16_t *disposal) {
    CGIF *gif = reader(handle);
    // The reader is kept as well as the frame because the reported delay comes from the reader,
    // not from the frame's raw field.
    const GifFrame *f = gif ? gif->frame(frame) : nullptr;
    if (!f) return 0;
    put(left, f->left);
    put(top, f->top);
    put(width, f->width);
    put(height, f->height);
    put(delay, gif->reportedDelay(*f));
    // A frame without transparency reports 0xFFFF, which no 8-bit index can equal.
    put(transparent,
        uint16_t(f->hasTransparency() ? f->transparentIndex() : LMGIF_NO_TRANSPARENCY));
    put(disposal, uint16_t(f->disposal()));
    return 1;
}

int32_t GetFramePalette(void *handle, int16_t frame, int16_t index, uint8_t *red, uint8_t *green,
                        uint8_t *blue, uint8_t *flag) {
    const GifFrame *f = frameOf(handle, frame);
    // Indices at or beyond colourCount fail though the palette has 256 slots; a colour 0xFF102030
    // splits into red 0x10, green 0x20, blue 0x30.
    if (!f || index < 0 || index >= f->colourCount) return 0;
    const uint32_t colour = f->palette[index];
    put(red, uint8_t(colour >> 16));
    put(green, uint8_t(colour >> 8));
    put(blue, uint8_t(colour));
    put(flag, uint8_t(1));
    return 1;
}

int32_t GetFrame(void *handle, lmGIF_DC *dc, int16_t frame, uint32_t colorref,
                 int32_t transparent) {
    GifFrame *f = frameOf(handle, frame);
    // The buffer is checked before painting because paint writes through bits at stride steps and
    // relies on width and height for clipping.
    if (!f || !usable(dc)) return 0;
    f->paint(*dc, colorref, transparent != 0);
    return 1;
}

} // extern "C"

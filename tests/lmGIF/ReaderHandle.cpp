/*
 * Wraps the reader's C calls for frame info, palette entries and painting into small C++ results.
 * paint draws into a Target made by target(), whose padded rows show any write past the width.
 */
#include "ReaderHandle.h"

ReaderHandle::Info ReaderHandle::info(int frame) const {
    Info info;
    // ok is true only when GetFrameInfo answers exactly 1. The other fields start at Info's zero
    // defaults.
    info.ok = GetFrameInfo(m_handle, int16_t(frame), &info.left, &info.top, &info.width,
                           &info.height, &info.delay, &info.transparent, &info.disposal) == 1;
    return info;
}

int64_t ReaderHandle::paletteEntry(int frame, int index) const {
    uint8_t red = 0, green = 0, blue = 0, flag = 0;
    // An answer other than 1, or a flag other than 1, gives -1, which no 24-bit colour can equal.
    if (GetFramePalette(m_handle, int16_t(frame), int16_t(index), &red, &green, &blue, &flag) !=
            1 ||
        flag != 1)
        return -1;
    // Example: red 0x12, green 0x34 and blue 0x56 pack to 0x123456.
    return int64_t(red) << 16 | green << 8 | blue;
}

ReaderHandle::Target ReaderHandle::target(int width, int height, uint32_t background) {
    Target target{width, height, {}};
    // stride() is width + 3, so a 4x3 target holds 21 pixels, all of them set to background,
    // padding included.
    target.pixels.assign(size_t(target.stride()) * height, background);
    return target;
}

int32_t ReaderHandle::paint(Target &target, int frame, uint32_t colorref, bool seeThrough) const {
    lmGIF_DC dc = target.dc();
    // The dc passes its pitch in bytes (stride * 4), and GetFrame's answer comes back unchanged.
    return GetFrame(m_handle, &dc, int16_t(frame), colorref, seeThrough ? 1 : 0);
}

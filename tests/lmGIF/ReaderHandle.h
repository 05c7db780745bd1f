#pragma once

#include "lmGIF/lmGIF.h"

#include <cstdint>
#include <string>
#include <vector>

// One reader handle for the length of a test, used through the C interface only.
class ReaderHandle {
public:
    ReaderHandle() : m_handle(RegisterGIFClass(nullptr)) {}
    ~ReaderHandle() { UnRegisterGIFClass(m_handle); }
    ReaderHandle(const ReaderHandle &) = delete;
    ReaderHandle &operator=(const ReaderHandle &) = delete;

    void *get() const { return m_handle; }
    bool read(const std::string &path) { return ReadGIFFile(m_handle, path.c_str()) == 1; }

    struct Info {
        bool ok = false;
        uint16_t left = 0, top = 0, width = 0, height = 0, delay = 0, transparent = 0, disposal = 0;
    };
    Info info(int frame) const;

    // 0xRRGGBB of a palette entry, or -1 when the call fails.
    int64_t paletteEntry(int frame, int index) const;

    // A target of width x height pixels (rows padded by 3 pixels that must stay untouched),
    // filled with `background`.
    struct Target {
        int width;
        int height;
        std::vector<uint32_t> pixels;
        int stride() const { return width + 3; }
        uint32_t at(int x, int y) const { return pixels[size_t(y) * stride() + x]; }
        lmGIF_DC dc() { return {pixels.data(), width, height, int32_t(stride() * 4)}; }
    };
    static Target target(int width, int height, uint32_t background);

    int32_t paint(Target &target, int frame, uint32_t colorref, bool seeThrough) const;

private:
    void *m_handle;
};

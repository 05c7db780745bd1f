#pragma once

#include "lmGIF/GifFrame.h"
#include "lmGIF/LzwDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lmgif {

class ByteCursor;

// The reader behind one handle: reads a whole GIF file and decodes every image at once.
class CGIF {
public:
    static constexpr uint64_t kDefaultMaxBytes = uint64_t(512) << 20;
    // Frame numbers travel as 16-bit values; images past this many are not read.
    static constexpr int kMaxFrames = 32767;

    // Replaces the content with the file's; false leaves the reader empty.
    bool read(const char *path);
    void clear();

    int frameCount() const { return int(m_frames.size()); }
    uint16_t screenWidth() const { return m_screenWidth; }
    uint16_t screenHeight() const { return m_screenHeight; }
    // Null for an index out of range.
    GifFrame *frame(int index);
    // The frame's delay, with a zero delay read as 10 when the file animates.
    uint16_t reportedDelay(const GifFrame &frame) const;

private:
    bool readFile(const char *path, std::vector<uint8_t> &data);
    bool parse(const std::vector<uint8_t> &data);
    bool readImage(ByteCursor &in, const uint8_t *pendingControl);
    bool gatherSubBlocks(ByteCursor &in, std::vector<uint8_t> *into);
    bool charge(uint64_t bytes);

    uint16_t m_screenWidth = 0;
    uint16_t m_screenHeight = 0;
    std::vector<GifFrame> m_frames;

    // Working state of one read.
    uint64_t m_budget = 0;
    int m_globalCount = 0;
    uint32_t m_globalPalette[256] = {};
    std::vector<uint8_t> m_codes;
    std::vector<uint8_t> m_interlaced;
    LzwDecoder m_lzw;
};

} // namespace lmgif

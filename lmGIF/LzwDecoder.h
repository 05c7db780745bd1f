#pragma once

#include <cstddef>
#include <cstdint>

namespace lmgif {

// GIF's variable-width LZW. Every table string is a stretch of earlier output (the previous
// code's string plus the first byte after it), so the table only keeps where that stretch
// starts and how long it is, and each code costs one short forward copy instead of a walk
// through a prefix chain pixel by pixel. The single-byte root strings live in a prefix
// before the output, so roots take the same path.
class LzwDecoder {
public:
    // Zero bytes the caller appends after the code data, so that reading a code may load a
    // whole word.
    static constexpr size_t kInputPadding = 8;
    // Bytes before and after the output that the decoder uses as scratch: the caller's
    // buffer runs from out - kOutputPrefix to out + outSize + kOutputSlack.
    static constexpr size_t kOutputPrefix = 256;
    static constexpr size_t kOutputSlack = 8;

    LzwDecoder();

    // Decodes into exactly outSize bytes: output beyond that is dropped, and pixels the data
    // does not reach are 0. Fails for a minimum code size outside 2..8, a code beyond the
    // next free one, or a code other than clear or end once the table is full.
    bool decode(const uint8_t *data, size_t size, int minCodeSize, uint8_t *out, size_t outSize);

private:
    static constexpr unsigned kMaxCodes = 4096;
    // Where a code's string starts (counted from the start of the prefix) and its length;
    // length 0 for every code that is not in the table. All zero between decodes.
    struct Entry {
        uint32_t start;
        uint32_t length;
    };
    Entry m_table[kMaxCodes];
};

} // namespace lmgif

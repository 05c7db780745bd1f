#include "lmGIF/LzwDecoder.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lmgif {

namespace {

// Forward copy in 8-byte steps. Each step loads before it stores, so it is exact while the
// source runs at least 8 bytes behind; closer overlaps (a code repeating its own start) are
// short and go byte by byte. May write up to 7 bytes past dst + len.
inline void copyString(uint8_t *base, size_t dst, size_t src, size_t len) {
    uint8_t *d = base + dst;
    const uint8_t *s = base + src;
    if (dst - src >= 8) {
        for (size_t i = 0; i < len; i += 8) {
            uint64_t v;
            std::memcpy(&v, s + i, 8);
            std::memcpy(d + i, &v, 8);
        }
    } else {
        for (size_t i = 0; i < len; ++i)
            d[i] = s[i];
    }
}

} // namespace

LzwDecoder::LzwDecoder() {
    std::fill(std::begin(m_table), std::end(m_table), Entry{0, 0});
}

bool LzwDecoder::decode(const uint8_t *data, size_t size, int minCodeSize, uint8_t *out,
                        size_t outSize) {
    if (minCodeSize < 2 || minCodeSize > 8) return false;
    if (outSize == 0) return true; // nothing the data could add
    uint8_t *const base = out - kOutputPrefix;
    const uint32_t clear = 1u << minCodeSize;
    const uint32_t end = clear + 1;
    const uint32_t firstWidth = minCodeSize + 1;
    const size_t limit = kOutputPrefix + outSize;
    const uint64_t totalBits = uint64_t(size) * 8;
    for (uint32_t code = 0; code < clear; ++code)
        base[code] = uint8_t(code);

    uint64_t bitPos = 0;
    uint32_t width = firstWidth;
    uint32_t mask = (1u << width) - 1;
    const auto readCode = [&](uint32_t &code) {
        if (bitPos + width > totalBits) return false;
        uint64_t word;
        std::memcpy(&word, data + (bitPos >> 3), 8);
        code = uint32_t(word >> (bitPos & 7)) & mask;
        bitPos += width;
        return true;
    };

    uint32_t next = end + 1;
    size_t pos = kOutputPrefix;
    size_t prevStart = 0;
    size_t prevLength = 0;
    bool ok = true;
    // Starts the table afresh: only roots are known, and the first code must be one of them
    // as there is no string before it. False when the data ends here.
    const auto restart = [&]() {
        std::fill(m_table, m_table + next, Entry{0, 0});
        for (uint32_t code = 0; code < clear; ++code)
            m_table[code] = {code, 1};
        next = end + 1;
        width = firstWidth;
        mask = (1u << width) - 1;
        uint32_t code;
        do {
            if (!readCode(code)) return false;
        } while (code == clear);
        if (code >= clear) {
            ok = code == end;
            return false;
        }
        base[pos] = uint8_t(code);
        prevStart = pos++;
        prevLength = 1;
        return true;
    };

    bool more = restart();
    uint32_t code;
    while (more && pos < limit && readCode(code)) {
        const Entry entry = m_table[code];
        size_t src = entry.start;
        size_t len = entry.length;
        if (len == 0) {
            if (code == next) { // previous string plus its own first byte
                src = prevStart;
                len = prevLength + 1;
            } else if (code == clear) {
                more = restart();
                continue;
            } else {
                ok = code == end; // else beyond the table, or the table is full
                break;
            }
        }
        if (len > limit - pos) { // the image is full: keep what fits and stop
            for (size_t i = 0; pos < limit; ++i)
                base[pos++] = base[src + i];
            break;
        }
        copyString(base, pos, src, len);

        m_table[next] = {uint32_t(prevStart), uint32_t(prevLength + 1)};
        if (++next == (1u << width)) {
            if (width < 12) {
                ++width;
                mask = (1u << width) - 1;
            } else { // full: from now on every code but clear and end takes the slow path
                std::fill(m_table, m_table + next, Entry{0, 0});
            }
        }
        prevStart = pos;
        prevLength = len;
        pos += len;
    }
    std::fill(m_table, m_table + next, Entry{0, 0});
    if (pos < limit) std::memset(base + pos, 0, limit - pos);
    return ok;
}

} // namespace lmgif

/*
 * Writes GIF files field by field into one growing byte vector, so tests can assemble valid or
 * deliberately damaged files. The constructor writes the signature, the screen descriptor and the
 * global table. control, extension, image, raw and trailer then append blocks in the order called
 * and return the builder for chaining. Numbers are stored low byte first, and colours as three
 * bytes: red, green, blue. CodeStream packs LZW codes least significant bit first, and plainCodes
 * uses it to make image data of root codes and clear codes only.
 */
#include "GifBytes.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Finds the smallest size field whose table, 2 << bits entries, holds count colours. For example,
// 4 entries give 1, 8 give 2, 256 give 7, and 1 or 2 give 0.
int bitsFor(size_t count) {
    int bits = 0;
    while ((size_t(2) << bits) < count)
        ++bits;
    return bits;
}

} // namespace

GifBytes::GifBytes(uint16_t width, uint16_t height, const std::vector<uint32_t> &globalTable,
                   const std::string &signature, int tableBits) {
    m_bytes.assign(signature.begin(), signature.end());
    word(width);
    word(height);
    // The size field is written even when the flag says there is no global table, which lets tests
    // declare a table size with no entries behind it.
    const int bits = globalTable.empty() ? tableBits : bitsFor(globalTable.size());
    m_bytes.push_back(uint8_t((globalTable.empty() ? 0 : 0x80) | bits));
    // Background colour index and aspect ratio, both 0.
    m_bytes.push_back(0);
    m_bytes.push_back(0);
    table(globalTable);
}

GifBytes &GifBytes::control(uint8_t flags, uint16_t delay, uint8_t transparentIndex) {
    // Graphic control extension: one 4-byte sub-block holding the flags, the delay low byte then
    // high byte, and the transparent index.
    return extension(0xF9, {{flags, uint8_t(delay), uint8_t(delay >> 8), transparentIndex}});
}

GifBytes &GifBytes::extension(uint8_t label, const std::vector<std::vector<uint8_t>> &subBlocks) {
    // Extension introducer and label come first, then each sub-block prefixed by its length, then
    // a zero-length block to close.
    m_bytes.push_back('!');
    m_bytes.push_back(label);
    for (const auto &block : subBlocks) {
        m_bytes.push_back(uint8_t(block.size()));
        m_bytes.insert(m_bytes.end(), block.begin(), block.end());
    }
    m_bytes.push_back(0);
    return *this;
}

GifBytes &GifBytes::image(const Image &image) {
    m_bytes.push_back(',');
    word(image.left);
    word(image.top);
    word(image.width);
    word(image.height);
    // 0x40 marks interlace and 0x80 a local table, whose size field shares the low bits.
    uint8_t flags = image.interlaced ? 0x40 : 0;
    if (!image.localTable.empty()) flags |= 0x80 | bitsFor(image.localTable.size());
    m_bytes.push_back(flags);
    table(image.localTable);
    m_bytes.push_back(uint8_t(image.minCodeSize));
    // Code data goes out in sub-blocks of at most 255 bytes, followed by the zero terminator. For
    // example, 600 bytes go out as 255, 255 and 90; empty code data gives the terminator alone.
    for (size_t at = 0; at < image.codes.size(); at += 255) {
        const size_t length = std::min<size_t>(255, image.codes.size() - at);
        m_bytes.push_back(uint8_t(length));
        m_bytes.insert(m_bytes.end(), image.codes.begin() + at, image.codes.begin() + at + length);
    }
    m_bytes.push_back(0);
    return *this;
}

GifBytes &GifBytes::raw(const std::vector<uint8_t> &bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint8_t> GifBytes::cut(size_t count) const {
    // A count past the end returns every byte.
    return {m_bytes.begin(), m_bytes.begin() + std::min(count, m_bytes.size())};
}

std::vector<uint32_t> GifBytes::table(int count) {
    std::vector<uint32_t> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(colourAt(i));
    return colours;
}

uint32_t GifBytes::colourAt(int index) {
    // Red, green and blue come from separate formulas, each wrapped to a byte. Green is 255 -
    // index, so indices 0 to 255 all give different colours.
    return uint32_t((index * 37 + 11) & 0xFF) << 16 | uint32_t((255 - index) & 0xFF) << 8 |
           uint32_t((index * 101 + 3) & 0xFF);
}

void GifBytes::table(const std::vector<uint32_t> &colours) {
    for (uint32_t colour : colours) {
        m_bytes.push_back(uint8_t(colour >> 16));
        m_bytes.push_back(uint8_t(colour >> 8));
        m_bytes.push_back(uint8_t(colour));
    }
}

void GifBytes::word(uint16_t value) {
    m_bytes.push_back(uint8_t(value));
    m_bytes.push_back(uint8_t(value >> 8));
}

CodeStream &CodeStream::put(unsigned code, unsigned width) {
    // m_bits counts every bit written so far. A fresh zero byte starts at each multiple of 8, and
    // bit i of the code goes to the next free bit; e.g. put(4, 3) then put(1, 3) give the single
    // byte 0x0C.
    for (unsigned i = 0; i < width; ++i, ++m_bits) {
        if (m_bits % 8 == 0) m_bytes.push_back(0);
        if (code >> i & 1) m_bytes.back() |= uint8_t(1u << (m_bits % 8));
    }
    return *this;
}

std::vector<uint8_t> CodeStream::bytes() const {
    return m_bytes;
}

std::vector<uint8_t> plainCodes(const std::vector<uint8_t> &pixels, int minCodeSize) {
    // The clear code is 2^minCodeSize and the end code is the one after it.
    const unsigned clear = 1u << minCodeSize;
    const unsigned width = minCodeSize + 1;
    // The decoder adds an entry for every code after the first; the width grows when the
    // next free code reaches 2^width, so clear just before that.
    const size_t run = (1u << width) - (clear + 2);
    CodeStream codes;
    codes.put(clear, width);
    // At code size 2 (clear 4, width 3, run 2) the stream is clear, p0, p1, clear, p2, p3 and so
    // on; code size 8 gives a run of 254.
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i > 0 && i % run == 0) codes.put(clear, width);
        codes.put(pixels[i], width);
    }
    // End code; empty pixels give just a clear and an end.
    codes.put(clear + 1, width);
    return codes.bytes();
}

void writeFile(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    // ASSERT_TRUE in a void function fails the test and returns.
    ASSERT_TRUE(out.good()) << path;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds GIF files byte by byte, so tests can state exactly what a file holds, damage
// included.
class GifBytes {
public:
    struct Image {
        uint16_t left = 0;
        uint16_t top = 0;
        uint16_t width = 0;
        uint16_t height = 0;
        bool interlaced = false;
        std::vector<uint32_t> localTable; // 0xRRGGBB; a power of two from 2 to 256, or none
        int minCodeSize = 8;
        std::vector<uint8_t> codes; // the LZW data, split into sub-blocks when written
    };

    // Signature, then the screen descriptor and the global table (0xRRGGBB; none when
    // empty). tableBits gives the size field when there is no table.
    GifBytes(uint16_t width, uint16_t height, const std::vector<uint32_t> &globalTable,
             const std::string &signature = "GIF89a", int tableBits = 0);

    GifBytes &control(uint8_t flags, uint16_t delay, uint8_t transparentIndex);
    // An extension whose data sub-blocks are given whole.
    GifBytes &extension(uint8_t label, const std::vector<std::vector<uint8_t>> &subBlocks);
    GifBytes &image(const Image &image);
    GifBytes &raw(const std::vector<uint8_t> &bytes);
    GifBytes &trailer() { return raw({';'}); }

    const std::vector<uint8_t> &bytes() const { return m_bytes; }
    // The first `count` bytes, for files cut short.
    std::vector<uint8_t> cut(size_t count) const;

    // A table of `count` distinct colours, entry i being colourAt(i).
    static std::vector<uint32_t> table(int count);
    static uint32_t colourAt(int index);

private:
    void table(const std::vector<uint32_t> &colours);
    void word(uint16_t value);

    std::vector<uint8_t> m_bytes;
};

// Packs LZW codes the way GIF stores them, least significant bit first.
class CodeStream {
public:
    CodeStream &put(unsigned code, unsigned width);
    std::vector<uint8_t> bytes() const;

private:
    std::vector<uint8_t> m_bytes;
    unsigned m_bits = 0;
};

// Valid LZW data for `pixels` that keeps the first code width throughout: every pixel is a
// root code, and a clear code comes before the table would grow the width.
std::vector<uint8_t> plainCodes(const std::vector<uint8_t> &pixels, int minCodeSize);

// Writes bytes to a file; the test fails if it cannot.
void writeFile(const std::string &path, const std::vector<uint8_t> &bytes);

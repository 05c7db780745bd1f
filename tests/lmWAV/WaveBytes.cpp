/*
 * Writes integers little-endian and four-character ids into byte vectors to assemble RIFF files,
 * format and vore chunk bodies and repeatable pseudo-random samples. It also reads values and
 * files back for the tests to inspect. riff() lays chunks out in the order given, so callers can
 * put them in any order or leave them out.
 */
#include "WaveBytes.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace wave_bytes {
namespace {
// Low byte first: 0x1234 becomes 0x34, 0x12.
void put16(Bytes &out, uint16_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void put32(Bytes &out, uint32_t value) {
    put16(out, uint16_t(value));
    put16(out, uint16_t(value >> 16));
}
// Copies the characters as given, with no length check; ids must have four characters for the
// chunk offsets to hold.
void putId(Bytes &out, const std::string &id) {
    out.insert(out.end(), id.begin(), id.end());
}
} // namespace

Bytes riff(const std::string &form, const std::vector<Chunk> &chunks) {
    // The body is built first because the RIFF size counts it (form, every chunk and every pad
    // byte) but not "RIFF" and the size field themselves.
    Bytes body;
    putId(body, form);
    for (const Chunk &chunk : chunks) {
        putId(body, chunk.id);
        put32(body, uint32_t(chunk.body.size()));
        body.insert(body.end(), chunk.body.begin(), chunk.body.end());
        // The size field keeps the odd length and only the layout gets the zero pad, so a 7-byte
        // body takes 8 bytes.
        if (chunk.body.size() % 2) body.push_back(0);
    }
    Bytes out;
    putId(out, "RIFF");
    put32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes format(uint16_t tag, uint16_t channels, uint16_t bits, uint32_t rate, bool withExtraSize) {
    Bytes out;
    // Bytes per frame: 1 channel of 8 bits gives 1, so the byte rate at 8000 Hz is 8000.
    const uint16_t align = uint16_t(channels * bits / 8);
    put16(out, tag);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * align);
    put16(out, align);
    put16(out, bits);
    if (withExtraSize) put16(out, 0);
    return out;
}

Bytes voreChunk(uint16_t version, uint16_t reserved) {
    Bytes out;
    put16(out, version);
    put16(out, reserved);
    put32(out, 0);
    return out;
}

Bytes wave8(const Bytes &samples) {
    return riff("WAVE", {{"fmt ", format(1, 1, 8)}, {"data", samples}});
}

// A linear congruential sequence in which each sample takes bits 16 to 23 of the state, so the
// same seed always repeats the same samples.
Bytes noise(size_t count, uint32_t seed) {
    Bytes out(count);
    for (auto &sample : out) {
        seed = seed * 1103515245u + 12345u;
        sample = uint8_t(seed >> 16);
    }
    return out;
}

uint32_t le32(const Bytes &bytes, size_t offset) {
    return uint32_t(le16(bytes, offset)) | uint32_t(le16(bytes, offset + 2)) << 16;
}

uint16_t le16(const Bytes &bytes, size_t offset) {
    return uint16_t(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

Bytes readFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string &path, const Bytes &bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

bool exists(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

} // namespace wave_bytes

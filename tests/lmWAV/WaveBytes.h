#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds RIFF files byte by byte, so tests can make exactly the damage they need.
namespace wave_bytes {

using Bytes = std::vector<uint8_t>;

struct Chunk {
    std::string id;
    Bytes body;
};

// "RIFF", size, form, then each chunk with its size and a pad byte after odd bodies.
Bytes riff(const std::string &form, const std::vector<Chunk> &chunks);
// A format chunk body: tag, channels, rate, byte rate, block align, bits (16 bytes, or 18
// with a zero extra size).
Bytes format(uint16_t tag, uint16_t channels, uint16_t bits, uint32_t rate = 8000,
             bool withExtraSize = false);
Bytes voreChunk(uint16_t version, uint16_t reserved);
// A plain 8-bit mono PCM WAVE file of these samples.
Bytes wave8(const Bytes &samples);
// Samples that differ from their neighbours, so a misplaced byte shows.
Bytes noise(size_t count, uint32_t seed = 1);

uint32_t le32(const Bytes &bytes, size_t offset);
uint16_t le16(const Bytes &bytes, size_t offset);

Bytes readFile(const std::string &path);
void writeFile(const std::string &path, const Bytes &bytes);
bool exists(const std::string &path);

} // namespace wave_bytes

/*
 * Loads a GIF87a or GIF89a file whole into memory and decodes every image into its own 8-bit pixel
 * buffer, with a palette for each frame. read() resets the reader and a byte budget, readFile()
 * reads the file, parse() walks the header, the global colour table and the stream of extension
 * and image blocks, and readImage() decodes each image with the shared LzwDecoder, deinterlacing
 * when flagged. Each file and frame buffer is charged to the budget before it is allocated, so an
 * oversized file or frame fails the read. Any failure, a caught std::exception included, leaves no
 * frames.
 */
#include "lmGIF/CGIF.h"

#include "lmGIF/ByteCursor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lmgif {

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// Reads the byte limit from the QUILLO_GIF_MAX_BYTES environment variable. The text must be all
// decimal digits and not zero; a sign, a leading blank, trailing text, an overflow (strtoull sets
// errno) or zero falls back to kDefaultMaxBytes, 512 MiB.
uint64_t maxBytesSetting() {
    const char *text = std::getenv("QUILLO_GIF_MAX_BYTES");
    if (!text || *text < '0' || *text > '9') return CGIF::kDefaultMaxBytes;
    char *rest = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &rest, 10);
    if (errno != 0 || *rest != '\0' || value == 0) return CGIF::kDefaultMaxBytes;
    return value;
}

void fillPalette(uint32_t *palette, const uint8_t *rgb, int count) {
    // Each entry is opaque ARGB: the three bytes r, g, b become 0xFFrrggbb.
    for (int i = 0; i < count; ++i, rgb += 3)
        palette[i] = kBlack | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
}

// Rows of an interlaced image arrive in four passes: every 8th row from 0, every 8th from
// 4, every 4th from 2, every 2nd from 1.
void deinterlace(const uint8_t *src, uint8_t *dst, size_t width, size_t height) {
    static const size_t first[4] = {0, 4, 2, 1};
    static const size_t step[4] = {8, 8, 4, 2};
    // For 10 rows the source order fills row 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9,
    // so each row is written once.
    for (int pass = 0; pass < 4; ++pass) {
        for (size_t row = first[pass]; row < height; row += step[pass]) {
            std::memcpy(dst + row * width, src, width);
            src += width;
        }
    }
}

} // namespace

bool CGIF::read(const char *path) {
    clear();
    // The budget is renewed for each read and covers the file bytes and every frame's pixel buffer
    // together.
    m_budget = maxBytesSetting();
    bool ok = false;
    try {
        std::vector<uint8_t> data;
        ok = path && readFile(path, data) && parse(data);
    } catch (const std::exception &) { // out of memory: refuse the file like any other
        ok = false;
    }
    // Assigning fresh vectors frees the working buffers' memory, not just their contents, whether
    // or not the read succeeded.
    m_codes = std::vector<uint8_t>();
    m_interlaced = std::vector<uint8_t>();
    if (!ok) clear();
    return ok;
}

void CGIF::clear() {
    m_frames = std::vector<GifFrame>();
    m_screenWidth = 0;
    m_screenHeight = 0;
}

GifFrame *CGIF::frame(int index) {
    if (index < 0 || index >= frameCount()) return nullptr;
    return &m_frames[size_t(index)];
}

uint16_t CGIF::reportedDelay(const GifFrame &frame) const {
    const uint16_t delay = frame.delay();
    // A zero delay becomes 10 only in a file of two or more frames; a single frame keeps 0.
    return delay == 0 && frameCount() >= 2 ? 10 : delay;
}

bool CGIF::readFile(const char *path, std::vector<uint8_t> &data) {
    // Non-blocking so that a pipe or device under the name cannot hang the caller; only
    // regular files are read.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info;
    // The whole file size is charged before the buffer is made, so a file over the budget is
    // refused unread.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && charge(uint64_t(info.st_size));
    if (ok) {
        data.resize(size_t(info.st_size));
        size_t done = 0;
        while (ok && done < data.size()) {
            const ssize_t got = ::read(fd, data.data() + done, data.size() - done);
            // A read cut short by a signal (EINTR) is retried; a zero read before the end, or any
            // other error, fails the read.
            if (got > 0)
                done += size_t(got);
            else if (got == 0 || errno != EINTR)
                ok = false; // the file shrank or cannot be read
        }
    }
    ::close(fd);
    return ok;
}

bool CGIF::parse(const std::vector<uint8_t> &data) {
    ByteCursor in(data.data(), data.size());
    if (!in.has(6) ||
        (std::memcmp(in.here(), "GIF87a", 6) != 0 && std::memcmp(in.here(), "GIF89a", 6) != 0))
        return false;
    in.skip(6);

    // Logical screen descriptor: width, height and flags, then two bytes that are skipped.
    if (!in.has(7)) return false;
    m_screenWidth = in.word();
    m_screenHeight = in.word();
    const uint8_t flags = in.byte();
    in.skip(2); // background colour and aspect are not used
    // Images without a local table use this many entries, black when the file has none.
    m_globalCount = 2 << (flags & 7);
    std::fill(std::begin(m_globalPalette), std::end(m_globalPalette), kBlack);
    if (flags & 0x80) {
        if (!in.has(size_t(3) * m_globalCount)) return false;
        fillPalette(m_globalPalette, in.here(), m_globalCount);
        in.skip(size_t(3) * m_globalCount);
    }

    // Holds the last graphic control extension's four data bytes until the next image takes them.
    // It is zeroed afterwards, so a later image without its own extension gets none.
    uint8_t control[4] = {};
    while (!in.atEnd()) {
        switch (in.peek()) {
        case ';':
            return true;
        case '!': {
            if (!in.has(2)) return false;
            in.skip(1);
            // Label 0xF9 is the graphic control extension, whose data must total exactly four
            // bytes; any other extension's data is skipped.
            if (in.byte() == 0xF9) {
                std::vector<uint8_t> gathered;
                if (!gatherSubBlocks(in, &gathered) || gathered.size() != 4) return false;
                std::memcpy(control, gathered.data(), 4);
            } else if (!gatherSubBlocks(in, nullptr)) {
                return false;
            }
            break;
        }
        case ',':
            // Reaching kMaxFrames ends the parse, and the frames read so far count as success.
            if (frameCount() == kMaxFrames) return true;
            if (!readImage(in, control)) return false;
            std::memset(control, 0, sizeof control);
            break;
        default: // not a block: keep what was read so far
            return true;
        }
    }
    // Data that ends without the ';' trailer still keeps what was read.
    return true;
}

bool CGIF::readImage(ByteCursor &in, const uint8_t *pendingControl) {
    // Ten bytes: the ',' separator, then left, top, width, height and the flags.
    if (!in.has(10)) return false;
    in.skip(1);
    GifFrame frame;
    frame.left = in.word();
    frame.top = in.word();
    frame.width = in.word();
    frame.height = in.word();
    const uint8_t flags = in.byte();

    // Filled black first, so pixel indices past the table's entries read as black.
    std::fill(std::begin(frame.palette), std::end(frame.palette), kBlack);
    if (flags & 0x80) {
        frame.colourCount = 2 << (flags & 7);
        if (!in.has(size_t(3) * frame.colourCount)) return false;
        fillPalette(frame.palette, in.here(), frame.colourCount);
        in.skip(size_t(3) * frame.colourCount);
    } else {
        frame.colourCount = m_globalCount;
        std::copy(std::begin(m_globalPalette), std::end(m_globalPalette), frame.palette);
    }
    std::memcpy(frame.control, pendingControl, sizeof frame.control);

    if (!in.has(1)) return false;
    const int minCodeSize = in.byte();
    // m_codes is reused for every image; only its contents are cleared.
    m_codes.clear();
    if (!gatherSubBlocks(in, &m_codes)) return false;
    const size_t codeBytes = m_codes.size();
    // The padding bytes are zero and lie past the length passed to decode.
    m_codes.resize(codeBytes + LzwDecoder::kInputPadding, 0);

    const size_t pixelCount = size_t(frame.width) * frame.height;
    const size_t scratch = LzwDecoder::kOutputPrefix + LzwDecoder::kOutputSlack;
    // Each frame charges its pixels, the decoder's room before and after them, and the frame
    // object. For a 100 by 50 image that is 5000 bytes plus the scratch.
    if (!charge(pixelCount + scratch + sizeof(GifFrame))) return false;
    frame.storage.reset(new uint8_t[pixelCount + scratch]);
    // pixels starts kOutputPrefix bytes into storage, which leaves the decoder room before the
    // first pixel.
    uint8_t *pixels = frame.storage.get() + LzwDecoder::kOutputPrefix;
    frame.pixels = pixels;
    // Flag 0x40 marks interlaced rows: they decode into m_interlaced and are then put in display
    // order in the frame's own buffer.
    if (flags & 0x40) {
        m_interlaced.resize(pixelCount + scratch);
        uint8_t *rows = m_interlaced.data() + LzwDecoder::kOutputPrefix;
        if (!m_lzw.decode(m_codes.data(), codeBytes, minCodeSize, rows, pixelCount)) return false;
        deinterlace(rows, pixels, frame.width, frame.height);
    } else if (!m_lzw.decode(m_codes.data(), codeBytes, minCodeSize, pixels, pixelCount)) {
        return false;
    }
    m_frames.push_back(std::move(frame));
    return true;
}

bool CGIF::gatherSubBlocks(ByteCursor &in, std::vector<uint8_t> *into) {
    for (;;) {
        // Sub-blocks are a length byte followed by that many bytes, ended by a zero length: 03 a b
        // c 00 yields a b c. Missing bytes fail, and a null target just skips the data.
        if (!in.has(1)) return false;
        const size_t length = in.byte();
        if (length == 0) return true;
        if (!in.has(length)) return false;
        if (into) into->insert(into->end(), in.here(), in.here() + length);
        in.skip(length);
    }
}

bool CGIF::charge(uint64_t bytes) {
    // A refused charge leaves the budget as it was.
    if (bytes > m_budget) return false;
    m_budget -= bytes;
    return true;
}

} // namespace lmgif

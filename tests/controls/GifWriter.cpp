/*
 * Builds GIF89a byte streams. It writes the header, the screen size and a global colour table
 * padded to a power of two. Each frame then gets a block with its disposal, transparency and
 * delay, its rectangle, and its pixels as LZW sub-blocks, and a trailer closes the stream.
 * lzwCodes builds no dictionary: each pixel becomes a literal 9-bit code, with a clear code every
 * 250 pixels.
 */
#include "GifWriter.h"

#include <QFile>

namespace {

// Little-endian, keeping only the low 16 bits, so 40000 fits but 70000 would not.
void put16(QByteArray &out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Code size 9 throughout: a clear code before the table would need a tenth bit.
QByteArray lzwCodes(const QList<quint8> &pixels) {
    // 250 literals after a clear add at most 249 entries to a decoder's table, which then ends at
    // 507, below the 512 that would need a tenth bit.
    constexpr int clearCode = 256, endCode = 257, literalsPerClear = 250;
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    // Packs codes least significant bit first. For example, clear code 256 and then pixel 0 give
    // the bytes 0x00 and 0x01, with 2 bits left waiting.
    auto emitCode = [&](int code) {
        buffer |= quint32(code) << bits;
        bits += 9;
        while (bits >= 8) {
            bytes.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        if (i % literalsPerClear == 0) emitCode(clearCode);
        emitCode(pixels[i]);
    }
    emitCode(endCode);
    // At most 7 bits remain, so one byte flushes them.
    if (bits > 0) bytes.append(char(buffer & 0xFF));
    return bytes;
}

// Each chunk of up to 255 bytes follows its length byte, and a zero byte ends the list.
void putSubBlocks(QByteArray &out, const QByteArray &data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
}

} // namespace

GifFrame GifWriter::filled(const QRect &rect, quint8 index, int delay) {
    GifFrame frame;
    frame.rect = rect;
    frame.index = QList<quint8>(rect.width() * rect.height(), index);
    frame.delay = delay;
    return frame;
}

QByteArray GifWriter::encode(int screenWidth, int screenHeight, const QList<QRgb> &palette,
                             const QList<GifFrame> &frames) {
    // Starts at 1, so a palette of up to 2 colours gets 2 entries. A palette of 3 gives tableBits
    // 2 and 4 entries, and the fourth is written black.
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    QByteArray out("GIF89a");
    put16(out, screenWidth);
    put16(out, screenHeight);
    // The low three bits hold tableBits - 1, which tells a reader the table has 1 << tableBits
    // entries.
    out.append(char(0x80 | 0x70 | (tableBits - 1)));
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb color = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(color)));
        out.append(char(qGreen(color)));
        out.append(char(qBlue(color)));
    }
    for (const GifFrame &frame : frames) {
        out.append("\x21\xF9\x04", 3);
        // Disposal takes bits 2 to 4, and bit 0 says a transparent index is given; without one,
        // index 0 is written.
        out.append(char((frame.disposal & 7) << 2 | (frame.transparent >= 0 ? 1 : 0)));
        put16(out, frame.delay);
        out.append(char(frame.transparent >= 0 ? frame.transparent : 0));
        out.append('\0');
        out.append(',');
        put16(out, frame.rect.x());
        put16(out, frame.rect.y());
        put16(out, frame.rect.width());
        put16(out, frame.rect.height());
        out.append('\0');
        // A minimum code size of 8 matches the clear code 256, the end code 257 and the 9-bit
        // codes from lzwCodes.
        out.append(char(8));
        putSubBlocks(out, lzwCodes(frame.index));
    }
    out.append(';');
    return out;
}

bool GifWriter::write(const QString &path, int screenWidth, int screenHeight,
                      const QList<QRgb> &palette, const QList<GifFrame> &frames) {
    QFile file(path);
    // A short write still counts as success; only a failed open or a write returning -1 gives
    // false.
    return file.open(QIODevice::WriteOnly) &&
           file.write(encode(screenWidth, screenHeight, palette, frames)) >= 0;
}

/*
 * Encodes ARGB images as bitmap, GIF and icon or cursor files, returning each file whole as bytes.
 * Every multi-byte field goes through put16 and put32, which write little-endian. Bitmaps and
 * icons share pixelsBottomUp for their colour rows, and icons add an AND mask. A GIF is built in
 * two passes: the frames are first flattened onto the matte while colour uses are counted, then
 * one shared palette is chosen and each frame is mapped to palette indices, LZW-compressed and
 * split into sub-blocks. No state is kept between calls.
 */
#include "PictureWriters.h"

#include <QHash>

#include <algorithm>
#include <climits>

namespace picturewriters {
namespace {

// Low byte first: 0x1234 is written as 0x34 then 0x12.
void put16(QByteArray &out, quint32 value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// The low half goes first, giving four little-endian bytes.
void put32(QByteArray &out, quint32 value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Rows bottom-up, BGRA.
QByteArray pixelsBottomUp(const QImage &argb) {
    QByteArray out;
    out.reserve(argb.width() * argb.height() * 4);
    for (int y = argb.height() - 1; y >= 0; --y) {
        // A QRgb is 0xAARRGGBB, so put32 writes blue, green, red, alpha: 0xFF102030 becomes 30 20
        // 10 FF.
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            put32(out, row[x]);
    }
    return out;
}

// The 1-bit AND mask of an icon entry: set where the pixel is fully transparent.
QByteArray andMask(const QImage &argb) {
    // Mask rows are padded to whole 32-bit words: width 32 takes 4 bytes a row, width 33 takes 8.
    const int stride = ((argb.width() + 31) / 32) * 4;
    QByteArray out(stride * argb.height(), '\0');
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        // Source row y goes to row height-1-y, matching the bottom-up colour rows.
        char *dest = out.data() + (argb.height() - 1 - y) * stride;
        // Bit 7 of each byte is the leftmost pixel: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) == 0) dest[x / 8] = char(dest[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

// ---- GIF: a palette of the colours used (at most 255 plus transparency) and LZW.

constexpr int kTransparent = 0;

// Blends the pixel over the matte, adding 127 before dividing by 255 to round to nearest; alpha
// 255 keeps the pixel's colour, alpha 0 gives the matte, and the result is opaque.
QRgb onMatte(QRgb pixel, QRgb matte) {
    const int a = qAlpha(pixel);
    auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(pixel), qRed(matte)), mix(qGreen(pixel), qGreen(matte)),
                mix(qBlue(pixel), qBlue(matte)));
}

// Colours beyond what a GIF holds are merged into their nearest kept neighbour; the most
// used colours are kept.
QList<QRgb> choosePalette(const QHash<QRgb, int> &uses) {
    QList<QRgb> colors = uses.keys();
    // Most used first; equal counts fall back to the RGB value, so the order doesn't depend on
    // hash order.
    std::sort(colors.begin(), colors.end(), [&](QRgb a, QRgb b) {
        return uses.value(a) != uses.value(b) ? uses.value(a) > uses.value(b) : a < b;
    });
    // Only 255 fit because index 0 is kept for transparency; dropped colours are later mapped by
    // nearest.
    if (colors.size() > 255) colors.resize(255);
    return colors;
}

// Squared RGB distance; the strict comparison keeps the first entry on ties.
int nearest(const QList<QRgb> &colors, QRgb color) {
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < colors.size(); ++i) {
        const int dr = qRed(colors[i]) - qRed(color);
        const int dg = qGreen(colors[i]) - qGreen(color);
        const int db = qBlue(colors[i]) - qBlue(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Packs codes of varying width into bytes, least significant bit first; at most 7 bits wait over
// plus a 12-bit code, so 32 bits suffice.
class BitPacker {
public:
    void put(int code, int width) {
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish() {
        // The last partial byte keeps zeros in its unused high bits.
        if (m_count > 0) m_bytes.append(char(m_bits & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

// With minCodeSize 8, clear is 256 and end is 257, new codes start at 258 and codes start 9 bits
// wide; the table key packs a prefix code below 4096 with one byte.
QByteArray lzw(const QByteArray &indices, int minCodeSize) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    BitPacker out;
    QHash<quint32, int> table; // (prefix code << 8 | byte) -> code
    int next = end + 1;
    int width = minCodeSize + 1;
    out.put(clear, width);
    int prefix = -1;
    for (const char ch : indices) {
        const int symbol = quint8(ch);
        // The first byte only starts the current string.
        if (prefix < 0) {
            prefix = symbol;
            continue;
        }
        const quint32 key = quint32(prefix) << 8 | quint32(symbol);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = *found;
            continue;
        }
        // The string plus symbol is unknown, so the prefix's code is written and the longer string
        // gets the next code.
        out.put(prefix, width);
        if (next < 4096) {
            table.insert(key, next);
            // Width grows once the code just added equals 1 << width: at width 9, adding code 512
            // makes later codes 10 bits wide, up to 12.
            if (next == (1 << width) && width < 12) ++width;
            ++next;
        } else {
            // With all 4096 codes used, a clear code makes the reader reset too, so both restart
            // at 258 and 9 bits.
            out.put(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        prefix = symbol;
    }
    // Empty input writes only the clear and end codes.
    if (prefix >= 0) out.put(prefix, width);
    out.put(end, width);
    return out.finish();
}

// Each sub-block holds at most 255 bytes after its length byte and a zero-length block ends the
// run: 600 bytes become 255, 255 and 90.
void putBlocks(QByteArray &out, const QByteArray &data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
}

} // namespace

QByteArray bitmap(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels = pixelsBottomUp(argb);
    // The pixels follow the two headers directly, at offset 14 + 124 = 138.
    constexpr int kFileHeader = 14;
    constexpr int kInfoHeader = 124;
    QByteArray out;
    out.append("BM");
    put32(out, kFileHeader + kInfoHeader + pixels.size());
    put32(out, 0);
    put32(out, kFileHeader + kInfoHeader);
    put32(out, kInfoHeader);
    put32(out, argb.width());
    // A positive height marks rows stored bottom-up, as pixelsBottomUp writes them.
    put32(out, argb.height());
    put16(out, 1);  // planes
    put16(out, 32); // bits per pixel
    // Compression 3 takes the four channel masks below; each matches one byte of the BGRA pixels.
    put32(out, 3);  // bit fields
    put32(out, pixels.size());
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0x00FF0000);                // red
    put32(out, 0x0000FF00);                // green
    put32(out, 0x000000FF);                // blue
    put32(out, 0xFF000000);                // alpha
    out.append("BGRs", 4);                 // sRGB, stored as the header's little-endian tag
    out.append(QByteArray(36 + 12, '\0')); // end points and gamma, unused for sRGB
    put32(out, 4);                         // intent: images
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    out.append(pixels);
    return out;
}

QByteArray gif(const QList<QImage> &frames, int delay, const QColor &matte) {
    // The first frame gives the size used for the screen and every image descriptor, so the list
    // must not be empty.
    const QSize size = frames.first().size();
    QList<QImage> flat;
    QHash<QRgb, int> uses;
    for (const QImage &frame : frames) {
        QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                // Pixels under alpha 128 become 0, the transparent marker; the rest become opaque
                // with alpha 255, so none of them is 0 and the check below tells them apart.
                row[x] = qAlpha(row[x]) < 128 ? 0 : onMatte(row[x], matte.rgb());
                if (row[x]) ++uses[row[x]];
            }
        }
        flat.append(argb);
    }
    const QList<QRgb> colors = choosePalette(uses);
    // Caches each colour's palette index across all frames, so nearest runs once per distinct
    // colour.
    QHash<QRgb, int> indexOf;

    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    // Global table present, 8-bit colour resolution, size field 7: 2^(7+1) = 256 entries.
    out.append(char(0xF7)); // global table of 256 entries
    out.append('\0');
    out.append('\0');
    out.append(QByteArray(3, '\0')); // entry 0: the transparent colour
    // Entries 1 to 255 hold the palette in order, with black filling unused ones; hence the 1 +
    // below.
    for (int i = 0; i < 255; ++i) {
        const QRgb color = i < colors.size() ? colors[i] : 0;
        out.append(char(qRed(color)));
        out.append(char(qGreen(color)));
        out.append(char(qBlue(color)));
    }
    // The looping extension is written only when there is more than one frame.
    if (frames.size() > 1) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        put16(out, 0); // loop for ever
        out.append('\0');
    }
    for (const QImage &frame : flat) {
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09)); // restore to background, transparent colour given
        // GIF delays count hundredths of a second.
        put16(out, delay);
        out.append(char(kTransparent));
        out.append('\0');
        // Each frame covers the whole screen from 0,0 and uses the global table.
        out.append(',');
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append('\0');
        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if (!row[x]) {
                    indices.append(char(kTransparent));
                    continue;
                }
                auto found = indexOf.constFind(row[x]);
                if (found == indexOf.constEnd())
                    found = indexOf.insert(row[x], 1 + nearest(colors, row[x]));
                indices.append(char(*found));
            }
        }
        // Minimum code size 8, since indices use all 8 bits.
        out.append(char(8));
        putBlocks(out, lzw(indices, 8));
    }
    out.append(';');
    return out;
}

QByteArray icon(const QList<QImage> &images, bool cursor) {
    QList<QByteArray> entries;
    for (const QImage &image : images) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        QByteArray entry;
        // A 40-byte info header, uncompressed, with the size and colour fields left at zero.
        put32(entry, 40);
        put32(entry, argb.width());
        // The height counts both the colour rows and the mask rows that follow them.
        put32(entry, argb.height() * 2); // colour rows and mask rows
        put16(entry, 1);
        put16(entry, 32);
        put32(entry, 0);
        put32(entry, 0);
        put32(entry, 0);
        put32(entry, 0);
        put32(entry, 0);
        put32(entry, 0);
        entry.append(pixelsBottomUp(argb));
        entry.append(andMask(argb));
        entries.append(entry);
    }
    QByteArray out;
    put16(out, 0);
    // Type 1 is an icon, 2 a cursor.
    put16(out, cursor ? 2 : 1);
    put16(out, images.size());
    // The first entry's data follows the 6-byte header and 16 directory bytes per image.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const QSize size = images[i].size();
        // Sizes of 256 or more are written as 0.
        out.append(char(size.width() >= 256 ? 0 : size.width()));
        out.append(char(size.height() >= 256 ? 0 : size.height()));
        out.append('\0'); // colour count
        out.append('\0');
        // A cursor uses these two fields for the hot spot: a 32-unit image gets 16,16.
        put16(out, cursor ? size.width() / 2 : 1);   // planes, or the hot spot's x
        put16(out, cursor ? size.height() / 2 : 32); // bit count, or the hot spot's y
        put32(out, entries[i].size());
        put32(out, offset);
        offset += entries[i].size();
    }
    for (const QByteArray &entry : entries)
        out.append(entry);
    return out;
}

} // namespace picturewriters

/*
 * Writes ZIP archives by hand. Each member goes out as an uncompressed local header followed by
 * its data, while a matching central directory entry is built in a second buffer. After the loop,
 * the directory and the end record are appended. Each local offset and the directory offset are
 * taken from the output size at the moment of writing, which ties the three parts together.
 */
#include "ZipBytes.h"

#include <zlib.h>

namespace zip_bytes {
namespace {

void put16(QByteArray &out, unsigned value) {
    // Little-endian, as ZIP requires: 0x1234 gives 0x34 then 0x12.
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, unsigned value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

QByteArray archive(const QList<Member> &members) {
    QByteArray out, directory;
    for (const Member &member : members) {
        unsigned crc = unsigned(crc32(0, reinterpret_cast<const Bytef *>(member.data.constData()),
                                      uInt(member.data.size())));
        // Flipping the lowest bit after computing leaves both headers agreeing on a checksum that
        // does not match the data.
        if (member.wrongChecksum) crc ^= 1;
        const unsigned offset = unsigned(out.size());
        out.append("PK\3\4", 4);
        put16(out, 10);
        put16(out, 0); // flags
        put16(out, 0); // stored
        put32(out, 0); // time and date
        put32(out, crc);
        // Compressed and uncompressed sizes are equal because every member is stored.
        put32(out, unsigned(member.data.size()));
        put32(out, unsigned(member.data.size()));
        put16(out, unsigned(member.name.size()));
        put16(out, 0);
        out.append(member.name).append(member.data);

        directory.append("PK\1\2", 4);
        // With a Unix mode, the upper byte 3 marks a Unix host so readers honour the mode in the
        // external attributes. Otherwise this is a plain version 2.0 entry.
        put16(directory, member.unixMode ? (3u << 8 | 30) : 20);
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, unsigned(member.data.size()));
        put32(directory, unsigned(member.data.size()));
        put16(directory, unsigned(member.name.size()));
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        // The Unix mode sits in the upper 16 bits of the external attributes.
        put32(directory, member.unixMode << 16);
        put32(directory, offset);
        directory.append(member.name);
    }
    const unsigned directoryOffset = unsigned(out.size());
    out.append(directory);
    out.append("PK\5\6", 4);
    put16(out, 0);
    put16(out, 0);
    put16(out, unsigned(members.size()));
    put16(out, unsigned(members.size()));
    put32(out, unsigned(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

} // namespace zip_bytes

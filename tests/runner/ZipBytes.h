#pragma once

#include <QByteArray>
#include <QList>

// Builds ZIP archives byte by byte, with members no archiver would write: names that
// climb out of the folder, links, wrong checksums.
namespace zip_bytes {

struct Member {
    QByteArray name;
    QByteArray data;
    // The file type and mode as a Unix archiver stores them (0: a plain DOS entry).
    unsigned unixMode = 0;
    bool wrongChecksum = false;
};

// Stored members, a central directory and the end record.
QByteArray archive(const QList<Member> &members);

} // namespace zip_bytes

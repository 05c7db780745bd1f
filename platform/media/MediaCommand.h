#pragma once

#include <QString>
#include <QStringList>

namespace media {

// One command string taken apart: "verb target words... [wait|notify]". For "open" the
// target is the device element ("new", "waveaudio!/path", "/path") and the options after
// it are read from the right, so the element may hold blanks without quotes.
struct MediaCommand {
    QString verb;      // lower case
    QString target;    // alias, or the element of an open; surrounding quotes removed
    QString tail;      // text after the target as written, flags removed (file names)
    QStringList words; // tail split at blanks, lower case
    QString type;      // open: the word after "type", lower case
    QString alias;     // open: the word after "alias"
    bool wait = false;

    static MediaCommand parse(const QString &text);
    // The value after a keyword ("to" in "seek x to 500"); empty when missing.
    QString valueAfter(const QString &keyword) const;
    bool has(const QString &word) const { return words.contains(word); }
};

} // namespace media

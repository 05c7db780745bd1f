#pragma once

#include "util/FileText.h"

#include <map>
#include <memory>
#include <QByteArray>
#include <QFile>
#include <QString>

// The open files behind the numbered handles of cls_File. Positions are 1-based, as the
// handles' callers count them. Every failing call gives the system's reason in error.
class FileTable {
public:
    enum class Mode {
        ReadText,  // lines, UTF-8 or (for a file that is not valid UTF-8) Windows-1252
        WriteText, // lines in UTF-8 ending in LF; an existing file is replaced
        Binary     // bytes, read and write; the file is created when missing
    };

    // A new handle from 1 up, or -1.
    int open(const QString &path, Mode mode, QString &error);
    // False for a handle that is not open.
    bool close(int handle);

    // 0 with one line (its CR LF or LF removed), -2 at the end of the file, -1 on failure.
    int readLine(int handle, QString &line, QString &error);
    bool writeLine(int handle, const QString &text, QString &error);
    // From the 1-based position (the current one when position < 1), up to as many bytes
    // as the whole file holds.
    bool readBytes(int handle, qint64 position, QByteArray &bytes, QString &error);
    bool writeBytes(int handle, qint64 position, const QByteArray &bytes, QString &error);
    bool seek(int handle, qint64 position, QString &error);
    // The 1-based position of the next byte, or -1.
    qint64 position(int handle, QString &error);

private:
    struct Entry {
        std::unique_ptr<QFile> file;
        filetext::Encoding encoding = filetext::Encoding::Utf8;
    };
    QFile *find(int handle, QString &error);
    Entry *entry(int handle, QString &error);
    static bool moveTo(QFile &file, qint64 position, QString &error);

    std::map<int, Entry> m_entries;
};

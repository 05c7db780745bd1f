/*
 * Keeps the open QFiles in a map keyed by integer handle, together with the encoding detected for
 * text reads. open() chooses the QFile mode from Mode and assigns the handle. Every later call
 * looks the handle up through entry() or find(), checks that the file is open for that direction,
 * and converts between 1-based positions and QFile's 0-based ones.
 */
#include "util/FileTable.h"

namespace {

// Used in "ok || failWith(...)" chains: it records the file's error text and makes the whole
// expression false.
bool failWith(QFile &file, QString &error) {
    error = file.errorString();
    return false;
}

// These catch a handle used against its mode, such as writeLine on a ReadText handle, which QFile
// alone would only fail without a clear reason.
bool readable(const QFile &file, QString &error) {
    if (file.isReadable()) return true;
    error = QStringLiteral("The file is not open for reading");
    return false;
}

bool writable(const QFile &file, QString &error) {
    if (file.isWritable()) return true;
    error = QStringLiteral("The file is not open for writing");
    return false;
}

} // namespace

int FileTable::open(const QString &path, Mode mode, QString &error) {
    auto file = std::make_unique<QFile>(path);
    Entry entry;
    switch (mode) {
    case Mode::ReadText: {
        if (!file->open(QIODevice::ReadOnly)) {
            error = file->errorString();
            return -1;
        }
        // The whole file decides its encoding, so every line is read the same way.
        const QByteArray bytes = file->readAll();
        if (file->error() != QFileDevice::NoError) {
            error = file->errorString();
            return -1;
        }
        entry.encoding = filetext::detect(bytes);
        const bool hasMark =
            entry.encoding == filetext::Encoding::Utf8 && bytes.startsWith(filetext::byteOrderMark);
        // Starts after the 3-byte mark when one is present, so the first line read does not carry
        // it.
        if (!file->seek(hasMark ? 3 : 0)) {
            error = file->errorString();
            return -1;
        }
        break;
    }
    case Mode::WriteText:
        // Truncate empties an existing file, so writing starts from nothing.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = file->errorString();
            return -1;
        }
        break;
    case Mode::Binary:
        if (!file->open(QIODevice::ReadWrite)) {
            error = file->errorString();
            return -1;
        }
        break;
    }
    // Each new handle is one above the largest open handle. With 1, 2 and 3 open and 2 closed, the
    // next is 4; once all are closed, numbering restarts at 1.
    const int handle = m_entries.empty() ? 1 : m_entries.rbegin()->first + 1;
    entry.file = std::move(file);
    m_entries.emplace(handle, std::move(entry));
    return handle;
}

bool FileTable::close(int handle) {
    // Erasing destroys the unique_ptr, which closes the QFile with it.
    return m_entries.erase(handle) > 0;
}

FileTable::Entry *FileTable::entry(int handle, QString &error) {
    const auto found = m_entries.find(handle);
    if (found == m_entries.end()) {
        error = QStringLiteral("Bad file handle %1").arg(handle);
        return nullptr;
    }
    return &found->second;
}

QFile *FileTable::find(int handle, QString &error) {
    Entry *found = entry(handle, error);
    return found ? found->file.get() : nullptr;
}

bool FileTable::moveTo(QFile &file, qint64 position, QString &error) {
    // Position 1 is the first byte and seeks to offset 0; zero and negative positions are
    // rejected.
    if (position < 1) {
        error = QStringLiteral("Bad file position %1").arg(position);
        return false;
    }
    return file.seek(position - 1) || failWith(file, error);
}

int FileTable::readLine(int handle, QString &line, QString &error) {
    line.clear();
    Entry *found = entry(handle, error);
    if (!found) return -1;
    QFile &file = *found->file;
    if (!readable(file, error)) return -1;
    // End of file is checked before reading, so -2 stays distinct from the -1 of a failure.
    if (file.atEnd()) return -2;
    QByteArray bytes = file.readLine();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return -1;
    }
    // QFile::readLine splits only at LF, so "abc\r\n" becomes "abc" and a CR elsewhere in the line
    // is kept.
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    line = filetext::decode(bytes, found->encoding);
    return 0;
}

bool FileTable::writeLine(int handle, const QString &text, QString &error) {
    QFile *file = find(handle, error);
    if (!file || !writable(*file, error)) return false;
    // Always UTF-8 with a bare LF, whatever encoding the file held before.
    const QByteArray bytes = text.toUtf8() + '\n';
    return file->write(bytes) == bytes.size() || failWith(*file, error);
}

bool FileTable::readBytes(int handle, qint64 position, QByteArray &bytes, QString &error) {
    bytes.clear();
    QFile *file = find(handle, error);
    if (!file || !readable(*file, error)) return false;
    // A position below 1 keeps the current position. Asking for size() bytes reads everything from
    // there to the end.
    if (position > 0 && !moveTo(*file, position, error)) return false;
    bytes = file->read(file->size());
    return file->error() == QFileDevice::NoError || failWith(*file, error);
}

bool FileTable::writeBytes(int handle, qint64 position, const QByteArray &bytes, QString &error) {
    QFile *file = find(handle, error);
    if (!file || !writable(*file, error)) return false;
    if (position > 0 && !moveTo(*file, position, error)) return false;
    return file->write(bytes) == bytes.size() || failWith(*file, error);
}

bool FileTable::seek(int handle, qint64 position, QString &error) {
    QFile *file = find(handle, error);
    return file && moveTo(*file, position, error);
}

qint64 FileTable::position(int handle, QString &error) {
    QFile *file = find(handle, error);
    // QFile's offset 0 is reported as 1; an unknown handle gives -1.
    return file ? file->pos() + 1 : -1;
}

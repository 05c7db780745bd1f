#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <ostream>

// Readable failures: gtest finds this through the argument's (global) namespace.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace document_test {

// A private system temporary folder for one test, so work roots never mix.
class ScopedTempFolder {
public:
    ScopedTempFolder() : m_old(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    }
    ~ScopedTempFolder() {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    QString path() const { return m_dir.path() + '/'; }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had;
};

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry under folder (relative paths, sorted), links included.
inline QStringList tree(const QString &folder) {
    QStringList result;
    QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        result.append(info.fileName());
        if (info.isDir() && !info.isSymLink())
            for (const QString &below : tree(info.filePath()))
                result.append(info.fileName() + '/' + below);
    }
    return result;
}

// One member of an archive built for a test; unixMode 0 leaves the attributes alone.
struct Member {
    QByteArray name;
    QByteArray bytes;
    unsigned unixMode = 0;
};

// Writes an archive exactly as given, names and attributes included, as a hostile or
// foreign tool might.
inline void makeArchive(const QString &path, const QList<Member> &members) {
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Member &member : members) {
        zip_source_t *source =
            zip_source_buffer(archive, member.bytes.constData(), member.bytes.size(), 0);
        const zip_int64_t index =
            zip_file_add(archive, member.name.constData(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << member.name.constData();
        if (member.unixMode)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(member.unixMode) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Bytes that do not compress (the look of JPEG or MP3 data).
inline QByteArray noise(qsizetype size, quint32 seed = 1) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = seed;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

} // namespace document_test

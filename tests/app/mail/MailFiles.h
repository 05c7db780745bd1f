#pragma once

// Files of the mail tests: raw bytes, a voice, a picture, a temporary folder of their own.

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

inline void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A second of 8 kHz 8-bit mono silence.
inline void writeWave(const QString &path) {
    const quint32 samples = 8000;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << samples;
    bytes.append(QByteArray(int(samples), char(0x80)));
    writeAll(path, bytes);
}

inline void writePng(const QString &path) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
}

// The system temporary folder of one test, so that its work root holds only this test's
// work folders.
class ScopedTemp {
public:
    ScopedTemp() : m_old(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    }
    ~ScopedTemp() {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    // Where the recovery packages of this temporary folder go.
    QString recoveryFolder() const { return m_dir.path() + QStringLiteral("/Quillo Recovery/"); }
    QStringList workFolders() const {
        return QDir(m_dir.path() + QStringLiteral("/Quillo"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had;
};

} // namespace

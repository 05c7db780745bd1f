/*
 * Stores long texts in one append-only file per work folder and hands back addresses to find them
 * again. of_Register must come first to fix the file path. of_SetData appends the UTF-8 bytes and
 * returns "position:length". of_GetData parses that address, checks it against the file size and
 * reads the bytes back.
 */
#include "document/cls_IOExtData.h"

#include "document/Scrambler.h"
#include "util/FileText.h"

#include <QFile>

void cls_IOExtData::of_Register(const QString &workFolder) {
    QString folder = workFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    m_file = folder + FileName;
}

QString cls_IOExtData::of_SetData(const QString &text) {
    if (text.isEmpty() || m_file.isEmpty()) return {};
    QFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return {};
    const qint64 start = file.size();
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) return {};
    // A text at the start gets position 0, and one written after N bytes gets N + 1. Example:
    // after 10 bytes the address is "11:len", which of_GetData reads from offset 10.
    const qint64 position = start == 0 ? 0 : start + 1;
    return QString::number(position) + QLatin1Char(':') + QString::number(bytes.size());
}

QString cls_IOExtData::of_GetData(const QString &address) const {
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon < 0) return {};
    bool positionOk = false;
    bool lengthOk = false;
    const qint64 position = address.left(colon).trimmed().toLongLong(&positionOk);
    const qint64 length = address.mid(colon + 1).trimmed().toLongLong(&lengthOk);
    if (!positionOk || !lengthOk || position < 0 || length <= 0) return {};
    QFile file(m_file);
    // Positions 0 and 1 both map to offset 0.
    const qint64 offset = qMax<qint64>(position - 1, 0);
    // Compared without adding: an address from a damaged file may be near the number's limit.
    if (!file.open(QIODevice::ReadOnly) || offset > file.size() || length > file.size() - offset ||
        !file.seek(offset))
        return {};
    const QByteArray bytes = file.read(length);
    // A short read gives an empty text rather than a partial one.
    return bytes.size() == length ? filetext::decode(bytes) : QString();
}

int cls_IOExtData::of_DeleteFile() {
    if (m_file.isEmpty() || !QFile::exists(m_file)) return 0;
    return QFile::remove(m_file) ? 0 : -1;
}

QString cls_IOExtData::of_Encrypt(const QString &text, bool restore) {
    return restore ? Scrambler::restore(text) : Scrambler::scramble(text);
}

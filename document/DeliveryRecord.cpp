/*
 * Keeps a delivery record as an append-only text file of lines "kind text". The constructor
 * replays every complete line into the accepted set, the last error and the total. Each setter
 * updates that state in memory and then appends and syncs one line. The output file is opened on
 * the first append and stays open until remove, which also deletes the file and resets the state.
 * summary reports from a fresh read of the record.
 */
#include "document/DeliveryRecord.h"

#include <unistd.h>

namespace {

// A record longer than this is not one this program wrote for a mailing it can send.
constexpr qint64 MaxRecordBytes = 64 << 20;
// Bounds a stored total so that a damaged line cannot yield a negative or huge count; toInt gives
// 0 for text that is no number.
constexpr int MaxTotal = 10'000'000;

// Carriage returns and line feeds become spaces, so a text can never break the one-entry-per-line
// format: "a\nb" is stored and looked up as "a b".
QString oneLine(const QString &text) {
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

QString DeliveryRecord::pathFor(const QString &package) {
    return package + QStringLiteral(".delivery");
}

DeliveryRecord::DeliveryRecord(const QString &package) : m_path(pathFor(package)) {
    QFile file(m_path);
    // A missing, unreadable or oversized file leaves the record empty.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxRecordBytes) return;
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        // A line cut short by a crash in the middle of writing it says nothing.
        if (!bytes.endsWith('\n')) break;
        const QString line = QString::fromUtf8(bytes.chopped(1));
        // Everything after the first space, with the kind word dropped: for "accepted x y" the
        // text is "x y".
        const QString text = line.section(QLatin1Char(' '), 1);
        // Later lines win for the error and the total, while accepted lines accumulate; a line of
        // any other kind is skipped.
        if (line.startsWith(QLatin1String("accepted ")))
            m_accepted.insert(text);
        else if (line.startsWith(QLatin1String("error ")))
            m_lastError = text;
        else if (line.startsWith(QLatin1String("total ")))
            m_total = qBound(0, text.toInt(), MaxTotal);
    }
}

bool DeliveryRecord::accepted(const QString &recipient) const {
    return m_accepted.contains(oneLine(recipient));
}

bool DeliveryRecord::append(const QByteArray &kind, const QString &text) {
    if (!m_file.isOpen()) {
        m_file.setFileName(m_path);
        // Append mode keeps what earlier runs wrote; when opening fails the caller's change to the
        // in-memory state stays even so.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    }
    const QByteArray line = kind + ' ' + oneLine(text).toUtf8() + '\n';
    // The line counts as written only when all of it went out, was flushed from Qt's buffer and
    // fdatasync reached the disk.
    return m_file.write(line) == line.size() && m_file.flush() && ::fdatasync(m_file.handle()) == 0;
}

bool DeliveryRecord::setTotal(int total) {
    // An unchanged total writes nothing, so repeated calls do not grow the file.
    if (total == m_total) return true;
    m_total = total;
    return append("total", QString::number(total));
}

bool DeliveryRecord::markAccepted(const QString &recipient) {
    m_accepted.insert(oneLine(recipient));
    return append("accepted", recipient);
}

bool DeliveryRecord::noteError(const QString &error) {
    // Capped at 2000 characters and flattened before storing, so the remembered error equals what
    // a later read of the file yields.
    m_lastError = oneLine(error.left(2000));
    return append("error", m_lastError);
}

void DeliveryRecord::remove() {
    m_file.close();
    QFile::remove(m_path);
    m_accepted.clear();
    m_lastError.clear();
    m_total = 0;
}

QString DeliveryRecord::summary(const QString &package) {
    const DeliveryRecord record(package);
    // A package without a record, or with an empty one, gives an empty string rather than "Sent to
    // 0 of 0".
    if (record.m_total == 0 && record.m_accepted.isEmpty() && record.m_lastError.isEmpty())
        return {};
    QString text =
        QStringLiteral("Sent to %1 of %2").arg(record.acceptedCount()).arg(record.m_total);
    if (!record.m_lastError.isEmpty())
        text += QStringLiteral(", last error: ") + record.m_lastError;
    return text;
}

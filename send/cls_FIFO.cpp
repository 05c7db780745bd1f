/*
 * Keeps the most recent log texts up to a limit (50 unless changed). Add stamps each text with the
 * current time in C-locale month format when AddTimeStamp is set, appends it and drops entries
 * from the front. Retrieve joins what is kept.
 */
#include "send/cls_FIFO.h"

#include <QDateTime>
#include <QLocale>

bool cls_FIFO::setMaxToken(int limit) {
    if (limit < 1) return false;
    m_max = limit;
    // Lowering the limit trims at once: 50 entries and a new limit of 10 leave only the last 10
    // added.
    while (m_entries.size() > m_max)
        m_entries.removeFirst();
    return true;
}

void cls_FIFO::Add(const QString &text) {
    QString entry = text;
    if (AddTimeStamp)
        entry = QLatin1Char('[') +
                QLocale::c().toString(QDateTime::currentDateTime(),
                                      QStringLiteral("MMM d, yyyy hh:mm:ss")) +
                QStringLiteral("] ") + text;
    m_entries << entry;
    while (m_entries.size() > m_max)
        m_entries.removeFirst();
}

QString cls_FIFO::Retrieve() const {
    if (m_entries.isEmpty()) return {};
    const QString crlf = QStringLiteral("\r\n");
    return crlf + m_entries.join(crlf) + crlf;
}

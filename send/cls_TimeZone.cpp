/*
 * Formats a time as an RFC 2822 Date header and reads such a header back into local time.
 */
#include "send/cls_TimeZone.h"

#include <QLocale>

QString cls_TimeZone::of_Get(const QDateTime &when) {
    const QLocale c = QLocale::c();
    // Seconds become minutes: UTC+5:30 gives 330, written "+0530", and UTC-3:00 gives -180,
    // written "-0300".
    const int offset = when.offsetFromUtc() / 60;
    const int size = offset < 0 ? -offset : offset;
    return c.toString(when, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1%2")
               .arg(size / 60, 2, 10, QLatin1Char('0'))
               .arg(size % 60, 2, 10, QLatin1Char('0'));
}

QDateTime cls_TimeZone::of_Restore(const QString &sent) {
    QDateTime parsed = QDateTime::fromString(sent.trimmed(), Qt::RFC2822Date);
    return parsed.isValid() ? parsed.toLocalTime() : parsed;
}

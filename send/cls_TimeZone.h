#pragma once

#include <QDateTime>
#include <QString>

// The sent time of a mail in the form of the Date header.
class cls_TimeZone {
public:
    // "ddd, dd MMM yyyy hh:mm:ss +hhmm" in English, the offset exact to the minute.
    static QString of_Get(const QDateTime &when = QDateTime::currentDateTime());
    // A stored sent time in the reader's local time; invalid when it cannot be read.
    static QDateTime of_Restore(const QString &sent);
};

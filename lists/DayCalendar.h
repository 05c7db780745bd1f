#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class cls_List;

// Special days to and from iCalendar files (RFC 5545), so that birthdays and holidays
// come from and go to the calendars people use. A day of every year (year 8888) is an
// all-day event that repeats yearly.
namespace daycalendar {

struct Day {
    QString description;
    QDate date; // year daystate::EveryYear: every year
};

// The all-day or timed events of the text that have a summary and a start; a yearly
// rule makes the day one of every year.
QList<Day> parse(const QString &text);
// One event per day, lines ended by CR LF and folded; stamp is the time of writing.
QString write(const QList<Day> &days, const QDateTime &stamp);

// Adds the file's days not yet in the list; the number added, or -1 (told to the user)
// when the file cannot be read or is no calendar.
int importFile(const QString &file, cls_List &list);
// Writes every dated row of the list as an event; 0, or -1 told to the user.
int exportFile(const QString &file, const cls_List &list);

} // namespace daycalendar

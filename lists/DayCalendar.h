#pragma once

#include "lists/ImportResult.h"

#include <optional>
#include <QByteArray>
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

struct Reading {
    QList<Day> days;
    QStringList notRead; // the events that give no day the list can hold, by name
};

// The all-day or timed events of the file's bytes. A plain yearly rule makes the day one
// of every year; a yearly rule the list cannot hold as one day (a weekday of a month,
// a count, an end, every few years, left-out dates) gives its dates from today's year
// on, a few years ahead; an event without a summary or a start, or with another rule, is
// named in notRead. Parameters may be quoted; values may be quoted-printable and carry a
// CHARSET.
Reading read(const QByteArray &bytes, const QDate &today);
QList<Day> parse(const QString &text);
// One event per day, lines ended by CR LF and folded; stamp is the time of writing.
QString write(const QList<Day> &days, const QDateTime &stamp);

// Adds the file's days not yet in the list; those left out are named in the result.
// Nothing (told to the user) when the file cannot be read or is no calendar.
std::optional<ImportResult> importFile(const QString &file, cls_List &list,
                                       const QDate &today = QDate::currentDate());
// Writes every dated row of the list as an event; 0, or -1 told to the user.
int exportFile(const QString &file, const cls_List &list);

} // namespace daycalendar

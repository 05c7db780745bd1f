#pragma once

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

// The state of a special day against today and a window of days around it.
namespace daystate {

// The year of a day that comes back every year.
inline constexpr int EveryYear = 8888;

enum class State { None, Coming, Passed, Today };

// A field that reads as a date: year, month and day in that order, separated by "/",
// "-" or ".".
std::optional<QDate> readDate(const QString &field);

// The first field of the row's fields that reads as a date.
std::optional<QDate> rowDate(const QStringList &fields);

// The state of a day dated date (year 8888: the same day of this, the next and the
// previous year) against today, counted passed from windowStart and coming up to
// windowEnd; the nearest candidate with a state wins.
State stateOf(const QDate &date, const QDate &today, const QDate &windowStart,
              const QDate &windowEnd);

} // namespace daystate

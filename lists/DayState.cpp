/*
 * Reads dates out of row fields and places a special day against today. A day of every year is
 * tried in this year, the next and the previous one. Of those that fall on today or inside the
 * window, the nearest gives the state.
 */
#include "lists/DayState.h"

#include <QRegularExpression>

namespace daystate {

namespace {

// A 29 February of every year falls on 28 February in a common year.
QDate inYear(const QDate &date, int year) {
    QDate day(year, date.month(), date.day());
    // Month and year are always valid here, so only a day past the month's end can fail, and the
    // month's last day takes its place; e.g. 29 February in 2023 gives 28 February.
    if (!day.isValid()) day = QDate(year, date.month(), QDate(year, date.month(), 1).daysInMonth());
    return day;
}

} // namespace

std::optional<QDate> readDate(const QString &field) {
    // The separator is captured and \2 requires the same one again, so 2024-05/06 does not read.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(field);
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    // The pattern checks only digit counts; QDate turns down month 13 or 31 April here.
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDate> rowDate(const QStringList &fields) {
    for (const QString &field : fields)
        if (const auto date = readDate(field)) return date;
    return std::nullopt;
}

State stateOf(const QDate &date, const QDate &today, const QDate &windowStart,
              const QDate &windowEnd) {
    QList<QDate> candidates;
    // Three years cover a day near the turn of the year: on 2 January with a week's window, last
    // year's 30 December reads as passed.
    if (date.year() == EveryYear)
        candidates = {inYear(date, today.year()), inYear(date, today.year() + 1),
                      inYear(date, today.year() - 1)};
    else
        candidates = {date};

    State best = State::None;
    qint64 bestDistance = 0;
    for (const QDate &day : candidates) {
        State state = State::None;
        if (day == today)
            state = State::Today;
        else if (day < today && day >= windowStart)
            state = State::Passed;
        else if (day > today && day <= windowEnd)
            state = State::Coming;
        const qint64 distance = qAbs(today.daysTo(day));
        // On equal distance the earlier candidate stays, so this year's day wins over next year's,
        // and that one over last year's.
        if (state != State::None && (best == State::None || distance < bestDistance)) {
            best = state;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace daystate

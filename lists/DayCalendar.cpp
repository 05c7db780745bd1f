/*
 * Reads special days from iCalendar files and writes them back. read walks the unfolded lines as a
 * small state machine. A VEVENT resets the event's summary, start, rule and exceptions, and nested
 * parts such as alarms are skipped. At the event's END, datesOf decides whether it is a day of
 * every year, a short list of dates, or something the list cannot hold. importFile checks the
 * file, reads it and adds the days not yet present. exportFile takes each displayed row's date and
 * description, and write turns them into all-day events.
 */
#include "lists/DayCalendar.h"

#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/ContentLines.h"
#include "lists/DayState.h"
#include "lists/ListFile.h"
#include "lists/RowText.h"
#include "platform/Messages.h"
#include "util/PlainText.h"

#include "util/FileText.h"

#include <functional>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

namespace daycalendar {

namespace {

// A calendar file larger than this is no list of special days.
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;
// The first year of a yearly event: a leap year, so that 29 February is a date.
constexpr int kYearlyStart = 2000;

// The date form of the list's rows; also used in keys, in identities and in the names of events
// not read.
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

// How many dates a rule the list cannot hold as one day gives, from today's year on.
constexpr int kYearsAhead = 5;
// Years a rule is followed before it is given up: bounds a rule that never matches.
constexpr int kMaxRuleYears = 400;
// A rule repeating less often than this is no calendar's own; it is not followed.
constexpr int kMaxInterval = 1000;

// "20010731", "20010731T120000" (local or in the TZID's zone: the date as written) or
// "20010731T120000Z" (universal time: the date here).
QDate startDate(const QString &value) {
    const QString text = value.trimmed();
    // Only universal time moves the date: "20010731T230000Z", read where the clock is two hours
    // ahead, gives 1 August 2001.
    if (text.size() >= 15 && text.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive)) {
        const QDateTime utc =
            QDateTime::fromString(text.left(15), QStringLiteral("yyyyMMdd'T'HHmmss"));
        if (utc.isValid()) {
            QDateTime inUtc(utc.date(), utc.time(), QTimeZone::utc());
            return inUtc.toLocalTime().date();
        }
    }
    // Local and TZID times, plain dates, and a Z value that does not parse all fall back to the
    // first eight characters; anything else gives an invalid date.
    return QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
}

// The parts of a rule, names upper case.
QHash<QString, QString> ruleParts(const QString &rule) {
    QHash<QString, QString> parts;
    // Values are upper-cased too. A part without "=" gets an empty value, and a repeated name
    // keeps its last value: "FREQ=YEARLY;bymonth=3" gives FREQ YEARLY and BYMONTH 3.
    for (const QString &part : rule.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        parts.insert(part.section(QLatin1Char('='), 0, 0).trimmed().toUpper(),
                     part.section(QLatin1Char('='), 1).trimmed().toUpper());
    return parts;
}

// The n-th (from the end when negative) weekday of the month; invalid when none.
QDate nthWeekday(int year, int month, int n, int weekday) {
    const QDate first(year, month, 1);
    // Weekdays are numbered as QDate's dayOfWeek: 1 for Monday to 7 for Sunday.
    if (!first.isValid() || n == 0) return {};
    if (n > 0) {
        // From the first day forward to the weekday, then n - 1 weeks. For the second Sunday of a
        // month whose 1st is a Wednesday: (7 - 3 + 7) % 7 = 4 gives the 5th, and 7 more gives the
        // 12th.
        const QDate day = first.addDays((weekday - first.dayOfWeek() + 7) % 7 + 7 * (n - 1));
        return day.month() == month ? day : QDate();
    }
    const QDate last(year, month, first.daysInMonth());
    // From the last day back to the weekday. For the last Monday of a 31-day month ending on a
    // Friday: (5 - 1 + 7) % 7 = 4 back gives the 27th. A fifth weekday that spills into another
    // month gives an invalid date.
    const QDate day = last.addDays(-((last.dayOfWeek() - weekday + 7) % 7) - 7 * (-n - 1));
    return day.month() == month ? day : QDate();
}

// What an event's dates are.
struct Dates {
    bool everyYear = false; // the start's day of every year
    QList<QDate> dates;     // or these; none: the list cannot hold the event
};

// The dates of a yearly rule, following it from the start; nothing when the rule has a
// part the list cannot follow.
std::optional<QList<QDate>> followYearly(const QHash<QString, QString> &parts, const QDate &start,
                                         const QList<QDate> &left, const QDate &today) {
    static const QSet<QString> known = {QStringLiteral("FREQ"),    QStringLiteral("INTERVAL"),
                                        QStringLiteral("COUNT"),   QStringLiteral("UNTIL"),
                                        QStringLiteral("BYMONTH"), QStringLiteral("BYMONTHDAY"),
                                        QStringLiteral("BYDAY"),   QStringLiteral("WKST")};
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        if (!known.contains(it.key())) return std::nullopt;
    bool ok = true;
    const int interval = parts.value(QStringLiteral("INTERVAL"), QStringLiteral("1")).toInt(&ok);
    if (!ok || interval < 1 || interval > kMaxInterval) return std::nullopt;
    const QString countText = parts.value(QStringLiteral("COUNT"));
    // -1 means there is no COUNT; a given count must be at least 1.
    const int count = countText.isEmpty() ? -1 : countText.toInt(&ok);
    if (!ok || (!countText.isEmpty() && count < 1)) return std::nullopt;
    const QString untilText = parts.value(QStringLiteral("UNTIL"));
    const QDate until = untilText.isEmpty() ? QDate() : startDate(untilText);
    if (!untilText.isEmpty() && !until.isValid()) return std::nullopt;
    const QString monthText =
        parts.value(QStringLiteral("BYMONTH"), QString::number(start.month()));
    // A single month only; a list like "3,4" does not read as a number, and the rule is given up.
    const int month = monthText.toInt(&ok);
    if (!ok || month < 1 || month > 12) return std::nullopt;

    // The day of a year: a weekday of the month, or the start's day in that month.
    std::function<QDate(int)> dayOf;
    const QString byDay = parts.value(QStringLiteral("BYDAY"));
    if (!byDay.isEmpty()) {
        static const QRegularExpression ordinal(
            QStringLiteral("^([+-]?)(\\d{1,2})(MO|TU|WE|TH|FR|SA|SU)$"));
        const QRegularExpressionMatch match = ordinal.match(byDay);
        // Only one ordinal weekday in a named month, like "2SU" with BYMONTH=5. A plain "SU", or
        // an ordinal beside BYMONTHDAY, is given up.
        if (!match.hasMatch() || parts.contains(QStringLiteral("BYMONTHDAY")) ||
            !parts.contains(QStringLiteral("BYMONTH")))
            return std::nullopt;
        const int n =
            match.captured(2).toInt() * (match.captured(1) == QLatin1String("-") ? -1 : 1);
        const int weekday = int(QStringList({"MO", "TU", "WE", "TH", "FR", "SA", "SU"})
                                    .indexOf(match.captured(3))) +
                            1;
        if (n < -5 || n > 5 || n == 0) return std::nullopt;
        dayOf = [=](int year) { return nthWeekday(year, month, n, weekday); };
    } else {
        const int day =
            parts.value(QStringLiteral("BYMONTHDAY"), QString::number(start.day())).toInt(&ok);
        if (!ok || day < 1 || day > 31) return std::nullopt;
        // A day the month lacks, such as 30 February, makes an invalid date, which the loop below
        // skips.
        dayOf = [=](int year) { return QDate(year, month, day); };
    }

    QList<QDate> dates;
    int counted = 0;
    for (int step = 0; step < kMaxRuleYears && dates.size() < kYearsAhead; ++step) {
        const QDate date = dayOf(start.year() + step * interval);
        if (until.isValid() && date.isValid() && date > until) break;
        // Invalid days and days before the start are skipped without counting.
        if (!date.isValid() || date < start) continue;
        // Every other date counts toward COUNT, even one before this year or one excepted, so
        // COUNT=3 with a start three or more years back keeps nothing.
        if (count >= 0 && counted++ >= count) break;
        // With INTERVAL=2 from year Y, seen in year Y+5, the loop passes Y, Y+2 and Y+4 and keeps
        // Y+6 to Y+14.
        if (date.year() >= today.year() && !left.contains(date)) dates.append(date);
    }
    return dates;
}

Dates datesOf(const QDate &start, const QString &rule, const QList<QDate> &left, bool otherDates,
              const QDate &today) {
    // Without a rule the event is its start day alone, unless RDATE or EXRULE add dates the list
    // would not show.
    if (rule.isEmpty()) return {false, otherDates ? QList<QDate>() : QList<QDate>{start}};
    const QHash<QString, QString> parts = ruleParts(rule);
    // Only yearly rules are followed; any other frequency gives no dates.
    if (parts.value(QStringLiteral("FREQ")) != QLatin1String("YEARLY") || otherDates) return {};
    // A day of every year when the rule says no more than that.
    QHash<QString, QString> beyond = parts;
    beyond.remove(QStringLiteral("FREQ"));
    beyond.remove(QStringLiteral("WKST"));
    if (beyond.value(QStringLiteral("INTERVAL")) == QLatin1String("1"))
        beyond.remove(QStringLiteral("INTERVAL"));
    if (beyond.value(QStringLiteral("BYMONTH")) == QString::number(start.month()))
        beyond.remove(QStringLiteral("BYMONTH"));
    if (beyond.value(QStringLiteral("BYMONTHDAY")) == QString::number(start.day()))
        beyond.remove(QStringLiteral("BYMONTHDAY"));
    // With a start of 31 July, "FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=31" strips to nothing and becomes
    // a day of every year. An EXDATE still forces the rule to be followed.
    if (beyond.isEmpty() && left.isEmpty()) return {true, {}};
    const auto dates = followYearly(parts, start, left, today);
    // A rule that followYearly cannot follow gives an empty list, so the event is reported as not
    // read.
    return {false, dates.value_or(QList<QDate>())};
}

QString oneLine(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // simplified also joins runs of blanks and trims the ends.
    return text.simplified();
}

// The same day gets the same identity in every export, so a calendar updates it.
QString uidOf(const Day &day) {
    const QByteArray key =
        (day.description + QLatin1Char('\t') + day.date.toString(kDateFormat)).toUtf8();
    // The SHA-1 of the description, a TAB and the date in the list's form, written as hex, so
    // changing either the text or the date makes a new event.
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral("@special-days.quillo");
}

bool isCalendar(const QString &text) {
    // Blanks around the line and letter case are ignored; importFile refuses a file lacking this
    // line.
    for (const QString &line : contentlines::unfold(text))
        if (line.trimmed().compare(QLatin1String("BEGIN:VCALENDAR"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

Reading read(const QByteArray &bytes, const QDate &today) {
    const plaintext::Encoding encoding = plaintext::detect(bytes);
    // The encoding is detected from all the bytes before the three-byte UTF-8 mark is cut off.
    const QByteArray body = bytes.startsWith(filetext::byteOrderMark) ? bytes.mid(3) : bytes;
    Reading reading;
    bool inEvent = false;
    int nested = 0; // parts inside an event (alarms) whose properties are not the event's
    QString summary;
    QDate start;
    QString rule;
    QList<QDate> left;
    bool otherDates = false;
    // Each character stands for one byte until a value is decoded.
    for (const QString &text : contentlines::unfold(QString::fromLatin1(body))) {
        const std::optional<contentlines::Line> line = contentlines::parseLine(text);
        if (!line) continue;
        const QString &property = line->name;
        const QString value = line->value.trimmed();
        if (property == QLatin1String("BEGIN")) {
            if (inEvent)
                ++nested;
            else if (value.compare(QLatin1String("VEVENT"), Qt::CaseInsensitive) == 0) {
                inEvent = true;
                summary.clear();
                start = {};
                rule.clear();
                left.clear();
                otherDates = false;
            }
            continue;
        }
        if (!inEvent) continue;
        if (property == QLatin1String("END")) {
            if (nested > 0) {
                --nested;
                continue;
            }
            inEvent = false;
            const Dates dates =
                start.isValid() ? datesOf(start, rule, left, otherDates, today) : Dates{};
            if (summary.isEmpty() || (!dates.everyYear && dates.dates.isEmpty())) {
                // An event without a summary is named by its start date, which is empty when the
                // start is invalid too.
                reading.notRead << (summary.isEmpty() ? start.toString(kDateFormat) : summary);
                continue;
            }
            if (dates.everyYear)
                reading.days.append(
                    {summary, QDate(daystate::EveryYear, start.month(), start.day())});
            for (const QDate &date : dates.dates)
                reading.days.append({summary, date});
        } else if (nested > 0) {
            continue;
        } else if (property == QLatin1String("SUMMARY")) {
            // Decoded, unescaped, put on one line and with picture markers taken out, before it
            // becomes a row's description.
            summary = RowText::plainField(
                oneLine(contentlines::unescape(contentlines::valueText(*line, encoding))));
        } else if (property == QLatin1String("DTSTART")) {
            start = startDate(value);
        } else if (property == QLatin1String("RRULE")) {
            // Two rules make dates the list is not told of.
            if (!rule.isEmpty()) otherDates = true;
            // The last RRULE is the one kept.
            rule = value;
        } else if (property == QLatin1String("EXDATE")) {
            for (const QString &date : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                left << startDate(date);
        } else if (property == QLatin1String("RDATE") || property == QLatin1String("EXRULE")) {
            otherDates = true;
        }
    }
    // An event with no END before the file ends is not returned.
    return reading;
}

QList<Day> parse(const QString &text) {
    // The text is turned back into UTF-8 bytes and read as of today's date.
    return read(text.toUtf8(), QDate::currentDate()).days;
}

QString write(const QList<Day> &days, const QDateTime &stamp) {
    QString out = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                                 "PRODID:-//Quillo//Special Days//EN\r\nCALSCALE:GREGORIAN\r\n");
    // One stamp, in universal time, serves every event of the export.
    const QString stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const Day &day : days) {
        const bool yearly = day.date.year() == daystate::EveryYear;
        const QDate start =
            yearly ? QDate(kYearlyStart, day.date.month(), day.date.day()) : day.date;
        out += QStringLiteral("BEGIN:VEVENT\r\n");
        // UID and SUMMARY may be long, so they are folded; the other lines stay under 75 octets.
        out += contentlines::fold(QStringLiteral("UID:") + uidOf(day));
        out += QStringLiteral("DTSTAMP:") + stampText + QStringLiteral("\r\n");
        out += QStringLiteral("DTSTART;VALUE=DATE:") + start.toString(QStringLiteral("yyyyMMdd")) +
               QStringLiteral("\r\n");
        // Read back, FREQ=YEARLY alone strips to nothing in datesOf, so this event becomes a day
        // of every year again.
        if (yearly) out += QStringLiteral("RRULE:FREQ=YEARLY\r\n");
        out +=
            contentlines::fold(QStringLiteral("SUMMARY:") + contentlines::escape(day.description));
        // TRANSPARENT marks the day as free time rather than busy.
        out += QStringLiteral("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
    }
    return out + QStringLiteral("END:VCALENDAR\r\n");
}

std::optional<ImportResult> importFile(const QString &file, cls_List &list, const QDate &today) {
    QFile in(file);
    // A file over 32 MiB gets the same message as one that cannot be opened.
    if (QFileInfo(file).size() > kMaxFileSize || !in.open(QIODevice::ReadOnly)) {
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {file},
                              platform::MsgIcon::Critical);
        return std::nullopt;
    }
    const QByteArray bytes = in.readAll();
    // The bytes are decoded here only to check for a calendar; read decodes them again in its own
    // way.
    if (!isCalendar(plaintext::decode(bytes))) {
        platform::showMessage(QStringLiteral("msg_InvalidFileFormat"), {file},
                              platform::MsgIcon::Critical);
        return std::nullopt;
    }
    const Reading reading = read(bytes, today);
    ImportResult result;
    result.notAdded = reading.notRead;
    // Keys over description and date. Each added day joins them, so a day repeated in the file is
    // added once and then reported as not added.
    QSet<QString> keys = list.of_RowKeys(2);
    QStringList rows;
    for (const Day &day : reading.days) {
        const QString date = day.date.toString(kDateFormat);
        const QString key = cls_List::of_RowKey({day.description, date});
        if (keys.contains(key)) {
            result.notAdded << day.description;
            continue;
        }
        keys.insert(key);
        // Each row passes through of_AddDisplaySymbol before being added; exportFile removes the
        // symbol again with of_RemoveDisplaySymbol.
        rows << list.of_AddDisplaySymbol(cls_List::of_ComposeRow({day.description, date}), false);
    }
    result.added = list.of_AddRows(rows);
    return result;
}

int exportFile(const QString &file, const cls_List &list) {
    QList<Day> days;
    if (const cls_PicList *display = list.display())
        for (int p = 0; p <= display->ItemUBound(); ++p) {
            const QString row = list.of_RemoveDisplaySymbol(display->GetRow(p));
            const QStringList fields = RowText::parse(row, {}).text.split(QLatin1Char('\t'));
            const auto date = daystate::rowDate(fields);
            // Rows without a date are left out.
            if (!date) continue;
            // The description is the first other field (rows are description, date).
            QString description;
            for (const QString &field : fields)
                if (!field.trimmed().isEmpty() && !daystate::readDate(field)) {
                    description = field.trimmed();
                    break;
                }
            // With no such field, the description stays empty.
            days.append({description, *date});
        }
    QString error;
    // The whole file is replaced in one call; on failure the message names the file and gives the
    // error text.
    if (listfile::replaceFile(file, write(days, QDateTime::currentDateTimeUtc()).toUtf8(), error))
        return 0;
    platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {file, error},
                          platform::MsgIcon::Critical);
    return -1;
}

} // namespace daycalendar

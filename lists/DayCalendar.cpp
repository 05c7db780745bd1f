#include "lists/DayCalendar.h"

#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/ContentLines.h"
#include "lists/DayState.h"
#include "lists/ListFile.h"
#include "lists/PlainText.h"
#include "lists/RowText.h"
#include "platform/Messages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace daycalendar {

namespace {

// A calendar file larger than this is no list of special days.
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;
// The first year of a yearly event: a leap year, so that 29 February is a date.
constexpr int kYearlyStart = 2000;

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

// "20010731" or "20010731T120000[Z]" of a DTSTART value.
QDate startDate(const QString &value) {
    return QDate::fromString(value.trimmed().left(8), QStringLiteral("yyyyMMdd"));
}

bool isYearly(const QString &rule) {
    for (const QString &part : rule.split(QLatin1Char(';')))
        if (part.trimmed().compare(QLatin1String("FREQ=YEARLY"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString oneLine(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

// The same day gets the same identity in every export, so a calendar updates it.
QString uidOf(const Day &day) {
    const QByteArray key =
        (day.description + QLatin1Char('\t') + day.date.toString(kDateFormat)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral("@special-days.quillo");
}

bool isCalendar(const QString &text) {
    for (const QString &line : contentlines::unfold(text))
        if (line.trimmed().compare(QLatin1String("BEGIN:VCALENDAR"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QList<Day> parse(const QString &text) {
    QList<Day> days;
    bool inEvent = false;
    int nested = 0; // parts inside an event (alarms) whose properties are not the event's
    Day day;
    bool yearly = false;
    for (const QString &line : contentlines::unfold(text)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        const QString property =
            line.left(colon).section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
        const QString value = line.mid(colon + 1).trimmed();
        const bool isEvent = value.compare(QLatin1String("VEVENT"), Qt::CaseInsensitive) == 0;
        if (property == QLatin1String("BEGIN")) {
            if (inEvent)
                ++nested;
            else if (isEvent) {
                inEvent = true;
                day = {};
                yearly = false;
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
            if (day.description.isEmpty() || !day.date.isValid()) continue;
            if (yearly) day.date = QDate(daystate::EveryYear, day.date.month(), day.date.day());
            days.append(day);
        } else if (nested > 0) {
            continue;
        } else if (property == QLatin1String("SUMMARY")) {
            day.description = oneLine(contentlines::unescape(value));
        } else if (property == QLatin1String("DTSTART")) {
            day.date = startDate(value);
        } else if (property == QLatin1String("RRULE")) {
            yearly = isYearly(value);
        }
    }
    return days;
}

QString write(const QList<Day> &days, const QDateTime &stamp) {
    QString out = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                                 "PRODID:-//Quillo//Special Days//EN\r\nCALSCALE:GREGORIAN\r\n");
    const QString stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const Day &day : days) {
        const bool yearly = day.date.year() == daystate::EveryYear;
        const QDate start =
            yearly ? QDate(kYearlyStart, day.date.month(), day.date.day()) : day.date;
        out += QStringLiteral("BEGIN:VEVENT\r\n");
        out += contentlines::fold(QStringLiteral("UID:") + uidOf(day));
        out += QStringLiteral("DTSTAMP:") + stampText + QStringLiteral("\r\n");
        out += QStringLiteral("DTSTART;VALUE=DATE:") + start.toString(QStringLiteral("yyyyMMdd")) +
               QStringLiteral("\r\n");
        if (yearly) out += QStringLiteral("RRULE:FREQ=YEARLY\r\n");
        out +=
            contentlines::fold(QStringLiteral("SUMMARY:") + contentlines::escape(day.description));
        out += QStringLiteral("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
    }
    return out + QStringLiteral("END:VCALENDAR\r\n");
}

int importFile(const QString &file, cls_List &list) {
    QFile in(file);
    if (QFileInfo(file).size() > kMaxFileSize || !in.open(QIODevice::ReadOnly)) {
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {file},
                              platform::MsgIcon::Critical);
        return -1;
    }
    const QString text = plaintext::decode(in.readAll());
    if (!isCalendar(text)) {
        platform::showMessage(QStringLiteral("msg_InvalidFileFormat"), {file},
                              platform::MsgIcon::Critical);
        return -1;
    }
    int added = 0;
    for (const Day &day : parse(text)) {
        const QString date = day.date.toString(kDateFormat);
        if (list.of_CheckDup({day.description, date}, true, false) >= 0) continue;
        list.of_SetRow(
            list.of_AddDisplaySymbol(cls_List::of_ComposeRow({day.description, date}), false),
            true);
        ++added;
    }
    return added;
}

int exportFile(const QString &file, const cls_List &list) {
    QList<Day> days;
    if (const cls_PicList *display = list.display())
        for (int p = 0; p <= display->ItemUBound(); ++p) {
            const QString row = list.of_RemoveDisplaySymbol(display->GetRow(p));
            const QStringList fields = RowText::parse(row, {}).text.split(QLatin1Char('\t'));
            const auto date = daystate::rowDate(fields);
            if (!date) continue;
            // The description is the first other field (rows are description, date).
            QString description;
            for (const QString &field : fields)
                if (!field.trimmed().isEmpty() && !daystate::readDate(field)) {
                    description = field.trimmed();
                    break;
                }
            days.append({description, *date});
        }
    QString error;
    if (listfile::replaceFile(file, write(days, QDateTime::currentDateTimeUtc()).toUtf8(), error))
        return 0;
    platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {file, error},
                          platform::MsgIcon::Critical);
    return -1;
}

} // namespace daycalendar

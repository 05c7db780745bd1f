#include "lists/DayCalendar.h"
#include "lists/DayState.h"

#include "ListTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

using daycalendar::Day;

namespace {

QStringList shown(const QList<Day> &days) {
    QStringList rows;
    for (const Day &day : days)
        rows << day.description + "\t" + day.date.toString("yyyy/MM/dd");
    return rows;
}

} // namespace

TEST(DayCalendar, WrittenDaysReadBackTheSame) {
    const QList<Day> days = {
        {"Mum's birthday", QDate(daystate::EveryYear, 5, 20)},
        {"Leo, born on a leap day; \\ party", QDate(daystate::EveryYear, 2, 29)},
        {QString("Zoë's long trip to the mountains, the lakes and back again, with everyone ") +
             "who wants to come along",
         QDate(2027, 8, 1)},
    };
    const QString text =
        daycalendar::write(days, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5), Qt::UTC));
    EXPECT_EQ(shown(daycalendar::parse(text)), shown(days));

    // Every line ends in CR LF and holds at most 75 octets; a yearly day repeats from a
    // leap year, so that 29 February is a date there.
    for (const QString &line : text.split("\r\n", Qt::SkipEmptyParts))
        EXPECT_LE(line.toUtf8().size(), 75) << line.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:20000229\r\nRRULE:FREQ=YEARLY\r\n"));
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:20270801\r\nSUMMARY:"));
    EXPECT_TRUE(text.contains("SUMMARY:Leo\\, born on a leap day\\; \\\\ party\r\n"));
    EXPECT_EQ(text.count("DTSTAMP:20270102T030405Z\r\n"), 3);
    // The same day keeps its identity from one export to the next.
    EXPECT_EQ(text,
              daycalendar::write(days, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5), Qt::UTC)));
}

TEST(DayCalendar, AnotherCalendarsFileGivesItsDatedEvents) {
    const QString text = QString::fromUtf8(liststest::readAll(QUILLO_LISTS_DATA "/family.ics"));
    ASSERT_FALSE(text.isEmpty());
    // Yearly events become days of every year; a timed event keeps its date; an alarm's
    // text, an event without a summary and a to-do are not days.
    EXPECT_EQ(shown(daycalendar::parse(text)),
              QStringList({"Mum's birthday, with cake\t8888/05/20",
                           "Dinner with the whole family at the restaurant by the river; bring "
                           "the photos\t2027/03/14",
                           "Leo\t8888/02/29"}));
}

#include "lists/DayCalendar.h"
#include "lists/ContentLines.h"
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

// A groupware calendar with time zones, rules, alarms and quoted-printable text: what the
// list can hold is imported, a weekday-of-the-month or otherwise limited rule gives its
// dates from this year on, and what the list cannot hold is named, never changed.
TEST(DayCalendar, RulesTheListCannotHoldGiveDatesOrAreNamed) {
    const QByteArray bytes = liststest::readAll(QUILLO_LISTS_DATA "/groupware.ics");
    ASSERT_FALSE(bytes.isEmpty());
    const daycalendar::Reading reading = daycalendar::read(bytes, QDate(2026, 12, 14));
    EXPECT_EQ(shown(reading.days),
              QStringList({"Thanksgiving\t2026/11/26", "Thanksgiving\t2027/11/25",
                           "Thanksgiving\t2028/11/23", "Thanksgiving\t2029/11/22",
                           "Thanksgiving\t2030/11/28", "Memorial Day\t2026/05/25",
                           "Memorial Day\t2027/05/31", "Memorial Day\t2028/05/29",
                           "Memorial Day\t2029/05/28", "Memorial Day\t2030/05/27",
                           // A quoted TZID holding ":" is a parameter like any other.
                           "Parade, downtown\t2027/07/04", "Café with Ann and Bo\t2027/02/03",
                           // The year left out stays out.
                           "Garden party\t2026/06/10", "Garden party\t2028/06/10",
                           "Garden party\t2029/06/10", "Garden party\t2030/06/10",
                           "Garden party\t2031/06/10", "Wedding anniversary\t8888/09/17",
                           "Summer games\t2028/07/26", "Summer games\t2032/07/26",
                           "Summer games\t2036/07/26", "Summer games\t2040/07/26",
                           "Summer games\t2044/07/26"}));
    // A weekly meeting and a series that ended are not special days of this list.
    EXPECT_EQ(reading.notRead, QStringList({"Team meeting", "Old series"}));
}

TEST(DayCalendar, ParametersAreReadAsTheStandardSays) {
    const struct {
        const char *line;
        const char *name;
        QList<std::pair<QString, QString>> parameters;
        const char *value;
    } cases[] = {
        {"DTSTART;TZID=\"a:b;c\":20270101", "DTSTART", {{"TZID", "a:b;c"}}, "20270101"},
        {"item1.EMAIL;TYPE=INTERNET,pref:x@example.org",
         "EMAIL",
         {{"TYPE", "INTERNET"}, {"TYPE", "pref"}},
         "x@example.org"},
        {"TEL;HOME;VOICE:555", "TEL", {{"", "HOME"}, {"", "VOICE"}}, "555"},
        {"X-A;P=\"q,r\",s:v:w", "X-A", {{"P", "q,r"}, {"P", "s"}}, "v:w"},
    };
    for (const auto &c : cases) {
        const auto line = contentlines::parseLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(line) << c.line;
        EXPECT_EQ(line->name, c.name);
        EXPECT_EQ(line->parameters, c.parameters) << c.line;
        EXPECT_EQ(line->value, c.value);
    }
    // An unclosed quote or no value is no line.
    EXPECT_FALSE(contentlines::parseLine("DTSTART;TZID=\"a:20270101"));
    EXPECT_FALSE(contentlines::parseLine("DTSTART;TZID=x"));
}

// A summary stays its text in its field: picture markers are taken out; a rule with a
// number out of bounds is named, not followed.
TEST(DayCalendar, SummariesStayTextAndRuleNumbersAreBounded) {
    const QByteArray text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270105\r\n"
                            "SUMMARY:Trip [Picture]../../x.png[Picture] north\r\nEND:VEVENT\r\n"
                            "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270105\r\n"
                            "RRULE:FREQ=YEARLY;INTERVAL=2147483647\r\nSUMMARY:Far apart\r\n"
                            "END:VEVENT\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270105\r\n"
                            "RRULE:FREQ=YEARLY;COUNT=99999999999\r\nSUMMARY:Counted\r\n"
                            "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const daycalendar::Reading reading = daycalendar::read(text, QDate(2026, 12, 14));
    EXPECT_EQ(shown(reading.days), QStringList{"Trip ../../x.png north\t2027/01/05"});
    EXPECT_EQ(reading.notRead, QStringList({"Far apart", "Counted"}));
}

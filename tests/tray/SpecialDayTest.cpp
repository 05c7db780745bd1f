#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "locale/MessageCatalogue.h"
#include "tray/cls_SpecialDay.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QFile>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SpecialDays : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool installed = localization::installMessageCatalogue();
        ASSERT_TRUE(installed);
    }
    QString settings(const QByteArray &section) const {
        return home.write("_file/private.ini", "[Special Days]\r\n" + section);
    }

    TempHome home;
    RecordingMessageBox boxes;
};

TEST_F(SpecialDays, SettingsAreReadAsTheyAreMeant) {
    settings("Before=-3\r\nAfter=10\r\nDisplayAll=1\r\nFileCount=3\r\n"
             "File_0=Holidays\r\nFile_1=Private\r\nFile_3=NotReached\r\n");
    cls_SpecialDay days;
    days.Load();
    EXPECT_EQ(days.DaysBefore, 0); // a negative count is none
    EXPECT_EQ(days.DaysAfter, 10);
    EXPECT_EQ(days.DisplayAll, 1);
    // The names are read until the first missing one, whatever FileCount says.
    ASSERT_EQ(days.FileCount(), 2);
    EXPECT_EQ(days.GetFile(0, false), "Holidays");
    EXPECT_EQ(days.GetFile(0, true), home.path() + "_file/_internal/Holidays.day");
    EXPECT_EQ(days.GetFile(1, true), home.path() + "_file/Private.day");
    EXPECT_EQ(days.GetFile(2, true), "");
    EXPECT_EQ(days.GetFile(-1, false), "");
    EXPECT_EQ(days.watchedFiles(), QStringList({home.path() + "_file/_internal/Holidays.day",
                                                home.path() + "_file/Private.day"}));

    // A watched name in any case, folder and extension off; a part of one is another file.
    EXPECT_TRUE(days.IsFile("/elsewhere/HOLIDAYS.day"));
    EXPECT_FALSE(days.IsFile("Holiday"));
    days.AddFile("/x/holidays.day");
    EXPECT_EQ(days.FileCount(), 2);
    days.AddFile("/x/Holiday.day");
    EXPECT_EQ(days.GetFile(2, false), "Holiday");
}

TEST_F(SpecialDays, NeverSetSettingsWatchTheUsersOwnDays) {
    cls_SpecialDay days;
    days.Load();
    EXPECT_EQ(days.watchedFiles(), QStringList({home.path() + "_file/Private.day"}));
    EXPECT_EQ(days.DaysBefore, 1);
    EXPECT_EQ(days.DaysAfter, 7);
    EXPECT_FALSE(days.displayAll());
}

TEST_F(SpecialDays, SavingWritesEverySettingAndDropsNamesNoLongerWatched) {
    const QString file =
        home.write("_file/private.ini", "[Special Days]\r\nFileCount=3\r\nFile_0=A\r\nFile_1=B\r\n"
                                        "File_2=C\r\nRemark=kept\r\n[Other]\r\nx=1\r\n");
    cls_SpecialDay days;
    days.Load();
    days.Clear();
    days.AddFile("Private");
    days.DaysBefore = 2;
    days.DaysAfter = 30;
    days.DisplayAll = 1;
    ASSERT_EQ(days.Save(), 0);

    cls_SpecialDay again;
    again.Load();
    EXPECT_EQ(again.FileCount(), 1); // B and C do not come back
    EXPECT_EQ(again.GetFile(0, false), "Private");
    EXPECT_EQ(again.daysBefore(), 2);
    EXPECT_EQ(again.daysAfter(), 30);
    EXPECT_TRUE(again.displayAll());
    const QByteArray written = readAll(file);
    EXPECT_TRUE(written.contains("Remark=kept"));
    EXPECT_TRUE(written.contains("[Other]"));
}

TEST_F(SpecialDays, SavingToABlockedPlaceFailsAndSaysSo) {
    // A folder where the settings file should be cannot be replaced by a file.
    home.write("_file/private.ini/blocker", "");
    cls_SpecialDay days;
    days.Load();
    EXPECT_EQ(days.Save(), -1);
    EXPECT_FALSE(boxes.shown().isEmpty());
}

// Which state each row gets on a fixed day: the Part's window and yearly rules.
TEST_F(SpecialDays, DueDaysAgainstAFixedToday) {
    struct Case {
        const char *what;
        const char *date;
        QDate today;
        int before;
        int after;
        bool displayAll;
        const char *prefix; // "" when the row is not shown
    };
    const QDate mid(2027, 6, 15);
    const Case cases[] = {
        {"today", "2027/06/15", mid, 0, 0, false, "[It's Today] "},
        {"last day after", "2027/06/22", mid, 0, 7, false, "[Coming...] "},
        {"one day too far", "2027/06/23", mid, 0, 7, false, ""},
        {"first day before", "2027/06/12", mid, 3, 0, false, "[...Passed] "},
        {"one day too early", "2027/06/11", mid, 3, 0, false, ""},
        {"display all: long ago", "2019/01/01", mid, 0, 0, true, "[...Passed] "},
        {"display all: far ahead", "2035/01/01", mid, 0, 0, true, "[Coming...] "},
        {"yearly today", "8888/06/15", mid, 0, 0, false, "[It's Today] "},
        {"yearly, last year's passed", "8888/06/10", mid, 7, 7, false, "[...Passed] "},
        {"yearly, beyond the range", "8888/07/01", mid, 7, 7, false, ""},
        // Year end: next January is near in December, last December in January.
        {"yearly wraps forward", "8888/01/02", QDate(2027, 12, 30), 0, 7, false, "[Coming...] "},
        {"yearly wraps back", "8888/12/30", QDate(2028, 1, 2), 5, 0, false, "[...Passed] "},
        {"dated year end", "2028/01/01", QDate(2027, 12, 31), 0, 1, false, "[Coming...] "},
        // A 29 February of every year is kept on 28 February in a common year, so the
        // reminder still comes; in a leap year it is on its own day.
        {"29 Feb, common year", "8888/02/29", QDate(2027, 2, 28), 0, 0, false, "[It's Today] "},
        {"29 Feb, common year, 1 March", "8888/02/29", QDate(2027, 3, 1), 0, 0, false, ""},
        {"29 Feb, leap year", "8888/02/29", QDate(2028, 2, 29), 0, 0, false, "[It's Today] "},
        {"29 Feb, leap year, the 28th", "8888/02/29", QDate(2028, 2, 28), 0, 1, false,
         "[Coming...] "},
    };
    const QString path = home.path() + "case.day";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        home.write("case.day", QByteArray("QLO\t1.01\r\nDay\t") + c.date + "\r\n");
        cls_PicList display;
        display.AddTitle("Description, Date");
        display.AddTitle("Date");
        cls_List list;
        list.of_Register(&display);
        list.of_Load({path}, c.before, c.after, !c.displayAll, false, c.today);
        if (*c.prefix == 0) {
            EXPECT_EQ(display.ItemUBound(), -1);
            continue;
        }
        ASSERT_EQ(display.ItemUBound(), 0);
        EXPECT_EQ(display.GetRow(0), QString(c.prefix) + "Day\t" + c.date);
    }
}

} // namespace

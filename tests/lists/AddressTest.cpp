/*
 * Tests for the address-book and special-day lists, the recipient joiner and the e-mail address
 * scanner. A ListView joins a cls_List to a cls_PicList that shows seven rows through real labels,
 * so each test loads, edits or sorts through the list and then reads back what the display and its
 * controls show. The Lists fixture gives each case a temporary home and a message box that records
 * each box shown and answers with whatever the test has set.
 */
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/cls_ScanEMails.h"
#include "lists/Recipients.h"

#include "ListTestSupport.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <memory>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
#include <vector>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

// A row display with seven rows and the sort choices of one of the two lists.
struct ListView {
    // The display needs its column box and scroll bar before rows exist; the list is registered
    // last, so it finds all seven row controls and the titles in place.
    explicit ListView(const QStringList &titles) {
        display.setColList(&columns);
        display.setVScrollBar(&bar);
        for (int v = 0; v < 7; ++v) {
            pictures.push_back(std::make_unique<QLabel>());
            labels.push_back(std::make_unique<QLabel>());
            display.AddRowControls(pictures.back().get(), labels.back().get());
        }
        for (const QString &title : titles)
            display.AddTitle(title);
        list.of_Register(&display);
    }
    // Collects every stored row from 0 to ItemUBound, not only the seven visible ones, with any
    // display markers still in the text.
    QStringList rows() const {
        QStringList all;
        for (int p = 0; p <= display.ItemUBound(); ++p)
            all << display.GetRow(p);
        return all;
    }
    // Takes the index of a visible label, not of a row, so after a scroll label 3 may show row 9.
    QColor background(int visible) const {
        return labels[visible]->palette().color(QPalette::Window);
    }

    QComboBox columns;
    QScrollBar bar;
    std::vector<std::unique_ptr<QLabel>> pictures, labels;
    cls_PicList display;
    cls_List list;
};

const QStringList kAddressTitles = {"Name", "E-mail", "Phone", "Comment"};
const QStringList kDayTitles = {"Description, Date", "Date"};

class Lists : public ::testing::Test {
protected:
    // The catalogue must be installed before any case, because message boxes are recorded by their
    // catalogue keys, such as msg_ModifyInput.
    void SetUp() override { liststest::installCatalogue(); }
    TempHome home;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(Lists, AddressBookKeepsRowsAndPicturesThroughASave) {
    const QByteArray file = "QLO\t1.01\r\n"
                            "Ann\tann@example.com\t555\tneighbour\r\n"
                            "bob\tbob@example.com\t\t\t[Picture]cat.bmp[Picture]\r\n"
                            "Carol\tcarol@example.com\r\n";
    const QString path = home.write(QStringLiteral("_file/private.nad"), file);
    // A file named private.nad under _file in the home is the one the list treats as the address
    // book.
    EXPECT_EQ(cls_List::addressBookFile(), path);
    ListView shown(kAddressTitles);
    ASSERT_EQ(shown.list.of_Load({path}, 0, 0, false, true), 0);
    // Three data rows give an upper bound of 2; the QLO header line is not a row.
    EXPECT_EQ(shown.display.ItemUBound(), 2);
    EXPECT_EQ(shown.display.Picture(1), shown.display.PicturePath() + QStringLiteral("cat.bmp"));
    // Row data leaves out the picture marker, while Picture(1) resolves cat.bmp against the
    // display's picture folder.
    EXPECT_EQ(shown.display.GetRowData(1), QStringLiteral("bob\tbob@example.com\t\t"));
    // Loading selects no row.
    EXPECT_EQ(shown.display.Row(), -1);
    EXPECT_EQ(shown.list.of_Save(path), 0);
    // The save must give back the same bytes, header, trailing tab fields and picture marker
    // included.
    EXPECT_EQ(liststest::readAll(path), file);
}

TEST_F(Lists, NamesAreUniqueIgnoringCaseAndBlanks) {
    ListView shown(kAddressTitles);
    shown.list.of_SetRow(QStringLiteral("Ann Lee\tann@example.com"), true);
    shown.list.of_SetRow(QStringLiteral("Bob\tbob@example.com"), true);

    // Blanks and case are ignored, so "  aNN lee " matches row 0 and the warning quotes the text
    // as typed.
    EXPECT_EQ(shown.list.of_CheckDup({QStringLiteral("  aNN lee ")}, true, true), 0);
    ASSERT_EQ(boxes.keys(), QStringList({"msg_ModifyInput"}));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("aNN lee")));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(shown.list.of_CheckDup({QStringLiteral("Dave")}, true, true), -1);

    // Editing a row may keep its own name, not take another's.
    shown.display.setRow(0);
    // With row 0 selected and the add flag false, matching row 0's own name is not a duplicate,
    // while matching Bob returns his index 1.
    EXPECT_EQ(shown.list.of_CheckDup({QStringLiteral("ann lee")}, false, false), -1);
    EXPECT_EQ(shown.list.of_CheckDup({QStringLiteral("BOB")}, false, false), 1);

    // An edit keeps the row's picture.
    shown.display.setPicture(0, QStringLiteral("/elsewhere/dog.bmp"));
    // The new text carries no picture, yet the stored row keeps the marker with only the file name
    // dog.bmp, not the folder.
    shown.list.of_SetRow(QStringLiteral("Ann Lee\tann@example.org\t777"), false);
    EXPECT_EQ(shown.display.GetRow(shown.display.Row()),
              QStringLiteral("Ann Lee\tann@example.org\t777\t[Picture]dog.bmp[Picture]"));
}

TEST_F(Lists, SpecialDaysGetTheirStateAgainstTheWindow) {
    const QDate christmasEve(2026, 12, 24);
    // The country in the header is appended to each shown row as "[US]".
    const QString path =
        home.write(QStringLiteral("days.day"), "QLO\t1.01\t[Country]US[Country]\r\n"
                                               "Christmas Eve\t8888/12/24\r\n"
                                               "Party\t2026/12/20\r\n"
                                               "Trip\t2027/01/03\r\n"
                                               "Long ago\t2026/06/01\r\n");
    struct DayCase {
        QDate today;
        QStringList rows;
    };
    const QList<DayCase> cases = {
        {christmasEve,
         {"[...Passed] Party\t2026/12/20\t[US]", "[It's Today] Christmas Eve\t8888/12/24\t[US]",
          "[Coming...] Trip\t2027/01/03\t[US]"}},
        // The yearly day passed six days ago, within the seven days before.
        {QDate(2026, 12, 30),
         {"[...Passed] Christmas Eve\t8888/12/24\t[US]", "[Coming...] Trip\t2027/01/03\t[US]"}},
        {QDate(2025, 12, 24), {"[It's Today] Christmas Eve\t8888/12/24\t[US]"}},
    };
    for (const DayCase &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        ListView shown(kDayTitles);
        shown.display.setTitleIndex(1);
        // Shows only rows from 7 days before to 14 days after today. On 2026/12/24 Party is four
        // days back and Trip ten days ahead, while Long ago falls outside; on 2025/12/24 only
        // Christmas Eve is left, since Party is almost a year away.
        shown.list.of_Load({path}, 7, 14, true, false, c.today);
        EXPECT_EQ(shown.rows(), c.rows);
        EXPECT_TRUE(shown.list.of_AnyDaysOfConcern());
    }

    // Display All shows every row, and a save takes the additions off again.
    ListView all(kDayTitles);
    all.display.setTitleIndex(0);
    // The false flag shows every row; sorted by description, Long ago is the second row.
    all.list.of_Load({path}, 7, 14, false, false, christmasEve);
    EXPECT_EQ(all.display.ItemUBound(), 3);
    EXPECT_EQ(all.background(1), QColor::fromRgb(cls_List::PassedColour)); // Long ago
    EXPECT_EQ(all.list.of_Save(path), 0);
    // The save removes the state prefixes and the country suffix and writes the rows in the order
    // they were shown.
    EXPECT_EQ(liststest::readAll(path), QByteArray("QLO\t1.01\t[Country]US[Country]\r\n"
                                                   "Christmas Eve\t8888/12/24\r\n"
                                                   "Long ago\t2026/06/01\r\n"
                                                   "Party\t2026/12/20\r\n"
                                                   "Trip\t2027/01/03\r\n"));
}

TEST_F(Lists, DueDaysMakeTheSilentText) {
    QByteArray file = "QLO\t1.01\r\nMum\t2026/03/01\t[Picture]cake.bmp[Picture]\r\n";
    for (int day = 2; day <= 14; ++day)
        file += QStringLiteral("Day %1\t2026/03/%1\r\n").arg(day, 2, 10, QLatin1Char('0')).toUtf8();
    const QString path = home.write(QStringLiteral("many.day"), file);
    ListView shown(kDayTitles);
    shown.display.setTitleIndex(1);
    // Looks 30 days ahead of 2026/03/01, so Mum is today and Day 02 to Day 14 are all coming.
    shown.list.of_Load({path}, 0, 30, true, false, QDate(2026, 3, 1));
    const QString text = shown.list.of_GetDaysOfConcernDisplay();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[It's Today] Mum\t2026/03/01 [Coming...] ")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("[Picture]")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("2026/03/11 ..."))) << text.toStdString();
    // The text stops after eleven entries, today plus ten coming ones (Day 02 to Day 11), and ends
    // with "...".
    EXPECT_EQ(text.count(QStringLiteral("[Coming...]")), 10);
}

TEST_F(Lists, SortChoicesOrderTheRows) {
    // The dates are made from the current year so that date order does not depend on when the test
    // runs.
    const int year = QDate::currentDate().year();
    const QString path = home.write(
        QStringLiteral("sort.day"),
        QStringLiteral("QLO\t1.01\r\nSwim\t%1/07/01\r\nBirthday\t8888/03/15\r\nSwim\t%1/01/10\r\n"
                       "Birthday\t%2/02/02\r\n")
            .arg(year)
            .arg(year + 1)
            .toUtf8());
    ListView shown(kDayTitles);
    shown.display.setTitleIndex(1);
    shown.list.of_Load({path}, 0, 0, false, false);
    auto plainRows = [&] {
        QStringList plain;
        for (const QString &row : shown.rows())
            plain << shown.list.of_RemoveDisplaySymbol(row);
        return plain;
    };
    // A day of every year sorts among this year's dates.
    EXPECT_EQ(plainRows(), QStringList({QStringLiteral("Swim\t%1/01/10").arg(year),
                                        QStringLiteral("Birthday\t8888/03/15"),
                                        QStringLiteral("Swim\t%1/07/01").arg(year),
                                        QStringLiteral("Birthday\t%1/02/02").arg(year + 1)}));

    shown.display.setTitleIndex(0);
    // A new sort choice takes effect only when the display is refreshed.
    shown.display.Refresh(0, true);
    // By name, equal names are ordered by date, and the yearly birthday on March 15 again comes
    // before next year's February 2.
    EXPECT_EQ(plainRows(), QStringList({QStringLiteral("Birthday\t8888/03/15"),
                                        QStringLiteral("Birthday\t%1/02/02").arg(year + 1),
                                        QStringLiteral("Swim\t%1/01/10").arg(year),
                                        QStringLiteral("Swim\t%1/07/01").arg(year)}));
}

TEST_F(Lists, TenRowsScrollAndTheOnlyRowDeletes) {
    ListView shown(kAddressTitles);
    for (int i = 0; i < 10; ++i)
        shown.list.of_SetRow(QStringLiteral("Name %1\tn%1@example.com").arg(i), true);
    EXPECT_EQ(shown.bar.minimum(), 0);
    // Ten rows in seven visible places give a scroll range of 0 to 6.
    EXPECT_EQ(shown.bar.maximum(), 6);
    shown.display.setRow(9);
    // Selecting row 9 scrolls to top 6, so labels 0 to 3 show rows 6 to 9 and label 3 holds the
    // selected row on black.
    EXPECT_EQ(shown.display.Top(), 6);
    // In the label the tab between fields is shown as a space.
    EXPECT_EQ(shown.labels[3]->text(), QStringLiteral("Name 9 n9@example.com"));
    EXPECT_EQ(shown.background(3), QColor(Qt::black));
    for (int v = 4; v < 7; ++v) {
        EXPECT_TRUE(shown.labels[v]->text().isEmpty());
        // Unused places show no text, and their picture frames are removed.
        EXPECT_EQ(shown.pictures[v]->frameStyle(), int(QFrame::NoFrame));
    }
    EXPECT_NE(shown.pictures[0]->frameStyle(), int(QFrame::NoFrame));

    // A click beyond the rows clears the selection.
    shown.display.setRowClicked(5);
    // Visible place 5 shows no row at this scroll, so the click clears the selection and label 3
    // turns white again.
    EXPECT_EQ(shown.display.Row(), -1);
    EXPECT_EQ(shown.background(3), QColor(Qt::white));

    ListView one(kAddressTitles);
    one.list.of_SetRow(QStringLiteral("Only\tonly@example.com"), true);
    boxes.answer(platform::MsgNo);
    // A No to the confirmation leaves the row in place and returns -1.
    EXPECT_EQ(one.list.of_DeleteRow(), -1);
    EXPECT_EQ(one.display.ItemUBound(), 0);
    boxes.answer(platform::MsgYes);
    EXPECT_EQ(one.list.of_DeleteRow(), 0);
    // The confirmation's default button is 2.
    EXPECT_EQ(boxes.shown().last().defaultButton, 2);
    EXPECT_EQ(one.display.ItemUBound(), -1);
    EXPECT_EQ(one.display.Row(), -1);
    EXPECT_TRUE(one.labels[0]->text().isEmpty());
}

TEST(Recipients, AddressesJoinWithSemicolonsOnce) {
    struct Case {
        const char *box;
        QStringList added;
        const char *expected;
    };
    // The box is trimmed, a trailing semicolon is not doubled, an address already present in any
    // case is skipped, an empty one is dropped, and only whole addresses match.
    const QList<Case> cases = {
        {"", {"ann@example.com"}, "ann@example.com"},
        {"  ann@example.com ", {"bob@example.com"}, "ann@example.com;bob@example.com"},
        {"ann@example.com;", {"bob@example.com"}, "ann@example.com;bob@example.com"},
        {"ann@example.com", {"ANN@example.com"}, "ann@example.com"},
        {"ann@example.com;bob@example.com",
         {"bob@example.com", ""},
         "ann@example.com;bob@example.com"},
        // A longer address that ends like one in the box is another address.
        {"jo@example.com", {"o@example.com"}, "jo@example.com;o@example.com"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(recipients::addAddresses(QString::fromUtf8(c.box), c.added),
                  QString::fromUtf8(c.expected))
            << c.box;
}

TEST(ScanEMails, TextsGiveEachAddressOnce) {
    cls_ScanEMails scan;
    // The scanner drops the smtp:, SMTP: and mailto: prefixes and rejects not@home and x@y. Bob's
    // second spelling counts as a repeat, so five addresses remain and the index of the last is 4.
    const int last = scan.of_ScanText(QStringLiteral(
        "To: Ann Lee <ann@example.com>; smtp:Bob@Example.org,\r\n[carol@example.net]\t"
        "ann@example.com SMTP:bob@example.org not@home x@y (dave@example.com) "
        "\"Eve\" <mailto:eve@example.com>"));
    EXPECT_EQ(last, 4);
    // The first spelling seen is kept, and addresses are joined with semicolons unless another
    // separator is given.
    EXPECT_EQ(scan.AllEmails(), QStringLiteral("ann@example.com;Bob@Example.org;"
                                               "carol@example.net;dave@example.com;"
                                               "eve@example.com"));
    EXPECT_EQ(scan.AllEmails(QStringLiteral(", ")).count(QStringLiteral(", ")), 4);
    EXPECT_EQ(scan.Email(2), QStringLiteral("carol@example.net"));
    // An index beyond the last address gives an empty string.
    EXPECT_EQ(scan.Email(9), QString());

    QGuiApplication::clipboard()->setText(QStringLiteral("frank@example.com"));
    // A scan of the clipboard adds to the addresses already found, so frank becomes index 5.
    EXPECT_EQ(scan.of_Scan(), 5);

    TempHome home(false);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(home.write(QStringLiteral("contacts.txt"),
                                                    "gina@example.com\nann@example.com\n")),
                     QUrl(QStringLiteral("mailto:hal@example.com"))});
    // The dropped file gives gina and a repeat of ann, and the mailto URL gives hal, so the last
    // index is 7.
    EXPECT_EQ(scan.of_ScanDrop(dropped), 7);
}

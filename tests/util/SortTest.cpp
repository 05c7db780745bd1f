/*
 * Tests of cls_Sort, a sorted index of text keys in which each position points at a record number,
 * a caller index, a tag and a numeric value. Add trims and lower-cases a key and inserts it where
 * a binary search lands, unless sorting is switched off, in which case it appends. Order lists the
 * record number of each position as five digits. The two helpers below build an index in a given
 * order without sorting and read the keys back by position.
 */
#include "util/cls_Sort.h"

#include "RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// An index whose positions hold the keys in the given order, built without sorting.
cls_Sort indexOf(const QStringList &keys) {
    cls_Sort index;
    // With sorting off, each Add appends, so the positions hold exactly the keys given; sorting is
    // switched back on so that the caller's next Add searches these positions.
    index.setSortOff(true);
    for (const QString &key : keys)
        index.Add(key);
    index.setSortOff(false);
    return index;
}

// ItemUBound is the last position, -1 when the index is empty, so the loop reads nothing from an
// empty index.
QStringList keysInOrder(const cls_Sort &index) {
    QStringList keys;
    for (int position = 0; position <= index.ItemUBound(); ++position)
        keys << index.List(position);
    return keys;
}

} // namespace

TEST(Sort, AddTrimsLowerCasesAndSorts) {
    cls_Sort index;
    EXPECT_EQ(index.Add("Bob"), 0);
    EXPECT_EQ(index.Add(" alice "), 0);
    EXPECT_EQ(index.Add("CAROL"), 2);
    EXPECT_EQ(keysInOrder(index), QStringList({"alice", "bob", "carol"}));
    // Bob got record 0, alice record 1 and carol record 2, so the positions alice, bob, carol give
    // 00001, 00000 and 00002.
    EXPECT_EQ(index.Order(), "000010000000002");
    EXPECT_EQ(index.Search("Alice"), 0);
    EXPECT_EQ(index.Search("dave"), -1);
    // Search matches "Alice" to "alice", so case does not stop a match, but a leading blank does.
    EXPECT_EQ(index.Search(" bob"), -1) << "searching does not trim";
}

// With equal keys the result is wherever the binary search stops, not the first or last equal key;
// for a,c,e,g,i,k plus h the answer is 4, just before i.
TEST(Sort, InsertionPositionFollowsTheBinarySearch) {
    const struct {
        QStringList keys;
        QString text;
        int position;
    } cases[] = {
        {{}, "a", 0},
        {{"a"}, "a", 0},
        {{"a", "a"}, "a", 1},
        {{"a", "a", "a"}, "a", 1}, // in front of an equal key, not the first one
        {{"a", "b"}, "a", 0},
        {{"b", "c"}, "a", 0},
        {{"a", "c"}, "b", 1},
        {{"a", "b", "c"}, "d", 3},
        {{"a", "b", "b", "b", "b", "b", "c"}, "b", 1},
        {{"b", "b", "b"}, "c", 3},
        {{"a", "c", "e", "g", "i", "k"}, "h", 4},
        {{"a", "c", "e", "g", "i", "k"}, "b", 1},
    };
    for (const auto &c : cases) {
        cls_Sort index = indexOf(c.keys);
        EXPECT_EQ(index.Add(c.text), c.position)
            << c.keys.join(',').toStdString() << " + " << c.text.toStdString();
    }
}

TEST(Sort, KeysCompareByCharacterCode) {
    cls_Sort index;
    index.Add("b");
    index.Add("a");
    // Update keeps the text as given, so an upper-case key sorts before every lower-case one.
    EXPECT_EQ(index.Update(1, "Zed"), 0);
    EXPECT_EQ(keysInOrder(index), QStringList({"Zed", "a"}));
    EXPECT_EQ(index.Search("zed"), -1);
    // Positions outside the index are refused with -1.
    EXPECT_EQ(index.Update(5, "x"), -1);
    EXPECT_EQ(index.Update(-1, "x"), -1);
}

// With sorting off, Add returns the appended position and Search finds no key, since the positions
// are not in order.
TEST(Sort, SortOffKeepsTheAddingOrderAndFindsNothing) {
    cls_Sort index;
    index.setSortOff(true);
    EXPECT_EQ(index.Add("c"), 0);
    EXPECT_EQ(index.Add("a"), 1);
    EXPECT_EQ(index.Add("b"), 2);
    EXPECT_EQ(keysInOrder(index), QStringList({"c", "a", "b"}));
    for (const char *key : {"a", "b", "c"})
        EXPECT_EQ(index.Search(key), -1);
}

// Delete returns the last position left, so it gives 1 and then 0 here, and -1 both for an
// out-of-range position and when the last key goes.
TEST(Sort, DeleteRemovesPositionsAndEmptyIndexStartsAgain) {
    cls_Sort index;
    index.Add("a");
    index.Add("b");
    index.Add("c");
    EXPECT_EQ(index.Delete(3), -1);
    EXPECT_EQ(index.Delete(2), 1);
    EXPECT_EQ(index.Delete(0), 0);
    EXPECT_EQ(keysInOrder(index), QStringList({"b"}));
    // Record numbers are not renumbered after a delete; once the index is empty they start again
    // at 0, as the z below shows.
    EXPECT_EQ(index.DataIndex(0), 1) << "the records stay until the index empties";
    EXPECT_EQ(index.Delete(0), -1);
    EXPECT_EQ(index.ItemUBound(), -1);
    EXPECT_EQ(index.Order(), "");
    index.Add("z");
    EXPECT_EQ(index.DataIndex(0), 0);
}

// Records 0 to 3 hold c, b, x and a, sorted to positions a, b, c, x; deleting x at position 3
// leaves a(3), b(1), c(0), hence 00003 00001 00000.
TEST(Sort, PositionsMapToDataAndCallerIndices) {
    cls_Sort index;
    index.AddWithCallerIndex("c", 10);
    index.AddWithCallerIndex("b", 11);
    index.AddWithCallerIndex("x", 12);
    index.AddWithCallerIndex("a", 11);
    index.Delete(3); // x
    EXPECT_EQ(index.Order(), "000030000100000");
    EXPECT_EQ(index.ItemUBound(), 2);
    EXPECT_EQ(index.DataIndex(2), 0);
    EXPECT_EQ(index.DataIndex(3), -1);
    EXPECT_EQ(index.DataIndex(-1), -1);
    EXPECT_EQ(index.DataIndexToIndex(1), 1);
    EXPECT_EQ(index.DataIndexToIndex(2), -1) << "deleted records are not in the order";
    EXPECT_EQ(index.DataIndexToIndex(-1), -1);
    // Both a and b carry caller index 11; a sits at position 0, so it is the one found.
    EXPECT_EQ(index.CallerIndexToIndex(11), 0) << "the first position with it";
    EXPECT_EQ(index.CallerIndexToIndex(-1), -1);
    EXPECT_EQ(index.CallerIndex(2), 10);

    // Setters ignore a position outside the index, and getters there give an empty text, 0.0 or
    // -1.
    index.setTag(1, "tag");
    index.setData(1, 2.5);
    index.setTag(7, "ignored");
    EXPECT_EQ(index.Tag(1), "tag");
    EXPECT_EQ(index.Data(1), 2.5);
    EXPECT_EQ(index.Tag(7), "");
    EXPECT_EQ(index.Data(7), 0.0);
    EXPECT_EQ(index.List(7), "");
    EXPECT_EQ(index.CallerIndex(7), -1);
}

// ListToData(true) stores the code of the first character (0 for an empty key, 0xE9 for é);
// ListToData(false) stores the leading number, so "7e2" reads as 700 and text without a number as
// 0.
TEST(Sort, ListToDataReadsFirstCharacterOrLeadingNumber) {
    const struct {
        QString key;
        double character;
        double number;
    } cases[] = {
        {"12abc", '1', 12}, {"-3.5 x", '-', -3.5}, {"abc", 'a', 0},
        {"", 0, 0},         {"7e2", '7', 700},     {"\u00e9t\u00e9", 0xE9, 0},
    };
    cls_Sort index;
    index.setSortOff(true);
    for (const auto &c : cases)
        index.Add(c.key);
    index.ListToData(true);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(index.Data(i), cases[i].character) << cases[i].key.toStdString();
    index.ListToData(false);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(index.Data(i), cases[i].number) << cases[i].key.toStdString();
}

// MaxRecords is the count whose last record number, 99999, still fits the five digits of Order;
// one more Add returns -1 and leaves the index unchanged.
TEST(Sort, RecordsBeyondFiveDigitsAreRefused) {
    cls_Sort index;
    index.setSortOff(true);
    for (int i = 0; i < cls_Sort::MaxRecords; ++i)
        ASSERT_EQ(index.Add("k"), i);
    EXPECT_EQ(index.Add("k"), -1);
    EXPECT_EQ(index.ItemUBound(), cls_Sort::MaxRecords - 1);
    EXPECT_EQ(index.DataIndex(cls_Sort::MaxRecords - 1), 99999);
}

// Each line is a key, a TAB and a value: keys are trimmed and lower-cased, the further TAB fields
// are joined with a blank into the tag, values are trimmed, blank lines are skipped, and a line
// without a TAB gets an empty tag.
TEST(Sort, LoadReadsKeysAndValuesOfATableFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("table.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Windows-1252 bytes (0xE9 is e-acute): not UTF-8, so read as the older code page.
    file.write(
        "  Zebra\tStripes \r\n\r\nlonely\r\nApple\tred\tand green\n  \nCaf\xE9\t\xE9t\xE9\n");
    file.close();

    cls_Sort index;
    EXPECT_EQ(index.Load(path), 0);
    EXPECT_EQ(keysInOrder(index), QStringList({"apple", "caf\u00e9", "lonely", "zebra"}));
    EXPECT_EQ(index.Tag(0), "red and green");
    EXPECT_EQ(index.Tag(1), "\u00e9t\u00e9");
    EXPECT_EQ(index.Tag(2), "");
    EXPECT_EQ(index.Tag(3), "Stripes");
}

// An unreadable file returns -1, shows one critical box and leaves the index empty.
TEST(Sort, LoadOfAMissingFileShowsTheErrorBox) {
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.txt");
    cls_Sort index;
    EXPECT_EQ(index.Load(path), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].key, "msg_FailedToOpenFile");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(index.ItemUBound(), -1);
}

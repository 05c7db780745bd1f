/*
 * Checks the edit operations of the order index on one list, changed step by step. Each operation
 * returns -1 and leaves the list unchanged when an index is out of range.
 */
#include "app/mail/cls_OrderIndex.h"

#include <gtest/gtest.h>

namespace {

// Copies the list through Value, so the checks compare plain lists.
QList<int> values(const cls_OrderIndex &order) {
    QList<int> list;
    for (int i = 0; i < order.Count(); ++i)
        list.append(order.Value(i));
    return list;
}

cls_OrderIndex filled(std::initializer_list<qint16> items) {
    cls_OrderIndex order;
    for (qint16 item : items)
        order.Add(item);
    return order;
}

TEST(OrderIndexTest, EditsKeepTheListAndRefuseIndexesOutside) {
    cls_OrderIndex empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.LastIndex(), -1);
    EXPECT_EQ(empty.Value(0), -1);
    EXPECT_EQ(empty.Delete(0), -1);
    EXPECT_EQ(empty.Move(0, 0), -1);

    // Insert at 1 shifts 7 and 2 one place up.
    cls_OrderIndex order = filled({4, 7, 2});
    order.Insert(1, 9);
    EXPECT_EQ(values(order), QList<int>({4, 9, 7, 2}));
    EXPECT_EQ(order.IndexForValue(7), 2);
    EXPECT_EQ(order.IndexForValue(5), -1);

    struct Case {
        int from, to, result;
        QList<int> after;
    };
    // The moves run in order on the same list. 0→3 takes 4 from the front to the end, and 3→0
    // brings it back. Equal indexes succeed without change. Index 4, which equals Count, and -1
    // are refused.
    const Case moves[] = {
        {0, 3, 0, {9, 7, 2, 4}},  {3, 0, 0, {4, 9, 7, 2}},   {1, 1, 0, {4, 9, 7, 2}},
        {4, 0, -1, {4, 9, 7, 2}}, {0, -1, -1, {4, 9, 7, 2}},
    };
    for (const Case &move : moves) {
        EXPECT_EQ(order.Move(move.from, move.to), move.result) << move.from << "->" << move.to;
        EXPECT_EQ(values(order), move.after) << move.from << "->" << move.to;
    }

    // Removing 9 leaves three items, so index 3 is now out of range.
    EXPECT_EQ(order.Delete(1), 0);
    EXPECT_EQ(order.Delete(3), -1);
    EXPECT_EQ(values(order), QList<int>({4, 7, 2}));
    order.Reset();
    EXPECT_EQ(order.Count(), 0);
}

} // namespace

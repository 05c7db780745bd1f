/*
 * Drives cls_ListOrder and its modal frm_ListOrder: entries are added with integer ids, a
 * RecordingDialogs callback moves or deletes entries in the dialog, and the new order is read back
 * through those ids. Each callback is registered just before the call that opens the dialog and
 * returns the dialog's result. The static of_Choose is covered too: it gives the reordered ids on
 * OK and no value on Cancel, even after a move.
 */
#include "lists/cls_ListOrder.h"
#include "lists/frm_ListOrder.h"

#include "ListTestSupport.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using testing_support::RecordingDialogs;
using testing_support::RecordingMessageBox;

namespace {

// Item texts in display order, row 0 first.
QStringList entries(const QListWidget &list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// An ASSERT in a void helper returns only from the helper, so a missing button fails the test
// while the caller carries on.
void click(QDialog &dialog, const char *name) {
    auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
    ASSERT_TRUE(button) << name;
    button->click();
}

} // namespace

TEST(ListOrder, MovesEntriesAndGivesTheirIdsBack) {
    liststest::installCatalogue();
    RecordingDialogs dialogs;
    cls_ListOrder order;
    // The false here keeps cmd_Delete hidden; DeleteAsksFirst passes true and deletes.
    ASSERT_EQ(order.of_Register(nullptr, QStringLiteral("Page Order"), false), 0);
    order.of_Add(QStringLiteral("A"), 10);
    order.of_Add(QStringLiteral("B"), 20);
    order.of_Add(QStringLiteral("C"), 30);
    // With three entries the valid indexes are 0 to 2, so 3 is refused with -1.
    EXPECT_EQ(order.of_SetListIndex(3), -1);
    ASSERT_EQ(order.of_SetListIndex(0), 0);

    dialogs.answerModal([](QDialog &dialog) {
        auto &form = static_cast<frm_ListOrder &>(dialog);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Page Order"));
        EXPECT_TRUE(form.findChild<QPushButton *>(QStringLiteral("cmd_Delete"))->isHidden());
        // The first entry goes no higher, the last no lower.
        EXPECT_EQ(form.move(frm_ListOrder::Move::Up), -1);
        EXPECT_EQ(form.move(frm_ListOrder::Move::ToTop), -1);
        // ToBottom moves A from index 0 to 2: A,B,C becomes B,C,A.
        click(form, "cmd_ToBottom");
        EXPECT_EQ(entries(*form.lst_List), QStringList({"B", "C", "A"}));
        // A is now last, so Down is refused as well.
        EXPECT_EQ(form.move(frm_ListOrder::Move::Down), -1);
        // The keys do what the buttons do.
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.lst_List, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(entries(*form.lst_List), QStringList({"B", "A", "C"}));
        // ToTop brings A back to the top, giving A,B,C again.
        click(form, "cmd_ToTop");
        form.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/list-order.png"));
        click(form, "cmd_OK");
        return dialog.result();
    });
    // After OK each id maps to its entry's final position: 10, 20 and 30 sit at 0, 1 and 2.
    ASSERT_EQ(order.of_Show(), 0);
    EXPECT_EQ(order.of_FindIndex(10), 0);
    EXPECT_EQ(order.of_FindIndex(20), 1);
    EXPECT_EQ(order.of_FindIndex(30), 2);
    EXPECT_EQ(order.of_FindIndex(40), -1);
    EXPECT_EQ(order.of_Get(-1), QStringLiteral("A"));
    EXPECT_EQ(order.of_Get(5), QString());
    EXPECT_EQ(order.of_UnRegister(), 0);

    // A cancelled choice gives nothing back.
    dialogs.answerModal([](QDialog &dialog) {
        click(dialog, "cmd_Down");
        click(dialog, "cmd_Cancel");
        return dialog.result();
    });
    EXPECT_FALSE(cls_ListOrder::of_Choose(nullptr, {}, {"A", "B"}, {1, 2}, 0).has_value());
    dialogs.answerModal([](QDialog &dialog) {
        click(dialog, "cmd_Down");
        click(dialog, "cmd_OK");
        return dialog.result();
    });
    // Down moves A below B, so texts A,B with ids 1,2 come back as ids 2,1.
    EXPECT_EQ(cls_ListOrder::of_Choose(nullptr, {}, {"A", "B"}, {1, 2}, 0), QList<int>({2, 1}));
}

TEST(ListOrder, DeleteAsksFirst) {
    liststest::installCatalogue();
    RecordingDialogs dialogs;
    RecordingMessageBox boxes;
    cls_ListOrder order;
    order.of_Register(nullptr, {}, true);
    order.of_Add(QStringLiteral("Keep"), 1);
    order.of_Add(QStringLiteral("Drop"), 2);
    order.of_SetListIndex(1);
    // Answers are used in order: the first deleteSelected gets No, the second gets Yes.
    boxes.answer(platform::MsgNo);
    boxes.answer(platform::MsgYes);
    dialogs.answerModal([](QDialog &dialog) {
        auto &form = static_cast<frm_ListOrder &>(dialog);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("List Order"));
        // After No the entry stays and -1 comes back; after Yes Drop is removed and 0 comes back.
        EXPECT_EQ(form.deleteSelected(), -1);
        EXPECT_EQ(form.deleteSelected(), 0);
        EXPECT_EQ(entries(*form.lst_List), QStringList({"Keep"}));
        click(form, "cmd_OK");
        return dialog.result();
    });
    ASSERT_EQ(order.of_Show(), 0);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToDelete", "msg_SureToDelete"}));
    // The question names the entry in single quotes.
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("'Drop'")));
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    // Once OK is clicked the deleted entry's id is no longer found.
    EXPECT_EQ(order.of_FindIndex(2), -1);
}

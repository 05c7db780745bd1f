/*
 * Tests the tray's day-edit and day-option dialogs against files in a temporary home, with message
 * boxes and modal dialogs recorded instead of shown. The day-edit tests pass the row in and read
 * the answer back through the global exchange, gv_DialogResult and gs_DialogText, and check how
 * dates are written and which input is refused with which message and focus. The option tests load
 * a cls_SpecialDay from a written settings file and check the file list, the range fields and what
 * OK or Cancel leave in the settings. The last test makes the settings unwritable and checks that
 * the list editor and the day file stay as they were.
 */
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/frm_ListEdit.h"
#include "locale/MessageCatalogue.h"
#include "tray/cls_SpecialDay.h"
#include "tray/frm_DayEdit.h"
#include "tray/frm_DayOption.h"
#include "util/ProgramValues.h"

#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using testing_support::RecordingDialogs;
using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

// A missing child is reported as a non-fatal failure that carries its name, and null is returned.
template <class T> T *child(QWidget &dialog, const char *name) {
    T *found = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class DayDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The function-local static installs the catalogue once for the whole test program, while
        // each test still checks the outcome.
        static const bool installed = localization::installMessageCatalogue();
        ASSERT_TRUE(installed);
        display.AddTitle("Description, Date");
        display.AddTitle("Date");
        list.of_Register(&display);
        // The one stored row lets the refusal test find a clash with an existing pair.
        const QString file =
            home.write("_file/Private.day", "QLO\t1.01\r\nMum's birthday\t8888/05/20\r\n");
        // The fourth argument false matches the display-all cases in the SpecialDays tests, so the
        // row is listed whatever today's date.
        list.of_Load({file}, 0, 0, false, false);
    }

    // Opens the day dialog on row (new when isNew), types and presses OK.
    frm_DayEdit *open(bool isNew, const QString &row) {
        // The exchange is cleared and filled before the dialog is built. gv_DialogResult carries
        // the isNew flag and gs_DialogText the row under edit.
        ResetDialogExchange();
        gv_DialogResult = isNew;
        gs_DialogText = row;
        // Assigning a new dialog destroys the one from the previous call.
        edit = std::make_unique<frm_DayEdit>(list);
        return edit.get();
    }
    void type(const QString &description, const QString &date) {
        child<QLineEdit>(*edit, "txt_Description")->setText(description);
        child<QLineEdit>(*edit, "txt_Date")->setText(date);
        // OK validates the fields. On success the exchange holds 1 and the written row; on refusal
        // one message key is recorded.
        child<QPushButton>(*edit, "cmd_OK")->click();
    }

    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
    cls_PicList display;
    cls_List list;
    std::unique_ptr<frm_DayEdit> edit;
};

TEST_F(DayDialogs, TheDayDialogTakesADateInAnyOfItsFormsAndWritesItOneWay) {
    open(true, "");
    EXPECT_EQ(child<QLineEdit>(*edit, "txt_Date")->text(),
              QDate::currentDate().toString("yyyy/MM/dd"));
    // The screenshot goes into the folder given by the build's screenshot macro.
    edit->grab().save(QStringLiteral(QUILLO_TRAY_SCREENSHOTS "/day-edit.png"));
    // Leading and trailing spaces are trimmed, the tab inside the description becomes a space
    // because a tab separates the row's fields, and " 2001-7-31 " is zero-padded with slashes,
    // giving "Trip abroad\t2001/07/31".
    type("  Trip\tabroad ", " 2001-7-31 ");
    EXPECT_EQ(edit->result(), QDialog::Accepted);
    EXPECT_EQ(gv_DialogResult.toInt(), 1);
    EXPECT_EQ(gs_DialogText, "Trip abroad\t2001/07/31");
    EXPECT_TRUE(boxes.shown().isEmpty());

    // An existing row shows its date as stored.
    open(false, "Mum's birthday\t8888/05/20");
    EXPECT_EQ(child<QLineEdit>(*edit, "txt_Date")->text(), "8888/05/20");
}

TEST_F(DayDialogs, TheDayDialogRefusesWhatIsNoRowAndStaysOpen) {
    const struct {
        const char *description;
        const char *date;
        const char *key;
        const char *focus;
    } refused[] = {
        {"  ", "2001/07/31", "msg_InputRequired", "txt_Description"},
        {"Trip", "2001/02/29", "msg_DateRequired", "txt_Date"}, // not a leap year
        {"Trip", "31.7.2001", "msg_DateRequired", "txt_Date"},
        {"Trip", "", "msg_DateRequired", "txt_Date"},
        // The same pair as a row already has, in other case and form.
        {"MUM'S BIRTHDAY", "8888-5-20", "msg_ModifyInput", "txt_Description"},
    };
    // Each case gets a fresh dialog that is shown, so isVisible and focusWidget mean something. A
    // refusal must keep the dialog open, record exactly its one key and put focus on the field at
    // fault.
    for (const auto &r : refused) {
        SCOPED_TRACE(r.key);
        boxes.clear();
        open(true, "");
        edit->show();
        type(r.description, r.date);
        EXPECT_NE(edit->result(), QDialog::Accepted);
        EXPECT_TRUE(edit->isVisible());
        ASSERT_EQ(boxes.keys(), QStringList({r.key}));
        EXPECT_EQ(edit->focusWidget() ? edit->focusWidget()->objectName() : "", r.focus);
        // Only Reject closes the dialog here, and it writes -1 into the exchange.
        edit->reject();
        EXPECT_EQ(gv_DialogResult.toInt(), -1);
    }
    // A 29 February of every year is a date.
    boxes.clear();
    open(true, "");
    // Year 2001 refuses 29 February (see the table above), but this row's date is accepted and
    // padded to 8888/02/29.
    type("Leap birthday", "8888/2/29");
    EXPECT_EQ(gs_DialogText, "Leap birthday\t8888/02/29");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DayDialogs, TheEditedRowMayKeepItsOwnPair) {
    // With row 0 selected as the row under edit, the duplicate check leaves it out, so its own
    // pair passes and is still written zero-padded.
    display.setRow(0);
    open(false, "Mum's birthday\t8888/05/20");
    type("Mum's birthday", "8888/5/20");
    EXPECT_EQ(edit->result(), QDialog::Accepted);
    EXPECT_EQ(gs_DialogText, "Mum's birthday\t8888/05/20");
}

class DayOptions : public ::testing::Test {
protected:
    // Three internal day files, and settings with a range of 2 and 9 that watch one name,
    // Holidays, for which no file is written. Load runs only after all of them exist.
    void SetUp() override {
        static const bool installed = localization::installMessageCatalogue();
        ASSERT_TRUE(installed);
        home.write("_file/_internal/Holiday.day", "QLO\t1.01\r\n");
        home.write("_file/_internal/Birthdays.day", "QLO\t1.01\r\n");
        home.write("_file/_internal/My Special Days 2.day", "QLO\t1.01\r\n");
        home.write("_file/private.ini", "[Special Days]\r\nBefore=2\r\nAfter=9\r\n"
                                        "FileCount=1\r\nFile_0=Holidays\r\n");
        days.Load();
    }
    // Selected entries get a trailing " *", so a single list compares both the names and the
    // choice.
    static QStringList entries(QListWidget &files) {
        QStringList texts;
        for (int i = 0; i < files.count(); ++i)
            texts << files.item(i)->text() + (files.item(i)->isSelected() ? " *" : "");
        return texts;
    }

    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
    cls_SpecialDay days;
};

TEST_F(DayOptions, TheFilesAreListedAndTheWatchedOnesChosen) {
    frm_DayOption dialog(days);
    // The dialog is shown because isVisible below is false for every child of a hidden window.
    dialog.show();
    auto *files = child<QListWidget>(dialog, "lst_Files");
    // Only the watched "Holidays" is chosen, not "Holiday" whose name is part of it.
    EXPECT_EQ(entries(*files), QStringList({"My Special Days 2", "My Own Special Days", "Birthdays",
                                            "Holiday", "Holidays *"}));
    EXPECT_EQ(child<QLineEdit>(dialog, "txt_Before")->text(), "2");
    EXPECT_EQ(child<QLineEdit>(dialog, "txt_After")->text(), "9");
    dialog.grab().save(QStringLiteral(QUILLO_TRAY_SCREENSHOTS "/day-option.png"));

    // Display All hides the range; OK needs a chosen file.
    auto *all = child<QCheckBox>(dialog, "chk_DisplayAll");
    all->setChecked(true);
    EXPECT_FALSE(child<QLineEdit>(dialog, "txt_Before")->isVisible());
    EXPECT_FALSE(child<QLabel>(dialog, "lbl_After")->isVisible());
    all->setChecked(false);
    EXPECT_TRUE(child<QLineEdit>(dialog, "txt_After")->isVisible());
    // With nothing chosen OK is disabled, and choosing any one entry enables it again.
    files->clearSelection();
    EXPECT_FALSE(child<QPushButton>(dialog, "cmd_OK")->isEnabled());
    files->item(1)->setSelected(true);
    EXPECT_TRUE(child<QPushButton>(dialog, "cmd_OK")->isEnabled());
}

// The lambda answers the options dialog that chooseOptions opens as a modal, and its return value
// is the dialog's result.
TEST_F(DayOptions, OKPutsTheChoicesInTheSettingsAndTheCallerWritesThem) {
    dialogs.answerModal([](QDialog &dialog) {
        auto *files = child<QListWidget>(dialog, "lst_Files");
        files->clearSelection();
        files->item(4)->setSelected(true); // Holidays
        files->item(3)->setSelected(true); // Holiday, though a part of Holidays
        files->item(2)->setSelected(true); // Birthdays
        auto *before = child<QLineEdit>(dialog, "txt_Before");
        before->setText(" 12 days");
        // The text is cleaned up only when editingFinished fires: " 12 days" becomes "12".
        QMetaObject::invokeMethod(before, "editingFinished");
        EXPECT_EQ(before->text(), "12");
        // "-4" is saved as 0, as daysAfter shows below.
        child<QLineEdit>(dialog, "txt_After")->setText("-4");
        // A double click on an entry acts as OK and chooses it too.
        emit files->itemDoubleClicked(files->item(1));
        return dialog.result();
    });
    EXPECT_TRUE(days.chooseOptions(nullptr));
    cls_SpecialDay saved;
    saved.Load();
    // The files come back in list order, items 1 to 4. Holidays still resolves to a path under
    // _internal although the file was never written.
    EXPECT_EQ(saved.watchedFiles(), QStringList({home.path() + "_file/Private.day",
                                                 home.path() + "_file/_internal/Birthdays.day",
                                                 home.path() + "_file/_internal/Holiday.day",
                                                 home.path() + "_file/_internal/Holidays.day"}));
    EXPECT_EQ(saved.daysBefore(), 12);
    EXPECT_EQ(saved.daysAfter(), 0);

    // Cancel leaves the settings as they were.
    dialogs.answerModal([](QDialog &dialog) {
        child<QCheckBox>(dialog, "chk_DisplayAll")->setChecked(true);
        dialog.reject();
        return dialog.result();
    });
    // This time chooseOptions returns false, and displayAll stays off both in memory and in the
    // file.
    EXPECT_FALSE(days.chooseOptions(nullptr));
    EXPECT_FALSE(days.displayAll());
    saved.Load();
    EXPECT_FALSE(saved.displayAll());
}

// Settings that cannot be written are not used: the editor keeps the due days it shows
// read-only, and OK leaves the day file whole.
TEST(DayOptionsSaveFails, NothingChangesAndTheUserIsTold) {
    static const bool installed = localization::installMessageCatalogue();
    ASSERT_TRUE(installed);
    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
    // A folder at the settings file's path makes every write of the settings fail.
    home.write("_file/private.ini/blocker", ""); // a folder where the file should be
    // Of the four rows only "Soon", due tomorrow, falls inside the range, so the editor's display
    // ends at row 0.
    const QString due = QDate::currentDate().addDays(1).toString("yyyy/MM/dd");
    const QByteArray four = ("QLO\t1.01\r\nSoon\t" + due +
                             "\r\nOld\t1990/01/01\r\nFar\t2090/01/01\r\nAlso far\t2091/01/01\r\n")
                                .toUtf8();
    const QString file = home.write("_file/Private.day", four);
    cls_SpecialDay days;
    ResetDialogExchange();
    gv_DialogResult = false;
    gi_DialogMode = 0;
    dialogs.answerModal([&](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_TRUE(editor.isReadOnly());
        // The nested answer is registered before cmd_Option is clicked, so it answers the options
        // dialog that the click opens.
        dialogs.answerModal([](QDialog &options) {
            child<QCheckBox>(options, "chk_DisplayAll")->setChecked(true);
            child<QPushButton>(options, "cmd_OK")->click();
            return options.result();
        });
        child<QPushButton>(editor, "cmd_Option")->click();
        // Display All stays off after OK because the settings could not be written.
        EXPECT_FALSE(days.displayAll());
        EXPECT_TRUE(editor.isReadOnly());
        EXPECT_FALSE(child<QPushButton>(editor, "cmd_Add")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(editor, "cmd_Delete")->isEnabled());
        EXPECT_EQ(editor.display().ItemUBound(), 0);
        child<QPushButton>(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FileFailedToSave"});
    // The options dialog opens from within the editor, so it is recorded second.
    EXPECT_EQ(dialogs.modalsShown(), QStringList({"frm_ListEdit", "frm_DayOption"}));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The day file must read back byte for byte as written.
    EXPECT_EQ(saved.readAll(), four);
}

} // namespace

/*
 * Drives the list editor dialog through handlers queued on recorders of modal dialogs, message
 * boxes and file choosers, covering the address book, special-day files, imports and exports,
 * refused files, row lookup and the picture popup. Every handler and answer is queued before the
 * click or run call that consumes it, and they are used in the order queued. The globals
 * gv_DialogResult, gi_DialogMode and gs_DialogText carry state between a test and the forms: the
 * tests set gv_DialogResult false before opening day settings and true for the address book, and
 * gi_DialogMode -1 runs a check that shows no window.
 */
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/frm_ListEdit.h"
#include "lists/frm_ListOrder.h"
#include "lists/frm_MailName.h"
#include "lists/frm_NameEdit.h"
#include "lists/frm_PicList.h"
#include "lists/ISpecialDays.h"

#include "FormCatalogueCheck.h"
#include "ListTestSupport.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "util/ProgramValues.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using testing_support::RecordingDialogs;
using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

// Day files and the display settings, as the special-days settings hand them over.
struct DaySettings final : ISpecialDays {
    // Loads nothing; each test fills files itself before the editor reads them.
    void load() override {}
    QStringList watchedFiles() const override { return files; }
    // With 3 days before and 10 after, rows dated yesterday or two days ahead count as due, while
    // 2001/01/01 does not.
    int daysBefore() const override { return 3; }
    int daysAfter() const override { return 10; }
    bool displayAll() const override { return all; }
    // The day dialog answers with the next row, as typed and OK'd; none cancels.
    void editDay(cls_List &, QWidget *) override {
        seen << gs_DialogText;
        gv_DialogResult = typed.isEmpty() ? -1 : 1;
        if (!typed.isEmpty()) gs_DialogText = typed.takeFirst();
    }
    // Counts the calls so a test can check that the options step ran once. The return value
    // decides whether the options were accepted.
    bool chooseOptions(QWidget *) override {
        ++optionRuns;
        return optionsOk;
    }
    // Paths of the day files, in the order the tests list them.
    QStringList files;
    bool all = false;
    // Rows still to be answered by editDay, taken from the front.
    QStringList typed;
    // Every row editDay was handed, in call order.
    QStringList seen;
    int optionRuns = 0;
    bool optionsOk = true;
};

// Looks the button up by object name; findChild gives null when no child has that name.
QPushButton *buttonOf(QWidget &form, const char *name) {
    return form.findChild<QPushButton *>(QLatin1String(name));
}

// The index is a display slot, not a list row. After scrolling to Top 5, slot 1 shows row 6.
QLabel *rowLabel(QWidget &form, int visible) {
    return form.findChild<QLabel *>(QStringLiteral("lbl_List_%1").arg(visible));
}

QLabel *rowPicture(QWidget &form, int visible) {
    return form.findChild<QLabel *>(QStringLiteral("pic_List_%1").arg(visible));
}

// Fills the name dialog as a user types and presses OK.
RecordingDialogs::ModalHandler typeName(const QString &name, const QString &email,
                                        const QString &comment = {}) {
    // Captures by value because the handler runs later, once the name dialog opens. It returns the
    // dialog's result after OK so the recorder sees the same code the form set.
    return [=](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frm_NameEdit"));
        // Also saves a screenshot of the filled dialog to the screenshot folder.
        dialog.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/name-edit.png"));
        auto *nameField = dialog.findChild<QLineEdit *>(QStringLiteral("txt_Name"));
        nameField->setText(name);
        dialog.findChild<QLineEdit *>(QStringLiteral("txt_EMail"))->setText(email);
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("txt_Comment"))->setPlainText(comment);
        buttonOf(dialog, "cmd_OK")->click();
        return dialog.result();
    };
}

// In the popup, index 0 is "None", index 1 is the row's own picture, and later indices are folder
// pictures by name. With the pictures made in SetUp, 2 is cat.bmp and 3 is dog.bmp.
RecordingDialogs::ModalHandler pickPicture(int index) {
    return [=](QDialog &dialog) {
        auto &popup = static_cast<frm_PicList &>(dialog);
        // Makes sure the button exists before it is clicked.
        EXPECT_GT(popup.buttonCount(), index);
        popup.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/picture-popup.png"));
        popup.pictureButton(index)->click();
        return dialog.result();
    };
}

class ListEdit : public ::testing::Test {
protected:
    // Each test starts with the catalogue installed and three 30×30 pictures in the temporary
    // _symbol folder. The dialog exchange globals are reset to open the address book in normal
    // mode.
    void SetUp() override {
        liststest::installCatalogue();
        for (const auto &[name, colour] : {std::pair{"cat.bmp", Qt::darkYellow},
                                           {"dog.bmp", Qt::darkCyan},
                                           {"_Blank.bmp", Qt::white}}) {
            QImage picture(30, 30, QImage::Format_RGB32);
            picture.fill(colour);
            // mkpath succeeds when the folder already exists, so repeating it on each pass is
            // harmless.
            QDir().mkpath(home.path() + QStringLiteral("_symbol"));
            picture.save(home.path() + QStringLiteral("_symbol/") + QLatin1String(name));
        }
        ResetDialogExchange();
        gv_DialogResult = true;
        gi_DialogMode = 0;
    }
    // The address book file that frm_ListEdit::run(nullptr) reads and saves.
    QString book() const { return home.path() + QStringLiteral("_file/private.nad"); }

    // Declared before the recorders, so the temporary home exists before they do.
    TempHome home;
    RecordingMessageBox boxes;
    RecordingDialogs dialogs;
};

} // namespace

// The file lists Zed before Ann, but the display sorts by name: Ann is row 0 and Zed is row 1
// until Bea arrives between them. A row label joins its fields with spaces, and Edit stays
// disabled until a row is selected.
TEST_F(ListEdit, AddressBookAddsEditsDeletesAndSaves) {
    home.write(QStringLiteral("_file/private.nad"),
               "QLO\t1.01\r\nZed\tzed@example.com\r\nAnn\tann@example.com\t555\r\n");
    dialogs.answerModal([this](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Name and Address"));
        EXPECT_TRUE(buttonOf(editor, "cmd_Option")->isHidden());
        EXPECT_EQ(rowLabel(editor, 0)->text(), QStringLiteral("Ann ann@example.com 555"));
        EXPECT_FALSE(buttonOf(editor, "cmd_Edit")->isEnabled());

        // A new row, then its picture from the popup that opens for it.
        dialogs.answerModal(typeName(QStringLiteral("Bea"), QStringLiteral("bea@example.com"),
                                     QStringLiteral("two\nlines")));
        // Queued behind the name handler because Add opens the name dialog first and then the
        // picture popup for the new row.
        dialogs.answerModal(pickPicture(2));
        buttonOf(editor, "cmd_Add")->click();
        // Bea is sorted into row 1 and selected. Each line break of the comment is stored as
        // \x01\x01 so the row stays one line of the tab-separated file, and the empty phone field
        // keeps its tab.
        EXPECT_EQ(editor.display().Row(), 1);
        EXPECT_EQ(
            editor.display().GetRow(1),
            QStringLiteral("Bea\tbea@example.com\t\ttwo\x01\x01lines\t[Picture]cat.bmp[Picture]"));

        // A name that differs only in case and blanks stays in the dialog.
        dialogs.answerModal([this](QDialog &nameDialog) {
            // "  zED " matches Zed once case and blanks are ignored. The dialog shows
            // msg_ModifyInput and stays open, so the handler must cancel it itself.
            typeName(QStringLiteral("  zED "), QStringLiteral("z2@example.com"))(nameDialog);
            EXPECT_TRUE(nameDialog.isVisible());
            EXPECT_EQ(boxes.keys().last(), QStringLiteral("msg_ModifyInput"));
            buttonOf(nameDialog, "cmd_Cancel")->click();
            return nameDialog.result();
        });
        buttonOf(editor, "cmd_Add")->click();
        // Still three rows after the cancelled add: Ann, Bea and Zed.
        EXPECT_EQ(editor.display().ItemUBound(), 2);

        // A click selects, a double click edits; the row keeps its picture.
        QTest::mouseClick(rowLabel(editor, 1), Qt::LeftButton);
        EXPECT_EQ(editor.display().Row(), 1);
        // A selected row's label is painted black.
        EXPECT_EQ(rowLabel(editor, 1)->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_TRUE(buttonOf(editor, "cmd_Edit")->isEnabled());
        dialogs.answerModal(typeName(QStringLiteral("Bea Lee"), QStringLiteral("bea@example.org")));
        QTest::mouseDClick(rowLabel(editor, 1), Qt::LeftButton);
        // The comment is cleared because typeName was given none, and the picture field is kept
        // from before the edit.
        EXPECT_EQ(editor.display().GetRow(1),
                  QStringLiteral("Bea Lee\tbea@example.org\t\t\t[Picture]cat.bmp[Picture]"));

        editor.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/list-edit-book.png"));

        // The picture popup: the same picture again changes nothing, the empty one
        // stores the blank picture.
        dialogs.answerModal(pickPicture(1));
        // The point lies inside the row's picture and opens the popup for row 1.
        editor.pictureClicked(1, QPoint(40, 40));
        // Choosing the row's own picture again leaves it unchanged.
        EXPECT_EQ(editor.display().Picture(1), editor.display().PicturePath() + "cat.bmp");
        dialogs.answerModal(pickPicture(0));
        editor.pictureClicked(1, QPoint(40, 40));
        // "None" stores _Blank.bmp rather than an empty field.
        EXPECT_EQ(editor.display().Picture(1), editor.display().PicturePath() + "_Blank.bmp");

        // Keys move the selection; Delete asks first.
        editor.activateWindow();
        // Down moves the selection from Bea (row 1) to Zed (row 2).
        QTest::keyClick(&editor, Qt::Key_Down);
        EXPECT_EQ(editor.display().Row(), 2);
        // The Yes answer is queued before Delete because the question is modal.
        boxes.answer(platform::MsgYes);
        QTest::keyClick(&editor, Qt::Key_Delete);
        EXPECT_EQ(boxes.keys().last(), QStringLiteral("msg_SureToDeleteRecord"));
        // Zed is gone, leaving Ann and Bea Lee.
        EXPECT_EQ(editor.display().ItemUBound(), 1);

        EXPECT_EQ(editor.findChild<QComboBox *>(QStringLiteral("cmb_Col"))->count(), 4);
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    // Opens the editor modally; the first handler queued above runs inside it and closes it with
    // OK.
    frm_ListEdit::run(nullptr);
    // Each name or picture dialog opened along the way is recorded in order, including the
    // cancelled duplicate name and both popups opened by clicking the picture.
    EXPECT_EQ(dialogs.modalsShown(),
              QStringList({"frm_ListEdit", "frm_NameEdit", "frm_PicList", "frm_NameEdit",
                           "frm_NameEdit", "frm_PicList", "frm_PicList"}));
    EXPECT_EQ(gv_DialogResult, QVariant(true));
    // OK saved the list sorted, with the header kept, Zed deleted and Bea Lee holding the blank
    // picture.
    EXPECT_EQ(liststest::readAll(book()),
              QByteArray("QLO\t1.01\r\nAnn\tann@example.com\t555\r\n"
                         "Bea Lee\tbea@example.org\t\t\t[Picture]_Blank.bmp[Picture]\r\n"));
}

// Two answers are queued: Cancel for the first save question, which keeps the editor open, and No
// for the second, which closes it without saving.
TEST_F(ListEdit, CancelAsksAndNoKeepsTheFile) {
    const QByteArray old = "QLO\t1.01\r\nAnn\tann@example.com\r\n";
    home.write(QStringLiteral("_file/private.nad"), old);
    boxes.answer(platform::MsgCancel);
    boxes.answer(platform::MsgNo);
    dialogs.answerModal([](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_EQ(editor.addAddresses({"ANN@example.com", "new@example.com"}), 1);
        EXPECT_TRUE(editor.isChanged());
        // Text dropped on the editor adds the addresses in it.
        QMimeData dropped;
        // The dropped text mixes a display name with angle brackets and an "smtp:" prefix. Only
        // the new address is added, and it becomes both the name and the address of its row.
        dropped.setText(QStringLiteral("Ann <ann@example.com>; smtp:dropped@example.org"));
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&editor, &enter);
        // The drag must be accepted on entry, or the drop would not be a valid next step.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&editor, &drop);
        EXPECT_EQ(editor.display().GetRowData(1),
                  QStringLiteral("dropped@example.org\tdropped@example.org"));
        EXPECT_EQ(editor.display().ItemUBound(), 2);
        buttonOf(editor, "cmd_Cancel")->click();
        EXPECT_TRUE(editor.isVisible()); // Cancel in the question keeps it open
        buttonOf(editor, "cmd_Cancel")->click();
        return dialog.result();
    });
    frm_ListEdit::run(nullptr);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SaveChange", "msg_SaveChange"}));
    // No answered the second save question, so the file keeps its original bytes.
    EXPECT_EQ(liststest::readAll(book()), old);
}

TEST_F(ListEdit, HandedInAddressOpensTheNameDialog) {
    // The name and address are handed in through the two text globals, and the editor opens the
    // name dialog with them filled in.
    gs_DialogText = QStringLiteral("Carl");
    gs_DialogText2 = QStringLiteral("carl@example.com");
    dialogs.answerModal([this](QDialog &dialog) {
        // Queued inside the editor's handler, since the name dialog opens only after the editor is
        // showing.
        dialogs.answerModal([](QDialog &nameDialog) {
            EXPECT_EQ(nameDialog.findChild<QLineEdit *>(QStringLiteral("txt_Name"))->text(),
                      QStringLiteral("Carl"));
            buttonOf(nameDialog, "cmd_OK")->click();
            return nameDialog.result();
        });
        // The short wait runs the event loop so the name dialog can open and be answered before
        // the row is checked.
        QTest::qWait(20);
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_EQ(editor.display().GetRow(0), QStringLiteral("Carl\tcarl@example.com\t\t"));
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(nullptr);
    // No book existed before, so the saved file is the header plus Carl's row with empty phone and
    // comment fields.
    EXPECT_EQ(liststest::readAll(book()),
              QByteArray("QLO\t1.01\r\nCarl\tcarl@example.com\t\t\r\n"));
}

// Rows come from both files. Far, dated 2001, is outside the due window and never shows.
TEST_F(ListEdit, TwoDayFilesAreReadOnlyAndTheSilentCheckNamesDueDays) {
    const QDate today = QDate::currentDate();
    DaySettings days;
    days.files = {home.write(QStringLiteral("_file/a.day"),
                             QStringLiteral("QLO\t1.01\r\nToday\t%1\r\nFar\t2001/01/01\r\n"
                                            "Yesterday\t%2\r\n")
                                 .arg(today.toString(QStringLiteral("yyyy/MM/dd")),
                                      today.addDays(-1).toString(QStringLiteral("yyyy/MM/dd")))
                                 .toUtf8()),
                  home.write(QStringLiteral("_file/b.day"),
                             QStringLiteral("QLO\t1.01\r\nSoon\t%1\t[Picture]dog.bmp[Picture]\r\n")
                                 .arg(today.addDays(2).toString(QStringLiteral("yyyy/MM/dd")))
                                 .toUtf8())};
    gv_DialogResult = false;
    // Mode -1 opens no window. It leaves the due days in gs_DialogText, grouped as passed, today
    // and coming, each group with its marker.
    gi_DialogMode = -1;
    frm_ListEdit::run(&days);
    EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    EXPECT_EQ(
        gs_DialogText,
        QStringLiteral("[...Passed] Yesterday\t%1 [It's Today] Today\t%2 [Coming...] Soon\t%3")
            .arg(today.addDays(-1).toString(QStringLiteral("yyyy/MM/dd")),
                 today.toString(QStringLiteral("yyyy/MM/dd")),
                 today.addDays(2).toString(QStringLiteral("yyyy/MM/dd"))));

    gv_DialogResult = false;
    gi_DialogMode = 0;
    dialogs.answerModal([](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Special Days"));
        // Two day files together can only be viewed, so Add is disabled and a picture click
        // selects nothing.
        EXPECT_TRUE(editor.isReadOnly());
        EXPECT_EQ(editor.display().ItemUBound(), 2);
        EXPECT_FALSE(buttonOf(editor, "cmd_Add")->isEnabled());
        editor.pictureClicked(1, QPoint(10, 10));
        EXPECT_EQ(editor.display().Row(), -1);
        // Each due row's background follows its state: passed, today or coming.
        EXPECT_EQ(rowLabel(editor, 0)->palette().color(QPalette::Window),
                  QColor::fromRgb(cls_List::PassedColour));
        EXPECT_EQ(rowLabel(editor, 1)->palette().color(QPalette::Window),
                  QColor::fromRgb(cls_List::TodayColour));
        EXPECT_EQ(rowLabel(editor, 2)->palette().color(QPalette::Window),
                  QColor::fromRgb(cls_List::ComingColour));
        // Soon's dog.bmp from the second file is loaded into its slot.
        EXPECT_FALSE(rowPicture(editor, 2)->pixmap().isNull());
        EXPECT_EQ(editor.findChild<QComboBox *>(QStringLiteral("cmb_Col"))->currentText(),
                  QStringLiteral("Date"));
        editor.resize(editor.sizeHint());
        editor.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/list-edit-days.png"));
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    // Opening the editor again with the same settings leaves gv_DialogResult false.
    frm_ListEdit::run(&days);
    EXPECT_EQ(gv_DialogResult, QVariant(false));
}

// A single day file with displayAll can be edited and shows Option. Two typed rows are queued: the
// first answers Add, the second answers the Edit.
TEST_F(ListEdit, OneDayFileWithDisplayAllIsEdited) {
    const QDate today = QDate::currentDate();
    const QString day = today.addDays(1).toString(QStringLiteral("yyyy/MM/dd"));
    DaySettings days;
    days.all = true;
    days.files = {home.write(QStringLiteral("_file/private.day"),
                             "QLO\t1.01\t[Country]JP[Country]\r\nOld\t2001/01/01\r\n")};
    days.typed = {QStringLiteral("Tomorrow\t") + day, QStringLiteral("Ancient\t2001/01/01")};
    gv_DialogResult = false;
    dialogs.answerModal([&](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_FALSE(editor.isReadOnly());
        EXPECT_FALSE(buttonOf(editor, "cmd_Option")->isHidden());
        buttonOf(editor, "cmd_Add")->click();
        // The new day shows its state and the country of its file.
        EXPECT_EQ(editor.display().GetRow(editor.display().Row()),
                  QStringLiteral("[Coming...] Tomorrow\t") + day + QStringLiteral("\t[JP]"));
        // An edit is handed the row without its state.
        QTest::mouseClick(rowLabel(editor, 0), Qt::LeftButton);
        buttonOf(editor, "cmd_Edit")->click();
        // The editor hands over the row's stored text without the state or country additions.
        EXPECT_EQ(days.seen.last(), QStringLiteral("Old\t2001/01/01"));
        // Option asks to save first; Yes saves, then the list comes again.
        boxes.answer(platform::MsgYes);
        buttonOf(editor, "cmd_Option")->click();
        EXPECT_EQ(days.optionRuns, 1);
        // After Yes the changes are saved, the options run, and the list is reloaded with nothing
        // changed and no selection.
        EXPECT_FALSE(editor.isChanged());
        EXPECT_EQ(editor.display().Row(), -1);
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SaveChange"}));
    // The saved rows are date-sorted: the edit replaced Old with Ancient, Tomorrow follows, and
    // the header keeps its country.
    EXPECT_EQ(liststest::readAll(days.files.first()),
              QStringLiteral("QLO\t1.01\t[Country]JP[Country]\r\nAncient\t2001/01/01\r\n"
                             "Tomorrow\t%1\r\n")
                  .arg(day)
                  .toUtf8());
}

// File answers are used in request order: the vCard file for Import, then the export name.
TEST_F(ListEdit, ImportAndExportGoThroughTheChooser) {
    const QString exported = home.path() + QStringLiteral("export/book");
    dialogs.answerFile(QStringLiteral(QUILLO_LISTS_DATA "/contacts.vcf"));
    dialogs.answerFile(exported);
    dialogs.answerModal([](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        buttonOf(editor, "cmd_Import")->click();
        // The imported contacts give three rows, since the book starts with no file.
        EXPECT_EQ(editor.display().ItemUBound(), 2);
        EXPECT_TRUE(editor.isChanged());
        buttonOf(editor, "cmd_Export")->click();
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(nullptr);
    // One message reports the added contacts and a second names the cards that were not imported.
    ASSERT_EQ(boxes.keys(), QStringList({"msg_ContactsImported", "msg_ContactsNotImported"}));
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("3 contacts were added")));
    // The card without an address is named.
    EXPECT_TRUE(boxes.shown()[1].text.startsWith(QStringLiteral("1 contacts in '")));
    EXPECT_TRUE(boxes.shown()[1].text.endsWith(QStringLiteral("\nNo Address")))
        << boxes.shown()[1].text.toStdString();
    EXPECT_EQ(dialogs.fileRequests()[1].kind, platform::FileDialogRequest::Kind::Save);
    // The name the user gave gets the vCard extension.
    EXPECT_TRUE(liststest::readAll(exported + QStringLiteral(".vcf")).startsWith("BEGIN:VCARD"));
    // The imported contacts reach the saved book file after OK.
    EXPECT_TRUE(liststest::readAll(book()).contains("Ngozi Okafor\tngozi@example.org"));
}

// The chooser returns a non-calendar file first, then family.ics, then the export name.
TEST_F(ListEdit, DaysComeFromAndGoToCalendarFiles) {
    DaySettings days;
    days.all = true;
    days.files = {home.write(QStringLiteral("_file/private.day"),
                             "QLO\t1.01\t[Country]JP[Country]\r\nLeo\t8888/02/29\r\n"
                             "2027/05/05\tKodomo no hi\r\n")};
    const QString exported = home.path() + QStringLiteral("export/days");
    const QString notACalendar = home.write(QStringLiteral("notes.ics"), "Just some text\r\n");
    dialogs.answerFile(notACalendar);
    dialogs.answerFile(QStringLiteral(QUILLO_LISTS_DATA "/family.ics"));
    dialogs.answerFile(exported);
    gv_DialogResult = false;
    dialogs.answerModal([](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        buttonOf(editor, "cmd_Import")->click();
        // A file that is not a calendar brings msg_InvalidFileFormat and changes nothing.
        EXPECT_FALSE(editor.isChanged());
        // The leap-day birthday is there already; the other two are new.
        buttonOf(editor, "cmd_Import")->click();
        // Leo is already there, so Mum's birthday and the dinner are added, giving four rows.
        EXPECT_EQ(editor.display().ItemUBound(), 3);
        EXPECT_TRUE(editor.isChanged());
        buttonOf(editor, "cmd_Export")->click();
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    ASSERT_EQ(boxes.keys(),
              QStringList({"msg_InvalidFileFormat", "msg_DaysImported", "msg_DaysNotImported"}));
    EXPECT_TRUE(boxes.shown()[1].text.startsWith(QStringLiteral("2 special days were added")));
    // The leap-day birthday already there and the event without a summary, by name.
    EXPECT_TRUE(boxes.shown()[2].text.startsWith(QStringLiteral("2 events in '")));
    // Events left out are named one per line: the one without a summary by its date, and Leo as a
    // duplicate.
    EXPECT_TRUE(boxes.shown()[2].text.endsWith(QStringLiteral("\n2027/01/01\nLeo")))
        << boxes.shown()[2].text.toStdString();
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("Import Special Days"));
    EXPECT_EQ(dialogs.fileRequests()[0].filter.left(30),
              QStringLiteral("Calendar files (*.ics *.ical);"));
    // The export name gets the .ics extension.
    const QByteArray calendar = liststest::readAll(exported + QStringLiteral(".ics"));
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    // All four rows are exported as events, including the date-first Kodomo no hi.
    EXPECT_EQ(calendar.count("BEGIN:VEVENT"), 4);
    // A row written date first still has its description.
    EXPECT_TRUE(calendar.contains("DTSTART;VALUE=DATE:20270505\r\nSUMMARY:Kodomo no hi\r\n"));
    EXPECT_FALSE(calendar.contains("[JP]")); // display additions stay in the display
    EXPECT_TRUE(liststest::readAll(days.files.first())
                    .contains("Mum's birthday, with cake\t8888/05/20\r\n"));
}

// Checks the catalogue of each list form in turn. gv_DialogResult is set false before the day list
// and true before the name editor, matching what each form expects to open.
TEST_F(ListEdit, EveryListWindowHasBothLanguages) {
    home.write(QStringLiteral("_file/private.nad"), "QLO\t1.01\r\nAnn\tann@example.com\r\n");
    frm_ListEdit book(nullptr);
    testing_support::checkFormCatalogue(&book);
    testing_support::checkFormCatalogue(&book.picturePopup());

    DaySettings days;
    days.files = {home.write(QStringLiteral("_file/a.day"), "QLO\t1.01\r\nFar\t2001/01/01\r\n")};
    gv_DialogResult = false;
    frm_ListEdit dayList(&days);
    testing_support::checkFormCatalogue(&dayList);

    cls_List list;
    gv_DialogResult = true;
    frm_NameEdit name(list);
    testing_support::checkFormCatalogue(&name);
    frm_ListOrder order;
    testing_support::checkFormCatalogue(&order);
    frm_MailName chooser({QStringLiteral("ann@example.com"), {}, {}});
    testing_support::checkFormCatalogue(&chooser);
}

// A file the editor refuses is never written, whatever the user does in the editor.
TEST_F(ListEdit, ARefusedListFileStaysAsItIs) {
    // One refused file per case: a later version number, and text that is not the list format.
    struct Case {
        const char *name;
        QByteArray content;
        const char *message;
    };
    const Case cases[] = {
        {"later version", "QLO\t2.00\r\nAnn\tann@example.com\r\nBo\tbo@example.com\r\n",
         "msg_FileHasLaterVersion"},
        {"invalid format", "Name,E-mail\r\nAnn,ann@example.com\r\n", "msg_InvalidFileFormat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        home.write(QStringLiteral("_file/private.nad"), c.content);
        boxes.clear();
        // A scanned address is offered to the editor and must be ignored too.
        gv_DialogResult = true;
        gs_ScannedAddresses = QStringLiteral("scanned@example.com");
        dialogs.answerModal([](QDialog &dialog) {
            auto &editor = static_cast<frm_ListEdit &>(dialog);
            EXPECT_TRUE(editor.isReadOnly());
            EXPECT_FALSE(buttonOf(editor, "cmd_Add")->isEnabled());
            EXPECT_FALSE(buttonOf(editor, "cmd_Import")->isEnabled());
            // Every way of adding is tried — call, Insert key, drop and picture click — and none
            // adds a row. ItemUBound -1 means the list stays empty.
            EXPECT_EQ(editor.addAddresses({QStringLiteral("new@example.com")}), 0);
            QTest::keyClick(&editor, Qt::Key_Insert);
            QMimeData dropped;
            dropped.setText(QStringLiteral("dropped@example.org"));
            QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&editor, &drop);
            editor.pictureClicked(0, QPoint(10, 10));
            EXPECT_EQ(editor.display().ItemUBound(), -1);
            EXPECT_FALSE(editor.isChanged());
            buttonOf(editor, "cmd_OK")->click();
            return dialog.result();
        });
        frm_ListEdit::run(nullptr);
        EXPECT_EQ(boxes.keys(), QStringList{QLatin1String(c.message)});
        // A refused file opens no chooser.
        EXPECT_TRUE(dialogs.fileRequests().isEmpty());
        EXPECT_EQ(liststest::readAll(book()), c.content);
    }
}

// A day file with version 1.50 is shown read-only even with displayAll, so Add never reaches
// editDay.
TEST_F(ListEdit, ARefusedDayFileStaysAsItIsThoughAllDaysAreShown) {
    DaySettings days;
    days.all = true;
    const QByteArray later = "QLO\t1.50\r\nA\t8888/01/01\r\nB\t8888/02/02\r\n";
    days.files = {home.write(QStringLiteral("_file/private.day"), later)};
    days.typed = {QStringLiteral("New\t2030/01/01")};
    gv_DialogResult = false;
    dialogs.answerModal([](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_TRUE(editor.isReadOnly());
        buttonOf(editor, "cmd_Add")->click();
        buttonOf(editor, "cmd_Cancel")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    EXPECT_TRUE(days.seen.isEmpty());
    EXPECT_EQ(liststest::readAll(days.files.first()), later);

    // The list itself refuses to write over a file it could not read.
    cls_PicList display;
    cls_List list;
    list.of_Register(&display);
    list.of_Load(days.files, 0, 0, false, false);
    list.of_SetRow(QStringLiteral("New\t2030/01/01"), true);
    EXPECT_EQ(list.of_Save(days.files.first()), -1);
    EXPECT_EQ(liststest::readAll(days.files.first()), later);
}

// Export writes every day of the file, not only the few due now that the editor shows.
TEST_F(ListEdit, ExportWritesTheWholeDayFile) {
    // Only the row dated tomorrow is due, yet the export must write all four rows of the file.
    const QString due = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy/MM/dd"));
    DaySettings days;
    days.files = {home.write(QStringLiteral("_file/private.day"),
                             ("QLO\t1.01\r\nSoon\t" + due +
                              "\r\nLong ago\t1990/03/04\r\nFar\t2090/07/08\r\nYearly\t8888/"
                              "12/31\r\n")
                                 .toUtf8())};
    const QString exported = home.path() + QStringLiteral("days.ics");
    dialogs.answerFile(exported);
    gv_DialogResult = false;
    dialogs.answerModal([](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        EXPECT_EQ(editor.display().ItemUBound(), 0); // only the day due is shown
        buttonOf(editor, "cmd_Export")->click();
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    const QByteArray calendar = liststest::readAll(exported);
    EXPECT_EQ(calendar.count("BEGIN:VEVENT"), 4);
    for (const char *summary :
         {"SUMMARY:Soon", "SUMMARY:Long ago", "SUMMARY:Far", "SUMMARY:Yearly"})
        EXPECT_TRUE(calendar.contains(summary)) << summary;
}

// A picture chosen for a row of a country-coded file is saved without the country shown.
TEST_F(ListEdit, APictureChosenForADayKeepsTheCountryOutOfTheFile) {
    DaySettings days;
    days.all = true;
    days.files = {home.write(QStringLiteral("_file/private.day"),
                             "QLO\t1.01\t[Country]JP[Country]\r\nBunka no hi\t8888/11/03\r\n"
                             "Shown\t8888/01/02\t[Picture]cat.bmp[Picture]\r\n")};
    gv_DialogResult = false;
    dialogs.answerModal([&](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        // Finds Bunka's display row rather than relying on the sort order.
        const int bunka = editor.display().GetRowData(0).startsWith(QLatin1String("Bunka")) ? 0 : 1;
        dialogs.answerModal(pickPicture(2));
        editor.pictureClicked(bunka, QPoint(10, 10));
        dialogs.answerModal(pickPicture(3));
        // Index 3 gives Shown dog.bmp, replacing its cat.bmp.
        editor.pictureClicked(1 - bunka, QPoint(10, 10));
        EXPECT_TRUE(editor.isChanged());
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    const QByteArray saved = liststest::readAll(days.files.first());
    EXPECT_FALSE(saved.contains("[JP]")) << saved.toStdString();
    // Two rows with a picture each make four [Picture] markers, and the displayed [JP] never
    // reaches the file.
    EXPECT_EQ(saved.count("[Picture]"), 4) << saved.toStdString();

    // Opened again, each row shows the country once, also after an edit of a row with a
    // picture; the edit keeps the picture and leaves the country out of the file.
    days.typed = {QStringLiteral("Shown again\t8888/01/02")};
    gv_DialogResult = false; // the special days, not the address book
    dialogs.answerModal([&](QDialog &dialog) {
        auto &editor = static_cast<frm_ListEdit &>(dialog);
        // Checks that reloading or editing never appends the country a second time.
        const auto countriesShown = [&editor] {
            EXPECT_EQ(editor.display().ItemUBound(), 1);
            for (int p = 0; p <= editor.display().ItemUBound(); ++p)
                EXPECT_EQ(editor.display().GetRow(p).count(QLatin1String("[JP]")), 1)
                    << editor.display().GetRow(p).toStdString();
        };
        countriesShown();
        QTest::mouseClick(rowLabel(editor, 0), Qt::LeftButton);
        buttonOf(editor, "cmd_Edit")->click();
        // The editor hands over the stored row with its picture but without the country.
        EXPECT_EQ(days.seen.value(0),
                  QStringLiteral("Shown\t8888/01/02\t[Picture]dog.bmp[Picture]"));
        countriesShown();
        buttonOf(editor, "cmd_OK")->click();
        return dialog.result();
    });
    frm_ListEdit::run(&days);
    const QByteArray edited = liststest::readAll(days.files.first());
    EXPECT_FALSE(edited.contains("[JP]")) << edited.toStdString();
    EXPECT_TRUE(edited.contains("Shown again\t8888/01/02\t[Picture]dog.bmp[Picture]\r\n"))
        << edited.toStdString();
}

// Finding, scrolling to and asking after rows, as the editor does.
TEST_F(ListEdit, RowsAreFoundScrolledToAndTheirPicturesNamed) {
    // Three display slots are built, each pairing a picture label with a text label.
    cls_PicList display;
    display.setPicturePath(home.path() + QStringLiteral("_symbol/"));
    QWidget rows;
    QList<QLabel *> labels;
    for (int v = 0; v < 3; ++v) {
        auto *picture = new QLabel(&rows);
        labels << new QLabel(&rows);
        display.AddRowControls(picture, labels.last());
    }
    display.AddTitle(QStringLiteral("Name"));
    cls_List list;
    list.of_Register(&display);
    QStringList added = {QStringLiteral("Bo\tbo@example.com\t[Picture]cat.bmp[Picture]"),
                         QStringLiteral("Ann\tann@example.com")};
    for (int i = 0; i < 8; ++i)
        added << QStringLiteral("Cy%1\tcy%1@example.com").arg(i);
    // The rows are sorted by name: Ann 0, Bo 1, then Cy0 to Cy7 as rows 2 to 9.
    list.of_AddRows(added);
    display.setRow(-1);

    // skip names a row to ignore. nearest receives the last row that sorts before the text: Cy3 is
    // found at 5 with nearest 4 (Cy2), and "Aa" gets -1 because it sorts before Ann.
    const struct {
        const char *text;
        int skip;
        int found;
        int nearest;
    } finds[] = {
        {"bo\tBO@example.com", -1, 1, 0},
        {" Bo\tbo@example.com ", 1, -1, 0},
        {"Aa", -1, -1, -1},
        {"Zed", -1, -1, 9},
        {"Cy3\tcy3@example.com", 0, 5, 4},
    };
    for (const auto &f : finds) {
        // Starts nearest at -7 so each case proves the call writes it.
        int nearest = -7;
        EXPECT_EQ(list.of_FindRow(QString::fromUtf8(f.text), f.skip, nearest), f.found) << f.text;
        EXPECT_EQ(nearest, f.nearest) << f.text;
    }

    // Bo is row 1 and its picture name is joined to the display's picture path. Ann has no
    // picture, so row 0 gives an empty name.
    EXPECT_EQ(list.of_GetPictureName(1), home.path() + QStringLiteral("_symbol/cat.bmp"));
    EXPECT_TRUE(list.of_GetPictureName(0).isEmpty());
    // Valid rows are 0 to 9 for the ten rows added.
    EXPECT_EQ(std::vector<bool>(
                  {list.of_IsRow(-1), list.of_IsRow(0), list.of_IsRow(9), list.of_IsRow(10)}),
              std::vector<bool>({false, true, true, false}));

    // A row out of sight comes into sight with rows above it; one in sight stays where it
    // is; the selection stays as it was.
    EXPECT_EQ(list.of_ScrollToRow(0), 0);
    EXPECT_EQ(display.Top(), 0);
    // Scrolling returns 0 on success and moves Top only when the row was out of sight.
    EXPECT_EQ(list.of_ScrollToRow(8), 0);
    EXPECT_EQ(display.Top(), 5);
    EXPECT_EQ(list.of_ScrollToRow(7), 0);
    EXPECT_EQ(display.Top(), 5);
    EXPECT_EQ(display.Row(), -1);
    // At Top 5, slot 1 holds row 6, which is Cy4.
    EXPECT_EQ(labels[1]->text(), QStringLiteral("Cy4 cy4@example.com"));
    // A row past the end gives -1 and leaves Top as it was.
    EXPECT_EQ(list.of_ScrollToRow(10), -1);
    EXPECT_EQ(display.Top(), 5);
}

// The program ships row pictures: the popup offers them besides "None", and "None" gives
// a row the blank picture, which the popup does not offer.
TEST_F(ListEdit, ThePopupOffersTheShippedRowPictures) {
    frm_PicList popup;
    // Loads the shipped picture folder, so the names checked below are those shipped with the
    // program.
    popup.of_Load(QStringLiteral(QUILLO_PROGRAM_FOLDER "/_symbol/"), QStringLiteral("*.*"));
    QStringList offered;
    for (int i = 0; i < popup.buttonCount(); ++i)
        offered << popup.pictureButton(i)->property("file").toString();
    // None, the row's own picture, then the folder's pictures by name.
    EXPECT_EQ(offered.mid(2), QStringList({"cake.bmp", "gift.bmp", "heart.bmp", "house.bmp",
                                           "person.bmp", "phone.bmp", "star.bmp"}));
    // Each shipped picture gives its button an icon.
    for (int i = 2; i < popup.buttonCount(); ++i)
        EXPECT_FALSE(popup.pictureButton(i)->icon().isNull()) << offered[i].toStdString();
    popup.adjustSize();
    popup.grab().save(QStringLiteral(QUILLO_LISTS_SCREENSHOTS "/row-pictures.png"));
    // The blank picture exists at 32×32 in the same folder but is not among the offered names.
    const QImage blank(QStringLiteral(QUILLO_PROGRAM_FOLDER "/_symbol/_Blank.bmp"));
    ASSERT_FALSE(blank.isNull());
    EXPECT_EQ(blank.size(), QSize(32, 32));
}

/*
 * Tests for program-wide values that hold no window: the mail-changed flag and its listener, the
 * object trace that counts live instances by name, the keyboard shortcut table, the rules that
 * enable commands, command names, and the cleaning of special-days text. Most tests build their
 * own local objects and check what the calls return. The mail-flag test changes a global listener,
 * so it puts the previous one back before it ends.
 */
#include "util/ProgramValues.h"
#include "app/Enabling.h"
#include "app/KeyboardMap.h"
#include "app/SpecialDays.h"
#include "util/cls_ObjTrace.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The listener fires only when the flag's state changes: the second mark and the second clear
// report nothing, so four calls give two reports.
TEST(ProgramValuesTest, MailChangedFlagReportsEachChangeOnce) {
    int reports = 0;
    const auto previous = SetMailChangedListener([&reports] { ++reports; });
    // Clearing first makes the flag start false whatever earlier tests left, and reports is zeroed
    // again because that clear may itself have reported.
    ClearMailChanged();
    reports = 0;
    MarkMailChanged();
    MarkMailChanged();
    EXPECT_TRUE(IsMailChanged());
    ClearMailChanged();
    ClearMailChanged();
    EXPECT_FALSE(IsMailChanged());
    EXPECT_EQ(reports, 2);
    // SetMailChangedListener returned the listener it replaced, and restoring it keeps this test
    // from changing the listener other code sees.
    SetMailChangedListener(previous);
}

// Names match without regard to case, so "cls_Pages" and "CLS_PAGES" make one row of count 2, and
// rows are shown in upper case. of_Destroy gives 0 for a known name and -1 for an unknown one.
TEST(ProgramValuesTest, TraceCountsLiveInstancesByName) {
    cls_ObjTrace trace;
    trace.of_Create("cls_Pages");
    trace.of_Create("CLS_PAGES");
    trace.of_Create("frm_Page");
    EXPECT_EQ(trace.count("Cls_Pages"), 2);
    EXPECT_EQ(trace.of_Destroy("frm_page"), 0);
    EXPECT_EQ(trace.of_Destroy("frm_Unknown"), -1);
    EXPECT_EQ(trace.count("frm_Page"), 0);

    // With true, of_View lists only names whose count is not zero; with false it also lists rows
    // at zero, such as FRM_PAGE after its one destroy.
    const QString leaks = trace.of_View(true);
    EXPECT_TRUE(leaks.contains("CLS_PAGES\t2"));
    EXPECT_FALSE(leaks.contains("FRM_PAGE"));
    EXPECT_TRUE(trace.of_View(false).contains("FRM_PAGE\t0"));
    trace.of_Reset();
    EXPECT_TRUE(trace.rows().isEmpty());
}

// A case whose command is nullopt means the key and modifiers run nothing.
TEST(ProgramValuesTest, KeyboardTable) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<Command> command;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    const QList<Case> cases = {
        {Qt::Key_A, ctrl, Command::RunMailInPlayer},
        {Qt::Key_D, ctrl, Command::PageAdd},
        {Qt::Key_E, ctrl, Command::Send},
        {Qt::Key_F, ctrl, Command::FormatPad},
        {Qt::Key_K, ctrl, Command::AddressBook},
        {Qt::Key_P, ctrl, Command::AudioPad},
        {Qt::Key_Q, ctrl, Command::RunPage},
        {Qt::Key_R, ctrl, Command::MailParameters},
        {Qt::Key_S, ctrl, Command::MailSave},
        {Qt::Key_S, ctrl | Qt::KeypadModifier, Command::MailSave},
        {Qt::Key_T, ctrl, Command::PageTitle},
        {Qt::Key_W, ctrl, Command::RunMailInBrowser},
        {Qt::Key_Y, ctrl, Command::SpecialDays},
        {Qt::Key_F2, {}, Command::Wizard},
        {Qt::Key_F2, Qt::ShiftModifier, Command::Wizard},
        {Qt::Key_F2, ctrl, std::nullopt},
        {Qt::Key_F4, {}, Command::ChangeLanguage},
        {Qt::Key_F4, ctrl, std::nullopt},
        {Qt::Key_F11, shiftCtrl, Command::PublishForWebTesting},
        {Qt::Key_F12, shiftCtrl, Command::PublishForWeb},
        {Qt::Key_F12, ctrl, std::nullopt},
        // Keys a text field uses for itself run nothing.
        {Qt::Key_Left, shiftCtrl, std::nullopt},
        {Qt::Key_Right, shiftCtrl, std::nullopt},
        {Qt::Key_Left, ctrl, std::nullopt},
        {Qt::Key_S, {}, std::nullopt},
        {Qt::Key_S, Qt::AltModifier, std::nullopt},
        {Qt::Key_S, ctrl | Qt::AltModifier, std::nullopt},
    };
    // On failure the message prints the key and the modifiers as an int, so the failing row can be
    // found.
    for (const Case &c : cases)
        EXPECT_EQ(commandForKey(c.key, c.modifiers), c.command) << c.key << " " << int(c.modifiers);
}

TEST(ProgramValuesTest, EnablingRules) {
    EnablingFacts none;
    EnablingFacts page;
    page.hasPage = true;
    page.pageCount = 1;
    page.soundCard = true;

    EXPECT_FALSE(isEnabled(Command::MailSave, page));
    none.mailChanged = true;
    EXPECT_TRUE(isEnabled(Command::MailSave, none));
    for (Command c :
         {Command::PrintPage, Command::AddPicture, Command::AddTitle, Command::AddMessage,
          Command::PageAdd, Command::FormatPad, Command::RunPage, Command::RunMailInBrowser,
          Command::RunMailInPlayer, Command::MailClose, Command::MailParameters,
          Command::MailSaveAs, Command::PageTitle, Command::MinimizeAllPages,
          Command::RestoreAllPages, Command::AudioPad, Command::Send}) {
        EXPECT_FALSE(isEnabled(c, none)) << commandName(c).toStdString();
        EXPECT_TRUE(isEnabled(c, page)) << commandName(c).toStdString();
    }
    // AudioPad needs a sound card as well as a page.
    page.soundCard = false;
    EXPECT_FALSE(isEnabled(Command::AudioPad, page));

    EnablingFacts outbox;
    outbox.outboxHasMail = true;
    // Mail waiting in the outbox is not enough for Send; connectOn must be set as well.
    EXPECT_FALSE(isEnabled(Command::Send, outbox));
    outbox.connectOn = true;
    EXPECT_TRUE(isEnabled(Command::Send, outbox));

    // With one page, deleting or ordering pages stays off; a second page turns both on.
    EXPECT_FALSE(isEnabled(Command::PageDelete, page));
    EXPECT_FALSE(isEnabled(Command::PageOrder, page));
    page.pageCount = 2;
    EXPECT_TRUE(isEnabled(Command::PageDelete, page));
    EXPECT_TRUE(isEnabled(Command::PageOrder, page));

    EXPECT_FALSE(isEnabled(Command::MailDelete, page));
    EXPECT_FALSE(isEnabled(Command::Slideshow, page));
    // MailDelete and Slideshow are on once the mail has a file name and that file exists.
    page.mailFileExists = true;
    page.mailHasFileName = true;
    EXPECT_TRUE(isEnabled(Command::MailDelete, page));
    EXPECT_TRUE(isEnabled(Command::Slideshow, page));

    // The speed control follows runPageOn.
    EXPECT_FALSE(speedEnabled(page));
    page.runPageOn = true;
    EXPECT_TRUE(speedEnabled(page));
    EXPECT_TRUE(isEnabled(Command::AddressBook, none));
}

TEST(ProgramValuesTest, CommandNamesRoundTrip) {
    // Every command from value 0 through PublishForWebTesting must have a non-empty name that maps
    // back to the same command.
    for (int i = 0; i <= int(Command::PublishForWebTesting); ++i) {
        const auto command = Command(i);
        const QString name = commandName(command);
        ASSERT_FALSE(name.isEmpty()) << i;
        EXPECT_EQ(commandFromName(name), command) << name.toStdString();
    }
    // commandFromName also takes this upper-case menu name, and an unknown name gives nullopt.
    EXPECT_EQ(commandFromName("MN_FILE_SAVE_CLICK"), Command::MailSave);
    EXPECT_EQ(commandFromName("no_such_Click"), std::nullopt);
}

TEST(ProgramValuesTest, SpecialDaysLineText) {
    // Each tab, newline or carriage return becomes two spaces, and text between a pair of
    // [Picture] markers is dropped along with the markers.
    EXPECT_EQ(specialdays::lineText("a\tb\nc\rd"), "a  b  c  d");
    EXPECT_EQ(specialdays::lineText("x[Picture]p1[Picture]y[Picture]p2[Picture]z"), "xyz");
    EXPECT_EQ(specialdays::lineText("[Picture]p[Picture]after"), "after");
    EXPECT_EQ(specialdays::lineText(""), "");
}

} // namespace

/*
 * Drives frm_TextInput as its callers do. The proposed text, the new flag and the mode go in
 * through gs_DialogText, gv_DialogResult and gi_DialogMode. The dialog is shown, and its buttons
 * and keys are pressed. The outcome is read back from gs_DialogText and the mail-changed flag.
 * Mode 0 edits a title in a multi-line plain-text field, and mode -1 edits a page name in a
 * one-line field. Each test runs in a fresh program folder with message boxes and modal dialogs
 * recorded, and TearDown resets the globals.
 */
#include "text/frm_TextInput.h"

#include "platform/Messages.h"
#include "text/cls_SpellCheck.h"
#include "text/cls_TextEdit.h"
#include "text/SpellDictionary.h"
#include "text/TitleText.h"
#include "util/ProgramValues.h"

#include "FormCatalogueCheck.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"
#include "TextTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog as its callers open it, on the shipped catalogue and the recording services.
class TextInputTest : public ::testing::Test {
protected:
    // home is declared first, so the program folder exists before the recorders and the form are
    // built.
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    std::unique_ptr<frm_TextInput> form;

    void SetUp() override {
        // The catalogue is installed into the folder home has set up; ClearMailChanged starts each
        // test with no change recorded.
        texttest::installCatalogue();
        ClearMailChanged();
    }
    void TearDown() override {
        // The form is destroyed before the change flag and the exchange values are reset.
        form.reset();
        ClearMailChanged();
        ResetDialogExchange();
    }
    // Opens the dialog with the exchange values its callers set.
    frm_TextInput &open(const QString &proposed, bool isNew, int mode,
                        std::unique_ptr<cls_SpellCheck> spelling = {}) {
        gs_DialogText = proposed;
        // gv_DialogResult carries the new flag into the dialog here.
        gv_DialogResult = isNew;
        gi_DialogMode = qint16(mode);
        // Without a spelling object the form is built with its default constructor;
        // SpellingButtonOnlyWithADictionary relies on this path for en_US.
        form = spelling ? std::make_unique<frm_TextInput>(std::move(spelling))
                        : std::make_unique<frm_TextInput>();
        form->show();
        return *form;
    }
    template <typename T> T *find(const char *name) const {
        return form->findChild<T *>(QLatin1String(name));
    }
    // Types into whichever field the mode uses: the line edit for a page name, otherwise the
    // plain-text field.
    void type(const QString &text) {
        if (auto *line = qobject_cast<QLineEdit *>(form->inputField()))
            line->setText(text);
        else
            static_cast<QPlainTextEdit *>(form->inputField())->setPlainText(text);
    }
    void click(const char *button) { find<QPushButton>(button)->click(); }
};

// In a title, ~n is shown as a line break. On OK, blanks at both ends are trimmed, #% becomes ~t
// and each break becomes ~n, so the typed text gives Part one~tPart two~nlast line~n.
TEST_F(TextInputTest, TitleTextKeepsLinesAndFrameMarkers) {
    frm_TextInput &dialog = open(QStringLiteral("Old~nTitle"), false, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Text"));
    auto *field = find<QPlainTextEdit>("txt_Input_0");
    EXPECT_EQ(dialog.inputField(), field);
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Old\nTitle"));
    // The proposed text is selected, ready to be typed over.
    EXPECT_EQ(field->textCursor().selectedText(), QStringLiteral("Old\u2029Title"));
    EXPECT_TRUE(find<QWidget>("pic_Tip")->isVisible());
    EXPECT_FALSE(find<QWidget>("txt_Input_1")->isVisible());
    EXPECT_FALSE(find<QWidget>("lbl_Message")->isVisible());

    type(QStringLiteral("  Part one#%Part two\nlast line\n "));
    click("cmd_OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gs_DialogText, QStringLiteral("Part one~tPart two~nlast line~n"));
    EXPECT_TRUE(IsMailChanged());
}

// In title mode OK is not the default button, so Return adds a line to the field and leaves the
// dialog open.
TEST_F(TextInputTest, EnterAddsALineToATitle) {
    frm_TextInput &dialog = open(QStringLiteral("One"), false, 0);
    auto *field = find<QPlainTextEdit>("txt_Input_0");
    field->moveCursor(QTextCursor::End);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("Two"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(find<QPushButton>("cmd_OK")->isDefault());
    click("cmd_OK");
    EXPECT_EQ(gs_DialogText, QStringLiteral("One~nTwo"));
}

// Giving back the same stored text, ~t included, does not mark the mail as changed.
TEST_F(TextInputTest, AnUnchangedTextIsNoChange) {
    open(QStringLiteral("Same~tText"), false, 0);
    click("cmd_OK");
    EXPECT_EQ(gs_DialogText, QStringLiteral("Same~tText"));
    EXPECT_FALSE(IsMailChanged());
}

// A blank-only title shows the required-input box and keeps the dialog open with no result. Cancel
// then gives back the proposed Title.
TEST_F(TextInputTest, BlanksAreRefused) {
    frm_TextInput &dialog = open(QStringLiteral("Title"), false, 0);
    type(QStringLiteral("     "));
    click("cmd_OK");
    ASSERT_EQ(boxes.keys(), QStringList{"msg_InputRequired"});
    EXPECT_EQ(boxes.shown().front().icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(IsMailChanged());
    click("cmd_Cancel");
    EXPECT_EQ(gs_DialogText, QStringLiteral("Title"));
}

// Only blanks are trimmed; breaks at either end stay as ~n. In the third case the outer blanks go
// but those inside the breaks stay, giving ~n Hello ~n.
TEST_F(TextInputTest, OkTrimsBlanksOnlyAndKeepsLineBreaks) {
    const struct {
        int mode;
        const char *typed;
        const char *stored;
    } cases[] = {
        {0, "  Hello  ", "Hello"},           {0, "\nHello\n", "~nHello~n"},
        {0, " \n Hello \n ", "~n Hello ~n"}, {0, "\n", "~n"}, // an empty line is a title's text too
        {-1, "  My page  ", "My page"},
    };
    for (const auto &c : cases) {
        open(QStringLiteral("Old"), false, c.mode);
        type(QString::fromUtf8(c.typed));
        click("cmd_OK");
        EXPECT_EQ(form->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(gs_DialogText, QString::fromUtf8(c.stored)) << c.typed;
        // The field shows what was kept.
        EXPECT_EQ(titletext::toStored(cls_TextEdit::text(form->inputField())),
                  QString::fromUtf8(c.stored))
            << c.typed;
    }
    EXPECT_TRUE(boxes.keys().isEmpty());
}

struct CancelCase {
    bool isNew;
    int mode;
    const char *expected;
};

class TextInputCancel : public TextInputTest, public ::testing::WithParamInterface<CancelCase> {};

// Cancelling a new text gives an empty string, and cancelling an existing one gives back the
// proposed text. Neither counts as a change.
TEST_P(TextInputCancel, CancelGivesTheProposedTextOrNothingForANewOne) {
    open(QStringLiteral("My Mail"), GetParam().isNew, GetParam().mode);
    type(QStringLiteral("Something else"));
    click("cmd_Cancel");
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(gs_DialogText, QLatin1String(GetParam().expected));
    EXPECT_FALSE(IsMailChanged());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextInputCancel,
                         ::testing::Values(CancelCase{true, -1, ""},
                                           CancelCase{false, -1, "My Mail"},
                                           CancelCase{true, 0, ""},
                                           CancelCase{false, 0, "My Mail"}));

// Unlike AnUnchangedTextIsNoChange, a new name accepted as proposed still counts as a change.
TEST_F(TextInputTest, ANewNameCountsAsAChangeEvenWhenProposed) {
    open(QStringLiteral("My Mail"), true, -1);
    click("cmd_OK");
    EXPECT_EQ(gs_DialogText, QStringLiteral("My Mail"));
    EXPECT_TRUE(IsMailChanged());
}

// Measures the title layout first, then opens a page name in the same fixture. open replaces the
// form, so each set of widgets is looked up after its own open.
TEST_F(TextInputTest, PageNameIsOneShorterLineWithoutHelp) {
    open(QStringLiteral("Title"), false, 0);
    const QSize titleSize = form->size();
    const int titleOkLeft = find<QWidget>("cmd_OK")->x();
    const int titleSpellLeft = find<QWidget>("cmd_SpellCheck")->x();
    // One button position: from Cancel to Help.
    const int step = find<QWidget>("cmd_Help")->x() - find<QWidget>("cmd_Cancel")->x();

    frm_TextInput &dialog = open(QStringLiteral("Page one"), false, -1);
    EXPECT_TRUE(dialog.isPageNameMode());
    EXPECT_EQ(dialog.windowTitle(), platform::messageText(QStringLiteral("msg_PageTitle")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page Title"));
    auto *line = find<QLineEdit>("txt_Input_1");
    EXPECT_EQ(dialog.inputField(), line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->maxLength(), 128);
    EXPECT_EQ(line->selectedText(), QStringLiteral("Page one"));
    for (const char *hidden : {"txt_Input_0", "pic_Tip", "cmd_Help"})
        EXPECT_FALSE(find<QWidget>(hidden)->isVisible()) << hidden;
    EXPECT_EQ(form->width(), titleSize.width());
    EXPECT_LT(form->height(), titleSize.height());
    // OK and Cancel take the help button's place; the spelling button moves as far.
    EXPECT_GT(find<QWidget>("cmd_OK")->x(), titleOkLeft);
    EXPECT_EQ(find<QWidget>("cmd_SpellCheck")->x() - titleSpellLeft,
              find<QWidget>("cmd_OK")->x() - titleOkLeft);
    EXPECT_EQ(find<QWidget>("cmd_OK")->x() - titleOkLeft, step);

    // Enter accepts a page name.
    EXPECT_TRUE(find<QPushButton>("cmd_OK")->isDefault());
    line->setText(QStringLiteral("Renamed"));
    // In page-name mode OK is the default button, so Return on the line accepts the dialog.
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gs_DialogText, QStringLiteral("Renamed"));
}

// Help only emits helpRequested with the title topic; the dialog stays open.
TEST_F(TextInputTest, HelpAsksForTheTitleTopic) {
    open(QStringLiteral("Title"), false, 0);
    QStringList topics;
    QObject::connect(form.get(), &frm_TextInput::helpRequested,
                     [&topics](const QString &topic) { topics << topic; });
    click("cmd_Help");
    EXPECT_EQ(topics, QStringList{"CreatingaTitleObject"});
    EXPECT_TRUE(form->isVisible());
}

// An xx_XX checker with no folders leaves the button disabled. The default checker, built by open,
// uses the interface language, en_US here.
TEST_F(TextInputTest, SpellingButtonOnlyWithADictionary) {
    open(QStringLiteral("Title"), false, 0,
         std::make_unique<cls_SpellCheck>(QStringLiteral("xx_XX"), QStringList()));
    EXPECT_FALSE(find<QWidget>("cmd_SpellCheck")->isEnabled());
    open(QStringLiteral("Title"), false, 0);
    EXPECT_TRUE(find<QWidget>("cmd_SpellCheck")->isEnabled())
        << "the interface language's dictionary (en_US) is not installed";
}

TEST_F(TextInputTest, MisspeltWordInATitleIsCorrected) {
    // The field shows ~n as a break but ~t as written, so the line around birthdy is Happy
    // birthdy~tto you, as visits[0] checks below.
    frm_TextInput &dialog = open(QStringLiteral("Happy birthdy~tto you,~nmy freind"), true, 0);
    auto *field = find<QPlainTextEdit>("txt_Input_0");
    field->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    // Saves a picture of the dialog into QUILLO_TEXT_SCREENSHOTS; the first spelling answer saves
    // one of the spelling dialog as well.
    ASSERT_TRUE(dialog.grab().save(QStringLiteral(QUILLO_TEXT_SCREENSHOTS "/text_input.png")));

    QList<texttest::SpellingVisit> visits;
    bool waitShown = false;
    // The first answer also notes whether lbl_Message is visible while the spelling dialog is
    // open; after the check it must be hidden again.
    dialogs.answerModal([&](QDialog &spelling) {
        waitShown = find<QLabel>("lbl_Message")->isVisible();
        spelling.adjustSize();
        QCoreApplication::processEvents();
        EXPECT_TRUE(
            spelling.grab().save(QStringLiteral(QUILLO_TEXT_SCREENSHOTS "/spelling_dialog.png")));
        return texttest::answerSpelling(spelling, "cmd_Change", {}, &visits);
    });
    dialogs.answerModal([&](QDialog &spelling) {
        return texttest::answerSpelling(spelling, "cmd_Change", QStringLiteral("friend"), &visits);
    });
    click("cmd_SpellCheck");

    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits[0].word, QStringLiteral("birthdy"));
    EXPECT_EQ(visits[0].suggestions.front(), QStringLiteral("birthday"));
    EXPECT_EQ(visits[0].line, QStringLiteral("Happy birthdy~tto you,"));
    EXPECT_EQ(visits[1].word, QStringLiteral("freind"));
    EXPECT_TRUE(waitShown);
    EXPECT_FALSE(find<QLabel>("lbl_Message")->isVisible());
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Happy birthday~tto you,\nmy friend"));
    // A completed check ends with one information box.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("The spelling check is completed."));
    EXPECT_EQ(boxes.shown().front().icon, platform::MsgIcon::Information);

    // OK turns the field's line break back into ~n in gs_DialogText.
    click("cmd_OK");
    EXPECT_EQ(gs_DialogText, QStringLiteral("Happy birthday~tto you,~nmy friend"));
}

// A dictionary made in a temporary folder enables the button, but the check itself fails. The
// failure comes as one exclamation box starting Failed to check spelling, and both the field text
// and the dialog stay as they were.
TEST_F(TextInputTest, AFailedCheckIsReportedAndTheTextStays) {
    QTemporaryDir dir;
    QFile aff(dir.filePath(QStringLiteral("xx_XX.aff")));
    ASSERT_TRUE(aff.open(QIODevice::WriteOnly));
    aff.write("SET KOI8-U\n");
    aff.close();
    QFile dic(dir.filePath(QStringLiteral("xx_XX.dic")));
    ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
    dic.write("1\nslovo\n");
    dic.close();

    open(QStringLiteral("Teh title"), false, 0,
         std::make_unique<cls_SpellCheck>(QStringLiteral("xx_XX"), QStringList{dir.path()}));
    ASSERT_TRUE(find<QWidget>("cmd_SpellCheck")->isEnabled());
    click("cmd_SpellCheck");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(
        boxes.shown().front().text.startsWith(QStringLiteral("Failed to check spelling: ")));
    EXPECT_EQ(boxes.shown().front().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(find<QPlainTextEdit>("txt_Input_0")->toPlainText(), QStringLiteral("Teh title"));
    EXPECT_TRUE(form->isVisible());
}

// The title mode's texts have their catalogue in both languages.
TEST_F(TextInputTest, TheCatalogueCoversTheDialogInBothLanguages) {
    // The dialog is opened in title mode and shown before checkFormCatalogue looks at it.
    frm_TextInput &dialog = open(QStringLiteral("Hello"), false, 0);
    testing_support::checkFormCatalogue(&dialog);
}

} // namespace

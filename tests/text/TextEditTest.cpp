/*
 * Checks cls_TextEdit. encode and decode turn line breaks and tabs into two-character codes so
 * that stored text stays on one line. The of_ methods move such text into and out of Qt fields,
 * trim blanks, set the selection on entry and ask for required input with a message box.
 */
#include "text/cls_TextEdit.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"
#include "TextTestSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

struct CodeCase {
    const char *text;
    const char *stored;
};

class TextEditCodes : public ::testing::TestWithParam<CodeCase> {};

// Each pair is checked both ways, then put into a rich field and read back. The read-back is
// compared with the encoding of what the field holds, not with stored, so the check does not
// depend on which breaks the field keeps.
TEST_P(TextEditCodes, KeepsLinesInOneLineAndGivesThemBack) {
    const QString text = QString::fromLatin1(GetParam().text);
    const QString stored = QString::fromLatin1(GetParam().stored);
    EXPECT_EQ(cls_TextEdit::encode(text), stored);
    EXPECT_EQ(cls_TextEdit::decode(stored), text);

    // Through a multi-line field: what it holds comes back unchanged.
    QTextEdit field;
    cls_TextEdit edit;
    edit.of_Put(&field, stored);
    EXPECT_EQ(edit.of_Get(&field), cls_TextEdit::encode(field.toPlainText()));
}

// CR LF, CR, LF and tab each get their own second code after \x01. The fifth case shows that CR LF
// is one break: \r\n\r\r\n\n gives four codes, 03 02 03 01, not six.
INSTANTIATE_TEST_SUITE_P(Codes, TextEditCodes,
                         ::testing::Values(CodeCase{"a\r\nb", "a\x01\x03"
                                                              "b"},
                                           CodeCase{"a\rb", "a\x01\x02"
                                                            "b"},
                                           CodeCase{"a\nb", "a\x01\x01"
                                                            "b"},
                                           CodeCase{"a\tb", "a\x01\x04"
                                                            "b"},
                                           CodeCase{"\r\n\r\r\n\n",
                                                    "\x01\x03\x01\x02\x01\x03\x01\x01"},
                                           CodeCase{"plain", "plain"}));

// A plain-text field gets the lone line feed as a break, and of_Get stores it coded, with no raw
// newline left.
TEST(TextEdit, LineFeedAloneSurvivesGetAndPut) {
    QPlainTextEdit field;
    cls_TextEdit edit;
    edit.of_Put(&field, cls_TextEdit::encode(QStringLiteral("first\nsecond")));
    EXPECT_EQ(field.toPlainText(), QStringLiteral("first\nsecond"));
    const QString stored = edit.of_Get(&field);
    EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
    EXPECT_EQ(cls_TextEdit::decode(stored), QStringLiteral("first\nsecond"));
}

// of_Get also writes the trimmed text back into the field, as field.text() afterwards shows;
// of_LostFocus trims the same way.
TEST(TextEdit, GetTrimsBlanksOfTheFieldItself) {
    QLineEdit field(QStringLiteral("  Anna Smith \t "));
    cls_TextEdit edit;
    // Blanks go; the tab at the end is content, kept as its code.
    EXPECT_EQ(edit.of_Get(&field), QStringLiteral("Anna Smith \x01\x04"));
    EXPECT_EQ(field.text(), QStringLiteral("Anna Smith \t"));
    field.setText(QStringLiteral("  x  "));
    edit.of_LostFocus(&field);
    EXPECT_EQ(field.text(), QStringLiteral("x"));
}

// With true, of_GotFocus selects all; with false, it drops the selection and puts the caret at 0.
// A plain-text field reports a line break inside a selection as U+2029.
TEST(TextEdit, EntrySelectsAllOrPutsTheCaretAtTheStart) {
    cls_TextEdit edit;
    QLineEdit line(QStringLiteral("hello"));
    edit.of_GotFocus(&line, true);
    EXPECT_EQ(line.selectedText(), QStringLiteral("hello"));
    line.setCursorPosition(3);
    edit.of_GotFocus(&line, false);
    EXPECT_FALSE(line.hasSelectedText());
    EXPECT_EQ(line.cursorPosition(), 0);

    QPlainTextEdit plain(QStringLiteral("one\ntwo"));
    edit.of_SelectAll(&plain);
    EXPECT_EQ(plain.textCursor().selectedText(), QStringLiteral("one\u2029two"));
    edit.of_GotFocus(&plain, false);
    EXPECT_FALSE(plain.textCursor().hasSelection());
    EXPECT_EQ(plain.textCursor().position(), 0);
}

// A blank-only field counts as empty. With false, of_HasInput only answers; with true, it also
// shows the msg_InputRequired box, whose text is taken from the catalogue installed in the
// temporary home. A field holding a, with blanks round it, counts as input and shows no further
// box.
TEST(TextEdit, RequiredInput) {
    testing_support::TempHome home;
    texttest::installCatalogue();
    testing_support::RecordingMessageBox boxes;
    cls_TextEdit edit;
    QLineEdit field(QStringLiteral("   "));

    EXPECT_FALSE(edit.of_HasInput(&field, false));
    EXPECT_TRUE(boxes.shown().isEmpty());

    EXPECT_FALSE(edit.of_HasInput(&field, true));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().key, QStringLiteral("msg_InputRequired"));
    EXPECT_EQ(boxes.shown().front().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("Please fill in this field."));

    field.setText(QStringLiteral(" a "));
    EXPECT_TRUE(edit.of_HasInput(&field, true));
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace

/*
 * Drives a mail's page through real keyboard input and checks that undo, redo, delete and
 * text-field keys reach the page or its message rather than the main window. Small helpers type
 * keys into whichever window has the focus, bring a page to the front, read a saved package's
 * members into a name-to-bytes map, and list the visible top-level windows. Each test builds a
 * mail through the fixture's commands and takes snapshots of windows, dialogs, message boxes and
 * package bytes. It then types keys and checks that only the expected state changed.
 */
#include "MailFiles.h"
#include "MailFixture.h"

#include "controls/lmPic.h"
#include "document/cls_Unzip.h"
#include "page/MessageFrame.h"
#include "platform/Messages.h"
#include "util/ProgramValues.h"

#include <functional>
#include <iterator>
#include <map>
#include <QApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

// Keys typed as a user types them: the window system sends each key to the window that has
// the focus at that moment, the modifier keys themselves first.
namespace {

// The focus window is looked up again at each use because the focus can move to another window
// between one key and the next.
QWindow *focusedWindow() {
    return QGuiApplication::focusWindow();
}

// Presses the requested modifiers in table order (Control before Shift), clicks the key with all
// of them held, then releases them in reverse order. Events are processed after each step so focus
// changes take effect before the next key. For Ctrl+Shift+Z this sends Control down, Shift down
// with Control held, Z with both, Shift up, then Control up. A failed ASSERT_TRUE returns from
// this helper, and the keys after it are not typed.
void type(int key, Qt::KeyboardModifiers modifiers = {}) {
    struct Modifier {
        Qt::KeyboardModifier flag;
        Qt::Key key;
    };
    static constexpr Modifier All[] = {{Qt::ControlModifier, Qt::Key_Control},
                                       {Qt::ShiftModifier, Qt::Key_Shift}};
    // Collects the modifiers pressed so far, so each press and release carries the modifier state
    // a keyboard would report at that moment.
    Qt::KeyboardModifiers held;
    for (const Modifier &m : All) {
        if (!(modifiers & m.flag)) continue;
        held |= m.flag;
        ASSERT_TRUE(focusedWindow());
        QTest::keyPress(focusedWindow(), m.key, held);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(focusedWindow());
    QTest::keyClick(focusedWindow(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    // Walks the table backwards so the modifier pressed last is released first.
    for (auto it = std::rbegin(All); it != std::rend(All); ++it) {
        if (!(modifiers & it->flag)) continue;
        ASSERT_TRUE(focusedWindow());
        QTest::keyRelease(focusedWindow(), it->key, held);
        held &= ~it->flag;
        QCoreApplication::processEvents();
    }
}

// Clicks each character by its Latin-1 code with no modifiers, and processes events once after the
// whole text.
void typeText(const QString &text) {
    for (const QChar c : text) {
        ASSERT_TRUE(focusedWindow());
        QTest::keyClick(focusedWindow(), c.toLatin1());
    }
    QCoreApplication::processEvents();
}

// Key events go to the focused window, so the page must become the active window before typing;
// the assert fails unless the window system confirms it.
void activate(frm_Page *page) {
    page->activateWindow();
    page->raise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
}

// The members of a package and their bytes.
std::map<QString, QByteArray> unpack(const QString &package) {
    // The temporary folder and the extracted files are removed when the function returns, so only
    // the bytes copied into the map outlive it. A failed unzip returns an empty map, and callers
    // check for that.
    QTemporaryDir folder;
    std::map<QString, QByteArray> members;
    if (cls_Unzip().of_Unzip(package, folder.path() + QLatin1Char('/')) != 0) return members;
    // Only files directly inside the folder are read; subfolders are not walked.
    QDirIterator it(folder.path(), QDir::Files);
    while (it.hasNext()) {
        it.next();
        members[it.fileName()] = readAll(it.filePath());
    }
    return members;
}

// Names are sorted so two snapshots compare equal whatever order the widgets come in, while any
// newly shown or hidden window makes them differ.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) names.append(widget->objectName());
    names.sort();
    return names;
}

using PageKeysTest = MailFixture;

// Ctrl+Z and Ctrl+Y typed on a page take back and bring again its edits, whether its object
// or the page itself has the focus; the main window sees neither key (no Special days).
TEST_F(PageKeysTest, UndoAndRedoKeysReachThePage) {
    // The picture is written outside any mail folder, so adding it has to bring it into the mail.
    QTemporaryDir outside;
    const QString rose = writePicture(outside.filePath(QStringLiteral("rose.png")), Qt::red);
    makeMail({QStringLiteral("Garden")});
    answerChooser(rose);
    command("mn_object_picture_Click");
    ASSERT_EQ(page(0)->pictures().elements().size(), 1);
    QWidget *picture = page(0)->pictures().elements().first();
    // Modal dialogs shown so far; the final check proves no key opened another one.
    const QStringList modals = dialogs.modalsShown();
    activate(page(0));
    // Clicking the picture selects it and gives it the focus, so the arrow keys below move it.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint home = picture->pos();
    // Three Right presses are expected to move the picture one pixel each, from home.x to home.x +
    // 3.
    const QPoint moved = home + QPoint(3, 0);
    for (int i = 0; i < 3; ++i)
        type(Qt::Key_Right);
    ASSERT_EQ(picture->pos(), moved);

    // The picture has the focus.
    type(Qt::Key_Z, Qt::ControlModifier);
    // Only checks that undo moved the picture left of where the arrows left it; how far undo
    // reaches back is checked later, from the page.
    EXPECT_LT(picture->x(), moved.x());
    type(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(picture->pos(), moved);
    // Queues Yes as the answer to a message box that Delete may raise, so deleting does not wait
    // on the user.
    boxes.answer(platform::MsgYes);
    type(Qt::Key_Delete);
    ASSERT_TRUE(page(0)->pictures().elements().isEmpty());

    // The page has the focus, nothing is selected.
    QTest::mouseClick(static_cast<QWidget *>(page(0)->pic_Background), Qt::LeftButton, {},
                      QPoint(3, 3));
    // With the picture deleted and the background clicked, the first Ctrl+Z takes back the
    // deletion, so the picture returns at its moved position.
    type(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(page(0)->pictures().elements().size(), 1);
    EXPECT_EQ(picture->pos(), moved);
    // Ctrl+Shift+Z brings the deletion again, and the next Ctrl+Z takes it back once more.
    type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(page(0)->pictures().elements().isEmpty());
    type(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(page(0)->pictures().elements().size(), 1);
    // Undoes the arrow moves until the picture is home. The loop stops after three presses because
    // three moves were made, which keeps it finite if undo stops early.
    for (int i = 0; i < 3 && picture->pos() != home; ++i)
        type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(picture->pos(), home);
    EXPECT_EQ(page(0)->pictures().elements().size(), 1) << "the picture's adding stays done";

    // The focus stayed on the page window through every key.
    EXPECT_EQ(focusedWindow(), page(0)->windowHandle());
    EXPECT_EQ(dialogs.modalsShown(), modals);
}

// Keys typed into a message with the focus in it do what a text field does; none runs a
// main-window command, and the mail's package changes by the text alone (Ctrl+S saves it).
TEST_F(PageKeysTest, KeysInAFocusedMessageDoWhatATextFieldDoes) {
    makeMail({QStringLiteral("Note")});
    command("mn_object_message_Click");
    ASSERT_EQ(page(0)->messages().elements().size(), 1);
    auto *frame = qobject_cast<MessageFrame *>(page(0)->messages().elements().first());
    QTextEdit *text = frame->text();
    // The mail is saved before any typing, so there is a package whose bytes every later key is
    // checked against.
    const QString file = box("Inbox") + QStringLiteral("Note.qlo");
    answerChooser(file);
    command("mn_file_Save_Click");
    // Maps each member name of the saved package to its bytes; a key that saved or rewrote the
    // file would show up as a different map.
    const std::map<QString, QByteArray> before = unpack(file);
    ASSERT_FALSE(before.empty());

    activate(page(0));
    // The click goes to the text area's viewport, not the frame, so the QTextEdit itself takes the
    // focus.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(QApplication::focusWidget(), text);
    typeText(QStringLiteral("Hello world"));
    ASSERT_EQ(text->toPlainText(), QStringLiteral("Hello world"));
    // These are the baselines for windows, page count, dialogs and message boxes, and each case
    // below must leave all of them as they are.
    const QStringList windows = visibleWindows();
    const int pageCount = pages->of_GetPageCount();
    const QStringList modals = dialogs.modalsShown();
    const QStringList boxesShown = boxes.keys();

    // A cursor at position 1 reports the format of the character before it, the H, so this reads
    // the first letter's weight whatever the user's selection is.
    auto bold = [text] {
        QTextCursor cursor(text->document());
        cursor.setPosition(1);
        return cursor.charFormat().fontWeight() == QFont::Bold;
    };
    struct Case {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> check;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Cases run in order and each starts from the state the previous one left. The text is
    // selected and made bold, the bold is undone and redone, and the cursor goes home. A word is
    // then selected and unselected, and the cursor moves one word to position 6 (after "Hello ").
    // Ctrl+Backspace deletes "Hello " to leave "world", and Ctrl+Z brings it back.
    const Case cases[] = {
        {"Ctrl+A selects all", Qt::Key_A, ctrl,
         [text] { EXPECT_EQ(text->textCursor().selectedText(), "Hello world"); }},
        {"Ctrl+B makes it bold", Qt::Key_B, ctrl, [bold] { EXPECT_TRUE(bold()); }},
        {"Ctrl+Z undoes the bold", Qt::Key_Z, ctrl,
         [text, bold] {
             EXPECT_FALSE(bold());
             EXPECT_EQ(text->toPlainText(), "Hello world");
         }},
        {"Ctrl+Y redoes it", Qt::Key_Y, ctrl, [bold] { EXPECT_TRUE(bold()); }},
        {"Home", Qt::Key_Home, {}, [text] { EXPECT_EQ(text->textCursor().position(), 0); }},
        {"Ctrl+Shift+Right selects a word", Qt::Key_Right, ctrlShift,
         [text] { EXPECT_EQ(text->textCursor().selectedText().trimmed(), "Hello"); }},
        {"Ctrl+Shift+Left selects back", Qt::Key_Left, ctrlShift,
         [text] { EXPECT_TRUE(text->textCursor().selectedText().isEmpty()); }},
        {"Ctrl+Right moves by a word", Qt::Key_Right, ctrl,
         [text] { EXPECT_EQ(text->textCursor().position(), 6); }},
        {"Ctrl+Backspace deletes a word", Qt::Key_Backspace, ctrl,
         [text] { EXPECT_EQ(text->toPlainText(), "world"); }},
        {"Ctrl+Z brings it back", Qt::Key_Z, ctrl,
         [text] { EXPECT_EQ(text->toPlainText(), "Hello world"); }},
    };
    // After each key's own check, the focus must still be in the text and nothing else may have
    // changed, including the package on disk.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        type(c.key, c.modifiers);
        c.check();
        EXPECT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(visibleWindows(), windows);
        EXPECT_EQ(pages->of_GetPageCount(), pageCount);
        EXPECT_EQ(dialogs.modalsShown(), modals);
        EXPECT_EQ(boxes.keys(), boxesShown);
        // Re-reads the package for every case, so a save set off by any key fails under that key's
        // trace.
        EXPECT_TRUE(unpack(file) == before) << "the package changed";
    }

    // Ctrl+S, which a text field leaves, saves the mail: the package keeps every member and
    // opens again with the same one message in the same place, now holding the text.
    const QRect place = frame->geometry();
    // Ctrl+S goes to the main window's save while the focus stays in the text; the frame geometry
    // taken just before is compared with the reopened frame.
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(IsMailChanged());
    EXPECT_EQ(QApplication::focusWidget(), text);
    const std::map<QString, QByteArray> after = unpack(file);
    // The package must differ and still keep every earlier member name; new members are allowed.
    EXPECT_NE(after, before);
    for (const auto &[name, bytes] : before)
        EXPECT_TRUE(after.count(name)) << name.toStdString();
    // Closes the mail and reopens it through the Inbox command, with the chooser answered by the
    // same file.
    command("mn_file_Close_Click");
    answerChooser(file);
    command("mn_file_OpenInbox_Click");
    ASSERT_EQ(pages->of_GetPageCount(), 1);
    EXPECT_TRUE(page(0)->titles().elements().isEmpty());
    EXPECT_TRUE(page(0)->pictures().elements().isEmpty());
    ASSERT_EQ(page(0)->messages().elements().size(), 1);
    auto *reopened = qobject_cast<MessageFrame *>(page(0)->messages().elements().first());
    EXPECT_EQ(reopened->geometry(), place);
    EXPECT_EQ(reopened->text()->toPlainText(), "Hello world");
    QTextCursor first(reopened->text()->document());
    first.setPosition(1);
    // The bold that Ctrl+B set and redo restored survives the save and reopen on the first
    // character.
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
}

} // namespace

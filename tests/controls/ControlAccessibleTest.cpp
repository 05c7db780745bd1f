#include "controls/lmPic.h"
#include "controls/lmTgl.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidget>

namespace {

// The interface a screen reader gets for the control.
QAccessibleInterface *reader(QWidget *control) {
    return QAccessible::queryAccessibleInterface(control);
}

// A picture button is named by its tool tip's words; its shortcut is its key, and the rest
// of a long tip stays in the description. Whatever names the button itself comes first.
TEST(ControlAccessible, PictureButtonsAreNamedByTheirToolTip) {
    struct Case {
        const char *tip, *ownName, *name, *description, *key;
    };
    const Case cases[] = {
        {"Save the mail (Ctrl+S)", "", "Save the mail", "Save the mail", "Ctrl+S"},
        {"Add a picture; or drag it onto the page", "", "Add a picture",
         "Add a picture; or drag it onto the page", ""},
        {"ページを追加します (Ctrl+D)", "", "ページを追加します", "ページを追加します", "Ctrl+D"},
        {"画像を追加します。ページにドラッグすることもできます", "", "画像を追加します",
         "画像を追加します。ページにドラッグすることもできます", ""},
        {"Run the page (Ctrl+Q)", "Run", "Run", "Run the page", "Ctrl+Q"},
    };
    QWidget window;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        auto *toggle = new lmTgl(&window);
        auto *tool = new QToolButton(&window);
        for (QWidget *control : {static_cast<QWidget *>(toggle), static_cast<QWidget *>(tool)}) {
            control->setToolTip(QString::fromUtf8(c.tip));
            control->setAccessibleName(QString::fromUtf8(c.ownName));
            QAccessibleInterface *face = reader(control);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->role(), QAccessible::Button);
            EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
            EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8(c.description));
            EXPECT_EQ(face->text(QAccessible::Accelerator), QString::fromUtf8(c.key));
        }
    }
}

// A toggle says whether it is down, and a screen reader's action flips it as a click does.
TEST(ControlAccessible, ToggleTellsItsStateAndFlips) {
    lmTgl toggle;
    toggle.setToolTip(QStringLiteral("Show the audio pad (Ctrl+P)"));
    QSignalSpy clicks(&toggle, &lmTgl::Click);
    QAccessibleInterface *face = reader(&toggle);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);
    QAccessibleActionInterface *actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_NE(toggle.Value(), 0);
    EXPECT_TRUE(face->state().checked);
    EXPECT_EQ(clicks.count(), 1);
    // A disabled toggle stays as it is.
    toggle.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_NE(toggle.Value(), 0);
    EXPECT_EQ(clicks.count(), 1);
}

// A picture box is a button only where a tool tip says what a click does; a tool button
// with a text of its own keeps Qt's interface and its text.
TEST(ControlAccessible, OnlyControlsWithoutWordsAreNamedByTheirTip) {
    lmPic plain, button;
    button.setToolTip(QStringLiteral("Choose the colour"));
    QSignalSpy clicks(&button, &lmPic::Click);
    EXPECT_NE(reader(&plain)->role(), QAccessible::Button);
    QAccessibleInterface *face = reader(&button);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Choose the colour"));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);

    QToolButton worded;
    worded.setText(QStringLiteral("&Open"));
    worded.setToolTip(QStringLiteral("Open a mail"));
    EXPECT_EQ(reader(&worded)->text(QAccessible::Name), QStringLiteral("Open"));
}

} // namespace

/*
 * Tests that edit a picture on a page, save, undo or edit again and reopen the package, checking
 * which picture files the mail keeps. Each case builds its mail through the fixture's commands,
 * queuing the chooser's or a box's answer before the command that asks for it. The helpers read a
 * picture widget's file from its Tag property and drive the page's own Undo action, so the checks
 * see what a user's undo and save would leave.
 */
#include "MailFiles.h"
#include "MailFixture.h"

#include "controls/lmPic.h"
#include "platform/Messages.h"
#include "util/cls_Tag.h"
#include "util/ProgramValues.h"

#include <functional>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using EditSaveTest = MailFixture;

// Reads the File entry of the widget's Tag property, where the page records the path of the
// picture file it shows.
QString fileOf(QWidget *picture) {
    return cls_Tag::of_Get(picture->property("Tag").toString(), cls_Tag::File());
}

// Only the file name, so checks can compare with "rose.png" whatever the work folder is called
// after each reopen.
QString nameOf(QWidget *picture) {
    return QFileInfo(fileOf(picture)).fileName();
}

// Goes through the page's Undo menu action instead of the stack, as a user would.
void undo(frm_Page *page) {
    QAction *action = page->findChild<QAction *>(QStringLiteral("mn_Edit_Undo"));
    // A failed assertion here ends only this helper, not the test; the caller's next checks then
    // fail instead.
    ASSERT_TRUE(action);
    // Enabled only while the stack holds a step to undo; triggering a disabled action would
    // silently do nothing.
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
}

// An edit is saved, undone and saved again: the reopened package holds the picture the page
// showed before the edit, with its file's exact bytes.
TEST_F(EditSaveTest, UndoAfterASaveKeepsThePictureFile) {
    QTemporaryDir outside;
    const QString rose = writePicture(outside.filePath(QStringLiteral("rose.png")), Qt::red);
    const QString tulip = writePicture(outside.filePath(QStringLiteral("tulip.png")), Qt::blue);
    // Each case is one edit that takes the rose off the page; its undo must bring the rose back.
    struct Case {
        const char *name;
        std::function<void(frm_Page *, QWidget *)> edit;
    };
    const Case cases[] = {
        {"remove the picture",
         [this](frm_Page *page, QWidget *picture) {
             // Makes the picture the current object, the one the remove and change commands act
             // on.
             page->ictl_Current = picture;
             // Answers the confirmation that removing an object asks for.
             boxes.answer(platform::MsgYes);
             page->of_RemoveObject();
             ASSERT_TRUE(page->pictures().elements().isEmpty());
         }},
        {"change the picture",
         [this, &tulip](frm_Page *page, QWidget *picture) {
             page->ictl_Current = picture;
             // Queued before the trigger, so the file dialog the Change command opens picks the
             // tulip.
             answerChooser(tulip);
             page->menus().action(QStringLiteral("mn_Picture_Change"))->trigger();
             ASSERT_EQ(nameOf(picture), "tulip.png");
         }},
    };
    // Numbers the packages Garden1.qlo and Garden2.qlo, so the second case never reopens the first
    // case's file.
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeMail({QStringLiteral("Garden")});
        answerChooser(rose);
        command("mn_object_picture_Click");
        ASSERT_EQ(page(0)->pictures().elements().size(), 1);
        // The edit runs after the rose is added, so the undo stack holds both steps.
        c.edit(page(0), page(0)->pictures().elements().first());
        // From here on only save, undo and reopen may show a box; the check at the end relies on
        // this.
        boxes.clear();

        const QString file = box("Inbox") + QStringLiteral("Garden%1.qlo").arg(++number);
        answerChooser(file);
        command("mn_file_Save_Click");
        ASSERT_TRUE(QFile::exists(file));
        // The first save was taken without the rose; undo restores it, so the work folder must
        // still hold rose.png for the second save to pack.
        undo(page(0));
        ASSERT_EQ(page(0)->pictures().elements().size(), 1);
        command("mn_file_Save_Click");
        command("mn_file_Close_Click");
        ASSERT_FALSE(pages->of_HasMail());

        answerChooser(file);
        command("mn_file_OpenInbox_Click");
        ASSERT_EQ(pages->of_GetPageCount(), 1);
        const QList<QWidget *> pictures = page(0)->pictures().elements();
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(nameOf(pictures.first()), "rose.png");
        // Byte equality shows the package carries the original file, not a re-encoded picture.
        EXPECT_EQ(readAll(fileOf(pictures.first())), readAll(rose));
        // The control's own picture file and the Tag must name the same file.
        EXPECT_EQ(qobject_cast<lmPic *>(pictures.first())->PictureFile(), fileOf(pictures.first()));
        EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();
        command("mn_file_Close_Click");
    }
}

// A file stays only while an edit on the undo stack may bring it back: once a new edit takes
// the undone change off the stack, the next save leaves its picture out of the package.
TEST_F(EditSaveTest, AFileNoEditNeedsGoesAtTheNextSave) {
    QTemporaryDir outside;
    const QString rose = writePicture(outside.filePath(QStringLiteral("rose.png")), Qt::red);
    const QString tulip = writePicture(outside.filePath(QStringLiteral("tulip.png")), Qt::blue);
    makeMail({QStringLiteral("Garden")});
    answerChooser(rose);
    command("mn_object_picture_Click");
    ASSERT_EQ(page(0)->pictures().elements().size(), 1);
    QWidget *picture = page(0)->pictures().elements().first();
    page(0)->ictl_Current = picture;
    answerChooser(tulip);
    page(0)->menus().action(QStringLiteral("mn_Picture_Change"))->trigger();
    const QString file = box("Inbox") + QStringLiteral("Garden.qlo");
    answerChooser(file);
    command("mn_file_Save_Click");
    // The unpacked mail's folder; every save decides which files in it stay.
    const QString work = pages->of_GetWorkDir();
    EXPECT_TRUE(QFile::exists(work + "rose.png")) << "the undo of the change needs it";
    undo(page(0));
    // Saves the undone state; the tulip now waits only for a redo.
    command("mn_file_Save_Click");
    EXPECT_TRUE(QFile::exists(work + "tulip.png")) << "the redo of the change needs it";

    // A new edit drops the redo; nothing needs the tulip any more.
    command("mn_object_message_Click");
    ASSERT_EQ(page(0)->messages().elements().size(), 1);
    ASSERT_FALSE(page(0)->undoStack().canRedo());
    command("mn_file_Save_Click");
    // No step on the stack names the tulip any more, so this save drops it; the rose stays because
    // the page shows it.
    EXPECT_FALSE(QFile::exists(work + "tulip.png"));
    EXPECT_TRUE(QFile::exists(work + "rose.png"));
}

// A chosen file that is no picture changes nothing: no object, no copy in the mail, the old
// picture kept on screen and in the description, no undo step, the mail unchanged.
TEST_F(EditSaveTest, AFileThatIsNoPictureChangesNothing) {
    QTemporaryDir outside;
    const QString rose = writePicture(outside.filePath(QStringLiteral("rose.png")), Qt::red);
    const QString broken = outside.filePath(QStringLiteral("broken.png"));
    // The name ends in .png but the bytes are no image, so the rejection has to come from the
    // content, not the extension.
    writeAll(broken, QByteArray("this is no picture"));
    makeMail({QStringLiteral("Garden")});
    answerChooser(rose);
    command("mn_object_picture_Click");
    ASSERT_EQ(page(0)->pictures().elements().size(), 1) << boxes.keys().join(',').toStdString();
    QWidget *picture = page(0)->pictures().elements().first();
    const QString work = pages->of_GetWorkDir();

    struct Case {
        const char *name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"new picture object", [this] { command("mn_object_picture_Click"); }},
        {"change picture",
         [this, picture] {
             page(0)->ictl_Current = picture;
             page(0)->menus().action(QStringLiteral("mn_Picture_Change"))->trigger();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the changed flag and the boxes for each case, so its checks see only what this
        // case did.
        ClearMailChanged();
        boxes.clear();
        // The count before the attempt; a rejected file must add no undo step.
        const int steps = page(0)->undoStack().count();
        answerChooser(broken);
        c.act();
        EXPECT_EQ(page(0)->pictures().elements().size(), 1);
        EXPECT_EQ(nameOf(picture), "rose.png");
        EXPECT_EQ(qobject_cast<lmPic *>(picture)->PictureFile(), work + "rose.png");
        EXPECT_EQ(page(0)->undoStack().count(), steps);
        EXPECT_FALSE(IsMailChanged());
        EXPECT_FALSE(QFile::exists(work + "broken.png"));
        // Exactly one message, the invalid file type, and no other question.
        EXPECT_EQ(boxes.keys(), QStringList{"msg_InvalidFiletype"});
    }

    const QString file = box("Inbox") + QStringLiteral("Garden.qlo");
    answerChooser(file);
    // Saving and reopening shows that the description on disk still names the rose, not only the
    // screen.
    ASSERT_EQ(pages->of_MailSaveAs(), 0);
    command("mn_file_Close_Click");
    answerChooser(file);
    command("mn_file_OpenInbox_Click");
    ASSERT_EQ(pages->of_GetPageCount(), 1) << boxes.keys().join(',').toStdString();
    ASSERT_EQ(page(0)->pictures().elements().size(), 1);
    EXPECT_EQ(readAll(fileOf(page(0)->pictures().elements().first())), readAll(rose));
}

} // namespace

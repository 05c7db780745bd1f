#include "MailFiles.h"
#include "MailFixture.h"

#include "controls/lmPic.h"
#include "page/BackgroundPictureName.h"
#include "util/cls_Tag.h"

#include <QAction>
#include <QFileInfo>

namespace {

using SharedWorkFileTest = MailFixture;

QString fileOf(QWidget *picture) {
    return cls_Tag::of_Get(picture->property("Tag").toString(), cls_Tag::File());
}

// A picture object and then the page background take the same picture: the work folder
// keeps one copy for both, and giving the background its safe name must not take the
// object's file. After save and reopen both still show the picture.
TEST_F(SharedWorkFileTest, BackgroundLeavesThePictureObjectItsFile) {
    QTemporaryDir outside;
    const QString rose = writePicture(outside.filePath(QStringLiteral("rose.png")), Qt::red);
    struct Case {
        const char *name;
        bool fromWorkFolder; // the chooser offered the mail's own copy
    };
    const Case cases[] = {{"the user's file again", false}, {"the mail's own copy", true}};
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeMail({QStringLiteral("Roses")});
        answerChooser(rose);
        command("mn_object_picture_Click");
        ASSERT_EQ(page(0)->pictures().elements().size(), 1);
        const QString work = pages->of_GetWorkDir();
        const QString objectFile = fileOf(page(0)->pictures().elements().first());
        ASSERT_EQ(QFileInfo(objectFile).fileName(), "rose.png");

        answerChooser(c.fromWorkFolder ? work + QStringLiteral("rose.png") : rose);
        page(0)->menus().action(QStringLiteral("mn_Background_Picture"))->trigger();
        const QString background = page(0)->of_GetBackgroundPicture();
        EXPECT_TRUE(QFileInfo(background).fileName().startsWith(backgroundpicture::Prefix));
        EXPECT_EQ(readAll(background), readAll(rose));
        EXPECT_EQ(readAll(work + QStringLiteral("rose.png")), readAll(rose));
        EXPECT_EQ(qobject_cast<lmPic *>(page(0)->pictures().elements().first())->PictureFile(),
                  objectFile);

        const QString file = box("Inbox") + QStringLiteral("Roses%1.qlo").arg(++number);
        answerChooser(file);
        command("mn_file_Save_Click");
        command("mn_file_Close_Click");
        answerChooser(file);
        command("mn_file_OpenInbox_Click");
        ASSERT_EQ(page(0)->pictures().elements().size(), 1);
        QWidget *picture = page(0)->pictures().elements().first();
        EXPECT_EQ(readAll(fileOf(picture)), readAll(rose));
        EXPECT_EQ(qobject_cast<lmPic *>(picture)->PictureFile(), fileOf(picture));
        EXPECT_EQ(readAll(page(0)->of_GetBackgroundPicture()), readAll(rose));
        EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();
        command("mn_file_Close_Click");
    }
}

} // namespace

#include "MailFixture.h"

#include "controls/lmLabel.h"
#include "page/frm_TextFormat.h"
#include "sound/cls_Music.h"
#include "sound/cls_Sound.h"
#include "sound/frm_Music.h"
#include "sound/frm_sound.h"
#include "util/ProgramValues.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The mail controller with the program's own pads and music lists.
class MailPadsTest : public MailFixture {
protected:
    MailPadsTest() { mailParts.realPads = &programParts; }
};

TEST_F(MailPadsTest, TheAudioPadFollowsThePageAndItsMusicList) {
    makeMail({QStringLiteral("One"), QStringLiteral("Two")});
    command("mn_tool_AudioPad_Click");
    auto *pad = dynamic_cast<frm_sound *>(pages->audioPad().padForm());
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->lbl_Music->text(), "0");

    // Page two gets a tune through the pad's music dialog.
    ASSERT_TRUE(QFile::copy(cls_Sound::initialFile(), pages->of_GetWorkDir() + "tune.wav"));
    dialogs.answerModal([this](QDialog &dialog) {
        auto &music = dynamic_cast<frm_Music &>(dialog);
        music.addFile(pages->of_GetWorkDir() + "tune.wav");
        music.cmd_OK->click();
        return music.result();
    });
    pad->cmd_Music->click();
    EXPECT_EQ(pad->lbl_Music->text(), "1");
    auto *music = dynamic_cast<cls_Music *>(page(1)->icls_Music);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->MusicFile(1), "tune.wav");

    // Page one shows its own (empty) list, page two its tune again.
    pages->of_PageActivate(*page(0));
    settle();
    EXPECT_EQ(pad->lbl_Music->text(), "0");
    pages->of_PageActivate(*page(1));
    settle();
    EXPECT_EQ(pad->lbl_Music->text(), "1");

    // Deleting the page lets the pad go of its list.
    boxes.answer(platform::MsgYes);
    command("mn_Page_Delete_Click");
    pad->of_Refresh();
    EXPECT_NE(pad->lbl_Music->text(), "1");
}

TEST_F(MailPadsTest, TheFormatPadEditsTheClickedTitle) {
    makeMail({QStringLiteral("One")});
    command("mn_tool_FormatPad_Click");
    auto *pad = dynamic_cast<frm_TextFormat *>(pages->formatPad().padForm());
    ASSERT_TRUE(pad);
    const QList<lmLabel *> titles = page(0)->findChildren<lmLabel *>();
    ASSERT_FALSE(titles.isEmpty());
    pages->of_FormatText(titles.first());
    EXPECT_EQ(pad->pad().kind(), FormatPad::Kind::Title);
    EXPECT_EQ(pad->windowTitle(), "[Title] " + titles.first()->Caption());
    ClearMailChanged();
    pad->cmb_Font3D->activated(titles.first()->Font3D() == 0 ? 1 : 0);
    EXPECT_TRUE(IsMailChanged());
    EXPECT_EQ(page(0)->undoStack().count(), 1);
}

// Shown, and when another page comes up, the pad edits the object selected on the page it
// stands by, never one of the page before.
TEST_F(MailPadsTest, TheFormatPadEditsTheCurrentObjectOfTheActivePage) {
    makeMail({QStringLiteral("One"), QStringLiteral("Two")});
    const auto titleOf = [this](int position) {
        const QList<lmLabel *> titles = page(position)->findChildren<lmLabel *>();
        return titles.isEmpty() ? nullptr : titles.first();
    };
    lmLabel *one = titleOf(0);
    lmLabel *two = titleOf(1);
    ASSERT_TRUE(one && two);
    one->setCaption(QStringLiteral("Anna"));
    two->setCaption(QStringLiteral("Ben"));
    // Selected on each page before the pad is used.
    page(0)->ictl_Current = one;
    page(1)->ictl_Current = two;

    command("mn_tool_FormatPad_Click");
    auto *pad = dynamic_cast<frm_TextFormat *>(pages->formatPad().padForm());
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->pad().object(), two);
    EXPECT_TRUE(pad->cmb_Font3D->isEnabled());
    EXPECT_EQ(pad->windowTitle(), "[Title] Ben");

    pages->of_PageActivate(*page(0));
    settle();
    EXPECT_EQ(pad->pad().object(), one);
    EXPECT_EQ(pad->windowTitle(), "[Title] Anna");
    const int style = one->Font3D() == 0 ? 1 : 0;
    const int otherStyle = two->Font3D();
    pad->cmb_Font3D->activated(style);
    EXPECT_EQ(one->Font3D(), style);
    EXPECT_EQ(two->Font3D(), otherStyle);
    EXPECT_EQ(page(0)->undoStack().count(), 1);
    EXPECT_EQ(page(1)->undoStack().count(), 0);

    // A page with nothing selected leaves the pad unbound.
    page(1)->ictl_Current = page(1)->rtxt_KillExtraKeyStroke;
    pages->of_PageActivate(*page(1));
    settle();
    EXPECT_EQ(pad->pad().kind(), FormatPad::Kind::None);
    EXPECT_FALSE(pad->cmb_Font3D->isEnabled());
}

} // namespace

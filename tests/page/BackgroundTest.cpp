/*
 * Checks how a background picture is named, stored and shown, and how the background menu changes
 * the page. A parameterised suite feeds backgroundpicture::safeName file names and compares each
 * result with the expected name, also requiring ASCII and no slash. The page tests load pictures
 * through of_LoadBackgroundPicture, answer the colour and file choosers through the fixture's
 * fakes, and read back the stored file, the shown picture and the changed flag.
 */
#include "PageTestSupport.h"

#include "controls/lmPic.h"
#include "locale/cls_LocalBase64Encode.h"
#include "page/BackgroundPictureName.h"

#include <QAction>
#include <QFile>

namespace page_test {
namespace {

using BackgroundTest = PageTest;

// One case: name is only the gtest label, file the input and safe the expected result.
struct NameCase {
    const char *name;
    const char *file;
    const char *safe;
};

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, GivesAnAsciiNameSafeInFilesAndPages) {
    const QString safe = backgroundpicture::safeName(QString::fromUtf8(GetParam().file));
    EXPECT_EQ(safe, QString::fromUtf8(GetParam().safe));
    // Every character of the result must be ASCII.
    for (const QChar c : safe)
        EXPECT_LT(c.unicode(), 128);
    EXPECT_FALSE(safe.contains(QLatin1Char('/')));
}

// The last argument labels each instance by its name field, so the names must stay unique and
// valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Background, SafeNameTest,
    ::testing::Values(NameCase{"Plain", "sky.jpg", "$Base64$_c2t5.jpg"},
                      // "Grüße" in UTF-8 is R3LDvMOfZQ== in Base64.
                      NameCase{"NonAscii", "Grüße.png", "$Base64$_R3LDvMOfZQ==.png"},
                      // "a??" is YT8/ and "a>>" YT4+: the "/" and "+" of the alphabet are replaced.
                      NameCase{"SlashAndPlus", "a??a>>.gif", "$Base64$_YT8_YT4-.gif"},
                      NameCase{"AlreadySafe", "$Base64$_c2t5.jpg", "$Base64$_c2t5.jpg"},
                      NameCase{"NoExtension", "sky", "$Base64$_c2t5"}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return info.param.name; });

// The picture is loaded from a folder outside the work folder, so a copy has to be made.
TEST_F(BackgroundTest, PictureIsRenamedAndShownTiled) {
    auto page = newPage();
    const QString name = QStringLiteral("Blumenwiese Grün.png");
    QTemporaryDir outside;
    const QString original = outside.filePath(name);
    QImage picture(QSize(16, 16), QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(original, "PNG"));
    const QString expected = work() + backgroundpicture::safeName(name);
    // A file of the new name already there is replaced.
    writePicture(backgroundpicture::safeName(name), Qt::red, QSize(4, 4));

    ASSERT_EQ(page->of_LoadBackgroundPicture(original), 0);
    // The mail's copy took the safe name; the user's file stays as it was.
    EXPECT_FALSE(QFile::exists(work() + name));
    EXPECT_TRUE(QFile::exists(original));
    EXPECT_EQ(QImage(expected).size(), QSize(16, 16));
    EXPECT_EQ(page->of_GetBackgroundPicture(), expected);
    EXPECT_EQ(page->pic_Background->PictureFile(), expected);
    EXPECT_EQ(page->pic_Background->CopyStyle(), 1);
    EXPECT_TRUE(controller.changed);
}

TEST_F(BackgroundTest, FailedRenameKeepsTheOldBackground) {
    auto page = newPage();
    const QString first = writePicture(QStringLiteral("one.png"), Qt::green, QSize(8, 8));
    ASSERT_EQ(page->of_LoadBackgroundPicture(first), 0);
    const QString shown = page->of_GetBackgroundPicture();
    // A missing file returns -1 and leaves both the stored name and the shown picture as they
    // were.
    EXPECT_EQ(page->of_LoadBackgroundPicture(work() + QStringLiteral("missing.png")), -1);
    EXPECT_EQ(page->of_GetBackgroundPicture(), shown);
    EXPECT_EQ(page->pic_Background->PictureFile(), shown);
}

TEST_F(BackgroundTest, RemoveBackgroundRestoresWhiteAndIsThenDisabled) {
    auto page = newPage();
    QAction *remove = page->menus().action(QStringLiteral("mn_Background_Remove"));
    QAction *save = page->menus().action(QStringLiteral("mn_Background_SavePicture"));
    // With no picture and a white background, Remove starts disabled.
    page->updateMenu(PageMenus::Kind::Background);
    EXPECT_FALSE(remove->isEnabled());

    dialogs.answerColor(QColor(20, 40, 60));
    page->menus().action(QStringLiteral("mn_Background_Color"))->trigger();
    EXPECT_EQ(page->of_GetBackColor(), QColor(20, 40, 60));
    ASSERT_EQ(page->of_LoadBackgroundPicture(
                  writePicture(QStringLiteral("b.png"), Qt::blue, QSize(8, 8))),
              0);
    page->updateMenu(PageMenus::Kind::Background);
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(save->isEnabled());

    controller.changed = false;
    remove->trigger();
    EXPECT_EQ(page->of_GetBackColor(), QColor(Qt::white));
    EXPECT_TRUE(page->of_GetBackgroundPicture().isEmpty());
    EXPECT_TRUE(page->pic_Background->PictureFile().isEmpty());
    EXPECT_TRUE(controller.changed);
    page->updateMenu(PageMenus::Kind::Background);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(BackgroundTest, CancelledColourChangesNothing) {
    auto page = newPage();
    // An empty answer stands for a cancelled colour dialog.
    dialogs.answerColor(std::nullopt);
    page->menus().action(QStringLiteral("mn_Background_Color"))->trigger();
    EXPECT_EQ(page->of_GetBackColor(), QColor(Qt::white));
    EXPECT_FALSE(controller.changed);
}

TEST_F(BackgroundTest, ChangeBackgroundPictureUsesTheChooser) {
    auto page = newPage();
    // The chooser's answers are queued on the owner; mediaRequests records the kind of file asked
    // for.
    owner.chosen.push_back(writePicture(QStringLiteral("sky.png"), Qt::cyan, QSize(8, 8)));
    page->menus().action(QStringLiteral("mn_Background_Picture"))->trigger();
    EXPECT_EQ(owner.mediaRequests, QStringList({QStringLiteral("BackgroundPicture")}));
    // The same encoding as the plain case of the naming suite, with this file's extension.
    EXPECT_EQ(page->of_GetBackgroundPicture(), work() + QStringLiteral("$Base64$_c2t5.png"));
}

} // namespace
} // namespace page_test

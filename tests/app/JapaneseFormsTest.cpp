#include "app/frm_Wizard.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/MessageCatalogue.h"

#include "FormCatalogueCheck.h"
#include "MainWindowFixture.h"
#include "TempHome.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

class JapaneseFormsTest : public MainWindowFixture {};

TEST_F(JapaneseFormsTest, MainWindowAndWizardHaveBothLanguages) {
    start();
    testing_support::checkFormCatalogue(window.get());
    ASSERT_TRUE(window->wizard());
    testing_support::checkFormCatalogue(window->wizard());
}

// A menu item keeps its shortcut beside the Japanese text, and the speed the user set is
// not put back by the catalogue.
TEST_F(JapaneseFormsTest, ShortcutsAndTheSpeedSurviveTheSwitch) {
    start();
    auto *save = window->findChild<QAction *>(QStringLiteral("mn_file_Save"));
    auto *speed = window->findChild<QLabel *>(QStringLiteral("lbl_Speed"));
    ASSERT_TRUE(save && speed);
    speed->setText(QStringLiteral("70"));
    cls_LOCALSwitch catalogue(localization::localeMaster());
    catalogue.setForm(window.get());
    ASSERT_EQ(catalogue.of_Load(testing_support::sourceResources() + "/Locale/frm_Quillo.txt"), 0);
    catalogue.of_Switch(1);
    EXPECT_EQ(save->text(), QStringLiteral("メールの保存(&S)\tCtrl+S"));
    EXPECT_EQ(speed->text(), QStringLiteral("70"));
    catalogue.of_Switch(0);
    EXPECT_EQ(save->text(), QStringLiteral("&Save Mail\tCtrl+S"));
    EXPECT_EQ(speed->text(), QStringLiteral("70"));
}

// The status line is written from the catalogue: the language key (F4) writes it again in
// the language now shown, whether it tells the mail's file or a missing sound device.
TEST_F(JapaneseFormsTest, TheStatusLineFollowsTheLanguage) {
    const struct {
        bool soundCard;
        const char *english;
        const char *japanese;
    } cases[] = {
        {true, "File Size", "ファイルサイズ"},
        {false, "No sound device was found", "サウンドデバイス"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        pages.soundCard = c.soundCard;
        pages.mailFile = home.write("Mine/trip.qlo", "PK mail");
        start();
        ASSERT_TRUE(localization::localeMaster().Localized());
        ASSERT_EQ(localization::localeMaster().LocaleIndex(), 0);
        const auto japanese = QString::fromUtf8(c.japanese);
        QTest::keyClick(window.get(), Qt::Key_F4);
        EXPECT_TRUE(window->statusText().contains(japanese)) << window->statusText().toStdString();
        QTest::keyClick(window.get(), Qt::Key_F4);
        EXPECT_TRUE(window->statusText().contains(c.english)) << window->statusText().toStdString();
        EXPECT_FALSE(window->statusText().contains(japanese));
        window.reset();
    }
}

} // namespace

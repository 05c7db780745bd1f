#include "app/frm_Wizard.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/MessageCatalogue.h"

#include "FormCatalogueCheck.h"
#include "MainWindowFixture.h"
#include "TempHome.h"

#include <QAction>
#include <QLabel>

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

} // namespace

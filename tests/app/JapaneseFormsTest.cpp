#include "app/frm_About.h"
#include "app/frm_Splash.h"
#include "app/frm_Wizard.h"
#include "locale/MessageCatalogue.h"
#include "util/ProgramValues.h"

#include "FormCatalogueCheck.h"
#include "MainWindowFixture.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

namespace {

class JapaneseFormsTest : public MainWindowFixture {};

TEST_F(JapaneseFormsTest, MainWindowAndWizardHaveBothLanguages) {
    start();
    testing_support::checkFormCatalogue(window.get());
    ASSERT_TRUE(window->wizard());
    testing_support::checkFormCatalogue(window->wizard());
}

TEST(JapaneseDialogs, AboutAndSplashHaveBothLanguages) {
    ASSERT_TRUE(localization::installMessageCatalogue());
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    frm_About about;
    testing_support::checkFormCatalogue(&about);
    frm_Splash splash;
    testing_support::checkFormCatalogue(&splash);
    ResetDialogExchange();
}

} // namespace

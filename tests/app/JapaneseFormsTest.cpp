#include "app/frm_Wizard.h"

#include "FormCatalogueCheck.h"
#include "MainWindowFixture.h"

namespace {

class JapaneseFormsTest : public MainWindowFixture {};

TEST_F(JapaneseFormsTest, MainWindowAndWizardHaveBothLanguages) {
    start();
    testing_support::checkFormCatalogue(window.get());
    ASSERT_TRUE(window->wizard());
    testing_support::checkFormCatalogue(window->wizard());
}

} // namespace

#include "app/frm_Wizard.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"

#include "MainWindowFixture.h"

#include <QDir>

namespace {

QStringList captions(QWidget *form) {
    QStringList texts;
    for (QObject *control : formcontrols::controlsOf(form))
        texts << formcontrols::caption(control).value_or(QString())
              << formcontrols::toolTip(control).value_or(QString());
    return texts;
}

class JapaneseFormsTest : public MainWindowFixture {
protected:
    // The shipped catalogue of the form names every caption and tool tip it shows and
    // gives each a Japanese text; the form in Japanese is grabbed to build/.
    void checkForm(QWidget *form) {
        const QString name = form->objectName();
        cls_LOCALSwitch catalogue(localization::localeMaster());
        catalogue.setForm(form);
        EXPECT_EQ(
            catalogue.of_Load(testing_support::sourceResources() + "/Locale/" + name + ".txt"), 0)
            << name.toStdString() << " lacks:\n"
            << catalogue.MissingList().toStdString();
        const QStringList english = captions(form);
        catalogue.of_Switch(1);
        settle();
        EXPECT_NE(captions(form), english) << name.toStdString();
        QDir().mkpath(QStringLiteral(QUILLO_APP_SCREENSHOTS "/screenshots"));
        EXPECT_TRUE(form->grab().save(QStringLiteral(QUILLO_APP_SCREENSHOTS "/screenshots/") +
                                      name + "_ja.png"));
        catalogue.of_Switch(0);
        EXPECT_EQ(captions(form), english) << name.toStdString();
    }
};

TEST_F(JapaneseFormsTest, MainWindowAndWizardHaveBothLanguages) {
    start();
    checkForm(window.get());
    ASSERT_TRUE(window->wizard());
    checkForm(window->wizard());
}

} // namespace

#include "FormCatalogueCheck.h"

#include "TempHome.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "locale/cls_LOCALSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

QStringList captions(QWidget *form) {
    QStringList texts;
    for (QObject *control : formcontrols::controlsOf(form))
        texts << formcontrols::caption(control).value_or(QString())
              << formcontrols::toolTip(control).value_or(QString());
    return texts;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

void checkFormCatalogue(QWidget *form) {
    ASSERT_TRUE(form);
    const QString name = form->objectName();
    ASSERT_FALSE(name.isEmpty());
    cls_LOCALSwitch catalogue(localization::localeMaster());
    catalogue.setForm(form);
    EXPECT_EQ(catalogue.of_Load(sourceResources() + "/Locale/" + name + ".txt"), 0)
        << name.toStdString() << " lacks:\n"
        << catalogue.MissingList().toStdString();
    const QStringList english = captions(form);
    catalogue.of_Switch(1);
    settle();
    EXPECT_NE(captions(form), english) << name.toStdString();
    const QString folder = QStringLiteral(QUILLO_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(form->grab().save(folder + "/" + name + "_ja.png"));
    catalogue.of_Switch(0);
    EXPECT_EQ(captions(form), english) << name.toStdString();
}

} // namespace testing_support

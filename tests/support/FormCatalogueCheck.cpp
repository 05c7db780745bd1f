/*
 * Implements checkFormCatalogue. It rejects controls without an object name, loads the form's
 * locale file into cls_LOCALSwitch, switches to language 1 and back, and compares the gathered
 * texts after each switch. captions gathers the texts, and settle lets posted events run before
 * they are read again.
 */
#include "FormCatalogueCheck.h"

#include "locale/cls_LOCALSwitch.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QWidget>

namespace testing_support {
namespace {

// Missing captions and tool tips become empty strings, so both language readings keep the same
// positions and compare entry by entry.
QStringList captions(QWidget *form) {
    QStringList texts;
    for (QObject *control : formcontrols::controlsOf(form)) {
        texts << formcontrols::caption(control).value_or(QString())
              << formcontrols::toolTip(control).value_or(QString());
        for (const formcontrols::ItemText &item : formcontrols::itemTexts(control))
            texts << item.text;
    }
    return texts;
}

// Texts of controls without an object name: the catalogue cannot reach them, so they
// would stay in English.
QStringList unnamedTexts(QWidget *form) {
    QStringList texts;
    for (QObject *child : form->findChildren<QObject *>()) {
        // Named objects and objects that formcontrols::belongsTo does not place in this form are
        // skipped.
        if (!child->objectName().isEmpty() || !formcontrols::belongsTo(child, form)) continue;
        const auto *action = qobject_cast<QAction *>(child);
        // A submenu's own action carries the menu's title, which the menu itself holds.
        if (!child->isWidgetType() && !(action && !action->menu())) continue;
        const QString text = formcontrols::caption(child).value_or(QString()).trimmed() +
                             formcontrols::toolTip(child).value_or(QString()).trimmed();
        // Each entry is the class name then the text, so a failure message shows what kind of
        // control is unnamed.
        if (!text.isEmpty())
            texts << QString::fromLatin1(child->metaObject()->className()) + QStringLiteral(": ") +
                         text;
    }
    return texts;
}

void settle() {
    // Three rounds of processEvents let events posted by the switch, and events those post, run
    // before the captions are read.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

void checkFormCatalogue(QWidget *form) {
    ASSERT_TRUE(form);
    const QString name = form->objectName();
    ASSERT_FALSE(name.isEmpty());
    const QStringList unnamed = unnamedTexts(form);
    EXPECT_TRUE(unnamed.isEmpty()) << name.toStdString() << " has controls without a name:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
    cls_LOCALSwitch catalogue(localization::localeMaster());
    catalogue.setForm(form);
    // Loading must return 0; MissingList names the entries the file lacks.
    EXPECT_EQ(catalogue.of_Load(sourceResources() + "/Locale/" + name + ".txt"), 0)
        << name.toStdString() << " lacks:\n"
        << catalogue.MissingList().toStdString();
    const QStringList english = captions(form);
    catalogue.of_Switch(1);
    settle();
    // Language 1 must change at least one text.
    EXPECT_NE(captions(form), english) << name.toStdString();
    const QString folder = QStringLiteral(QUILLO_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(form->grab().save(folder + "/" + name + "_ja.png"));
    catalogue.of_Switch(0);
    // Switching back to 0 must restore exactly the English list.
    EXPECT_EQ(captions(form), english) << name.toStdString();
}

} // namespace testing_support

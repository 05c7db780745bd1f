/*
 * Tests the log-in autostart entry, the startup options dialog and the tray icon with its menu.
 * The fixture points XDG_CONFIG_HOME at a temporary folder for the test's lifetime, so
 * autostart::entryFile() lands there, and afterwards it puts the earlier value back or unsets it.
 * Settings go to User/User.INI in a temporary home, and message boxes are recorded. The dialog
 * tests check that OK writes both the settings and the entry, that Cancel writes neither, and that
 * the installed entry wins over the setting. The tray tests trigger menu actions and quit events
 * and read the answer from gv_DialogResult.
 */
#include "locale/MessageCatalogue.h"
#include "tray/Autostart.h"
#include "tray/cls_StartUp.h"
#include "tray/frm_StartupOption.h"
#include "tray/frm_Systray.h"
#include "util/ProgramValues.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user's settings folder and program folder of one test.
class Startup : public ::testing::Test {
protected:
    // The earlier value is saved in the member initializers, before the body overrides it. A
    // separate flag tells an unset variable from one set to an empty value.
    Startup()
        : m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    // The restore runs in the destructor so that the variable is put back even when an ASSERT ends
    // the test early.
    ~Startup() override {
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    void SetUp() override {
        static const bool installed = localization::installMessageCatalogue();
        ASSERT_TRUE(installed);
    }
    QString userIni(const QByteArray &content) const {
        return home.write("User/User.INI", content);
    }
    template <class T> static T *child(QWidget &dialog, const char *name) {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir config;
    TempHome home;
    RecordingMessageBox boxes;

private:
    QByteArray m_oldConfig;
    bool m_hadConfig;
};

TEST_F(Startup, TheEntryStartsTheProgramWithTheStartUpFileAtLogIn) {
    EXPECT_EQ(autostart::entryFile(),
              config.path() + "/autostart/org.example.quillo.Quillo.desktop");
    // The path has a space and a '$', and both need the Exec quoting.
    ASSERT_TRUE(autostart::write("/opt/my apps/Quil$lo"));
    EXPECT_TRUE(autostart::isOn());
    // The Exec key quotes each argument and escapes what it reserves, twice over.
    const QByteArray entry = readAll(autostart::entryFile());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    // In the file the program reads "/opt/my apps/Quil\\$lo". The Exec rules backslash-escape the
    // '$', and the desktop-file string escaping doubles that backslash.
    EXPECT_TRUE(
        entry.contains("\nExec=\"/opt/my apps/Quil\\\\$lo\" \"\\\\$QLO\\\\$_StartUp.qlo\"\n"))
        << entry.toStdString();
    ASSERT_TRUE(autostart::remove());
    EXPECT_FALSE(autostart::isOn());
    // Removing an entry that does not exist still reports success.
    EXPECT_TRUE(autostart::remove()); // none is none
}

TEST_F(Startup, TheOptionsDialogShowsWritesAndFollowsTheChoices) {
    const QString ini = userIni("[Startup]\r\nAddToSystray=1\r\nHideSplash=1\r\nHideWizard=0\r\n"
                                "[Recent]\r\nFile1=a.qlo\r\n");
    cls_StartUp options(ini);
    // AddToSystray=1 reads as SystrayWithSpecialDay.
    EXPECT_EQ(options.AddToSystray, cls_StartUp::SystrayWithSpecialDay);
    // An entry is installed, so the dialog can show the special-day choice.
    ASSERT_TRUE(autostart::write("/usr/bin/Quillo"));
    {
        frm_StartupOption dialog(options, "/usr/bin/Quillo");
        EXPECT_TRUE(child<QRadioButton>(dialog, "opt_SpecialDay")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(dialog, "chk_HideSplash")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(dialog, "chk_HideWizard")->isChecked());
        dialog.grab().save(QStringLiteral(QUILLO_TRAY_SCREENSHOTS "/startup-options.png"));
        child<QRadioButton>(dialog, "opt_Always")->setChecked(true);
        child<QCheckBox>(dialog, "chk_HideWizard")->setChecked(true);
        child<QPushButton>(dialog, "cmd_OK")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(autostart::isOn());
    cls_StartUp saved(ini);
    EXPECT_EQ(saved.AddToSystray, cls_StartUp::SystrayAlways);
    EXPECT_EQ(saved.HideSplash, 1);
    EXPECT_EQ(saved.HideWizard, 1);
    // Saving rewrites [Startup] but keeps the other sections.
    EXPECT_TRUE(readAll(ini).contains("File1=a.qlo"));

    // "Never" takes the program out of the log-in start.
    {
        frm_StartupOption dialog(saved, "/usr/bin/Quillo");
        child<QRadioButton>(dialog, "opt_Never")->setChecked(true);
        child<QPushButton>(dialog, "cmd_OK")->click();
    }
    // Choosing Never removes the entry, and the setting becomes SystrayNever.
    EXPECT_FALSE(autostart::isOn());
    EXPECT_EQ(cls_StartUp(ini).AddToSystray, cls_StartUp::SystrayNever);

    // Cancel changes nothing.
    {
        frm_StartupOption dialog(saved, "/usr/bin/Quillo");
        child<QRadioButton>(dialog, "opt_Always")->setChecked(true);
        dialog.reject();
    }
    // After Reject, neither the entry nor the settings file changes.
    EXPECT_FALSE(autostart::isOn());
    EXPECT_EQ(cls_StartUp(ini).AddToSystray, cls_StartUp::SystrayNever);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(Startup, AnEntryThatCannotBeWrittenIsToldAndTheDialogStays) {
    const QString ini = userIni("[Startup]\r\nAddToSystray=2\r\n");
    // A file where the autostart folder belongs blocks the entry.
    QFile blocker(config.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cls_StartUp options(ini);
    frm_StartupOption dialog(options, "/usr/bin/Quillo");
    dialog.show();
    child<QRadioButton>(dialog, "opt_Always")->setChecked(true);
    child<QPushButton>(dialog, "cmd_OK")->click();
    // The failed write keeps the dialog open and shows one message that names the autostart path.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.keys(), QStringList({"msg_FileFailedToSave"}));
    EXPECT_TRUE(boxes.shown()[0].text.contains("autostart"));
    EXPECT_FALSE(autostart::isOn());
}

TEST_F(Startup, TheTrayMenuOpensEndsOrKeepsWaiting) {
    int options = 0;
    int about = 0;
    int site = 0;
    // The three callbacks stand in for Options, About and the web page, and each counts its calls.
    frm_Systray tray({[&] { ++options; }, [&] { ++about; }, [&] { ++site; }});
    QMenu &menu = tray.menu();
    menu.adjustSize();
    menu.grab().save(QStringLiteral(QUILLO_TRAY_SCREENSHOTS "/tray-menu.png"));
    QStringList texts;
    for (QAction *action : menu.actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"&Open Quillo...", "Set Up Op&tions...",
                                  "Check the &Latest Features", "&About Quillo", "&Close"}));
    auto trigger = [&menu](const char *name) {
        menu.findChild<QAction *>(QLatin1String(name))->trigger();
    };

    gv_DialogResult = 0;
    // A dialog of the menu may use the exchange; the tray still waits afterwards.
    tray.menu().findChild<QAction *>("mn_About")->trigger();
    trigger("mn_Options");
    trigger("mn_Latest");
    // Each callback ran once, and the exchange is still 0 because these actions do not end the
    // tray's wait.
    EXPECT_EQ(std::tuple(options, about, site), std::tuple(1, 1, 1));
    EXPECT_EQ(gv_DialogResult.toInt(), 0);
    trigger("mn_Close");
    // Close answers -1, and a later Open still overwrites the exchange with 1.
    EXPECT_EQ(gv_DialogResult.toInt(), -1);
    trigger("mn_Open");
    EXPECT_EQ(gv_DialogResult.toInt(), 1);
}

TEST_F(Startup, TheIconAnimatesAndKeepsItsTipShort) {
    // A 70-character tip is cut to 63 characters, and a short one is kept as it is.
    EXPECT_EQ(frm_Systray::tipText(QString(70, 'x')), QString(63, 'x'));
    EXPECT_EQ(frm_Systray::tipText("Quillo"), "Quillo");
    frm_Systray tray({});
    QList<int> logos;
    for (int i = 0; i < 8; ++i) {
        // Each tick advances the animation by one half second, so eight ticks cover two full
        // cycles.
        tray.tick();
        logos << tray.logoShown();
    }
    // Logo 1 for three half seconds, logo 0 for one.
    EXPECT_EQ(logos, QList<int>({1, 1, 1, 0, 1, 1, 1, 0}));
}

TEST_F(Startup, WithoutATrayTheProgramSaysSoOnceAndOpens) {
    // This test only runs where no system tray is available.
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
    frm_Systray tray({});
    tray.start("[It's Today] Mum");
    // Without a tray the program answers Open (1), creates no icon and shows exactly one message.
    EXPECT_EQ(gv_DialogResult.toInt(), 1);
    EXPECT_EQ(tray.icon(), nullptr);
    ASSERT_EQ(boxes.keys(), QStringList({"msg_NoSystemTray"}));
    EXPECT_TRUE(boxes.shown()[0].text.contains("main window"));
}

// The dialog shows what is installed, whatever the settings say.
TEST_F(Startup, TheOptionsDialogShowsWhatIsInstalled) {
    const struct {
        const char *name;
        const char *setting;
        const char *entry; // nothing: no entry
        const char *shown;
    } cases[] = {
        {"always without an entry", "0", nullptr, "opt_Never"},
        {"special days without an entry", "1", nullptr, "opt_Never"},
        {"never with an entry", "2", "[Desktop Entry]\nExec=x\n", "opt_Always"},
        {"always with a switched-off entry", "0",
         "[Desktop Entry]\nExec=x\nX-GNOME-Autostart-enabled=false\n", "opt_Never"},
        {"always with a hidden entry", "0", "[Desktop Entry]\nExec=x\nHidden=true\n", "opt_Never"},
        {"special days with an entry", "1", "[Desktop Entry]\nExec=x\n", "opt_SpecialDay"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no entry. remove() succeeds even when there was none.
        ASSERT_TRUE(autostart::remove());
        if (c.entry) {
            // The autostart folder may not exist yet, so it is created before the entry is
            // written.
            QDir().mkpath(QFileInfo(autostart::entryFile()).path());
            QFile entry(autostart::entryFile());
            ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
            entry.write(c.entry);
        }
        // The case's own setting is written each time, so it never decides what the dialog shows
        // on its own.
        cls_StartUp options(userIni(QByteArray("[Startup]\r\nAddToSystray=") + c.setting));
        frm_StartupOption dialog(options, "/usr/bin/Quillo");
        EXPECT_TRUE(child<QRadioButton>(dialog, c.shown)->isChecked());
    }
}

// A "%" starts a field code in the Exec key, so one in the program's path is doubled.
TEST_F(Startup, APercentInTheProgramPathIsEscaped) {
    ASSERT_TRUE(autostart::write("/opt/100%/Quillo"));
    const QByteArray entry = readAll(autostart::entryFile());
    // "100%" is written as "100%%" in the quoted Exec argument.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/100%%/Quillo\" ")) << entry.toStdString();
}

// The session's end arrives as a quit request; the tray's wait ends as Close ends it.
TEST_F(Startup, TheTrayWaitEndsWithTheSession) {
    frm_Systray tray({});
    gv_DialogResult = 0;
    QEvent quit(QEvent::Quit);
    // A Quit event sent to the application ends the wait just as Close does, with -1.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(gv_DialogResult.toInt(), -1);
    // Once answered, a later quit leaves the answer alone.
    frm_Systray opened({});
    opened.menu().findChild<QAction *>("mn_Open")->trigger();
    // Both trays answer Open (1) before the second quit, and that quit leaves the 1 in place.
    tray.menu().findChild<QAction *>("mn_Open")->trigger();
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(gv_DialogResult.toInt(), 1);
}

} // namespace

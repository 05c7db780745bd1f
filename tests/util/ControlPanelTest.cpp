#include "RecordingMessageBox.h"
#include "util/cls_ControlPanel.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

using namespace util_test;

namespace {

// A folder that alone makes up PATH, with recording stand-ins for settings programs.
class FakePrograms {
public:
    FakePrograms() : m_path("PATH", m_dir.path()) {}

    // A program that writes its name and arguments to its own record file (in one step:
    // the test reads it while the detached program may still run; PATH holds nothing
    // else, so the script names what is no shell built-in by its path).
    void add(const QString &name) {
        QFile script(m_dir.path() + '/' + name);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > '%1/%2.ran.tmp'\n"
                             "/bin/mv '%1/%2.ran.tmp' '%1/%2.ran'\n")
                         .arg(m_dir.path(), name)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // What the program was started with, waiting a while for the detached start.
    QByteArray record(const QString &name) const {
        const QString file = m_dir.path() + '/' + name + ".ran";
        QDeadlineTimer deadline(5000);
        while (!QFile::exists(file) && !deadline.hasExpired())
            QThread::msleep(20);
        return readFile(file);
    }
    bool ran(const QString &name) const {
        return QFile::exists(m_dir.path() + '/' + name + ".ran");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    ScopedEnv m_path;
};

TEST(ControlPanel, StartsTheFirstSoundSettingsProgramFoundWithItsArguments) {
    testing_support::RecordingMessageBox boxes;
    const struct {
        QStringList installed;
        QString started;
        QByteArray arguments;
    } cases[] = {
        {{"gnome-control-center"}, "gnome-control-center", "sound|"},
        {{"systemsettings", "pavucontrol"}, "pavucontrol", ""},
        {{"cinnamon-settings", "systemsettings"}, "systemsettings", "kcm_pulseaudio|"},
    };
    for (const auto &c : cases) {
        FakePrograms programs;
        for (const QString &name : c.installed)
            programs.add(name);
        EXPECT_EQ(cls_ControlPanel().of_Multimedia(), 0) << c.started.toStdString();
        EXPECT_EQ(programs.record(c.started),
                  (programs.path() + '/' + c.started + '|').toUtf8() + c.arguments);
        for (const QString &name : c.installed) {
            if (name != c.started) {
                EXPECT_FALSE(programs.ran(name)) << name.toStdString();
            }
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(ControlPanel, WithoutASoundSettingsProgramTheUserIsTold) {
    const FakeCatalogue catalogue;
    testing_support::RecordingMessageBox boxes;
    FakePrograms none;
    EXPECT_EQ(cls_ControlPanel().of_Multimedia(), -1);
    ASSERT_EQ(boxes.keys(), QStringList{"msg_NoSoundSettings"});
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Exclamation);
}

} // namespace

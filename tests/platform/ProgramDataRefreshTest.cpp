#include "platform/ProgramDataRefresh.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// An installed data folder and a user's program folder made from an older one.
class ProgramDataRefreshTest : public ::testing::Test {
protected:
    static void write(const QString &path, const QByteArray &content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }
    static QByteArray read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString seed(const QString &relative) const { return m_seed.path() + '/' + relative; }
    QString home(const QString &relative) const { return m_home.path() + '/' + relative; }
    bool refresh(const QString &version) {
        return platform::refreshProgramData(m_seed.path(), m_home.path(), version);
    }

    // The old version as installed, then the first start that filled the user's folder.
    void installOldVersion() {
        write(seed("Locale/__Message.txt"), "msg_A\tOld\tOld-ja\n");
        write(seed("Locale/frm_About.txt"), "frm_About\tAbout\tAbout-ja\n");
        write(seed("help/ja/frm_About.htm"), "<p>old help</p>");
        write(seed("html/$QLO$_main.js"), "var v = 1;");
        write(seed("button.bmp"), "old picture");
        write(seed("User/User.INI"), "[Seeded]\n");
        write(seed("Starter/Card.qlo"), "old starter");
        ASSERT_TRUE(refresh("1.0"));
    }
    // The new version's installed data replaces the old one.
    void installNewVersion() {
        write(seed("Locale/__Message.txt"), "msg_A\tOld\tOld-ja\nmsg_New\tNew\tNew-ja\n");
        write(seed("Locale/frm_About.txt"), "frm_About\tAbout Quillo\tQuillo-ja\n");
        write(seed("help/ja/frm_About.htm"), "<p>new help</p>");
        write(seed("button.bmp"), "new picture");
        write(seed("User/User.INI"), "[NewDefaults]\n");
        write(seed("Starter/Card.qlo"), "new starter");
        write(seed("help/en/added.htm"), "<p>added</p>");
    }

    QTemporaryDir m_seed, m_home;
};

TEST_F(ProgramDataRefreshTest, AnUpgradeReplacesProgramFilesAndKeepsTheUsersBeside) {
    installOldVersion();
    // The user's own changes to the older copy.
    write(home("help/ja/frm_About.htm"), "<p>my notes</p>");
    write(home("User/User.INI"), "[Mine]\n");
    write(home("User/Mail/letter.qlo"), "my mail");
    write(home("Starter/Card.qlo"), "my card");
    installNewVersion();

    ASSERT_TRUE(refresh("1.1"));
    const struct {
        const char *file;
        QByteArray content;
    } expected[] = {
        // The new catalogue line is there; an unchanged program file is simply replaced.
        {"Locale/__Message.txt", "msg_A\tOld\tOld-ja\nmsg_New\tNew\tNew-ja\n"},
        {"Locale/frm_About.txt", "frm_About\tAbout Quillo\tQuillo-ja\n"},
        {"button.bmp", "new picture"},
        {"html/$QLO$_main.js", "var v = 1;"},
        {"help/en/added.htm", "<p>added</p>"},
        // The user's edit of a program file is kept beside it.
        {"help/ja/frm_About.htm", "<p>new help</p>"},
        {"help/ja/Your copy of frm_About.htm", "<p>my notes</p>"},
        // What is the user's is never replaced.
        {"User/User.INI", "[Mine]\n"},
        {"User/Mail/letter.qlo", "my mail"},
        {"Starter/Card.qlo", "my card"},
    };
    for (const auto &row : expected)
        EXPECT_EQ(read(home(row.file)), row.content) << row.file;
    // Only the changed file got a copy.
    for (const char *file :
         {"Locale/Your copy of __Message.txt", "Locale/Your copy of frm_About.txt",
          "Your copy of button.bmp", "User/Your copy of User.INI", "Starter/Your copy of Card.qlo"})
        EXPECT_FALSE(QFileInfo::exists(home(file))) << file;
}

TEST_F(ProgramDataRefreshTest, TheSameVersionLeavesTheUsersEditsInPlace) {
    installOldVersion();
    write(home("Locale/frm_About.txt"), "frm_About\tMy words\tMine-ja\n");
    QFile::remove(home("html/$QLO$_main.js"));

    ASSERT_TRUE(refresh("1.0"));
    EXPECT_EQ(read(home("Locale/frm_About.txt")), "frm_About\tMy words\tMine-ja\n");
    EXPECT_FALSE(QFileInfo::exists(home("Locale/Your copy of frm_About.txt")));
    // A missing file is filled in again.
    EXPECT_EQ(read(home("html/$QLO$_main.js")), "var v = 1;");
}

// A copy made before versions were recorded cannot tell the user's changes from the old
// program's, so every differing program file is kept beside; a second upgrade then knows.
TEST_F(ProgramDataRefreshTest, AnUnrecordedCopyKeepsEveryDifferingFileBeside) {
    write(home("Locale/__Message.txt"), "msg_A\tOld\tOld-ja\n");
    write(home("Locale/Your copy of __Message.txt"), "an earlier copy");
    write(seed("Locale/__Message.txt"), "msg_A\tOld\tOld-ja\nmsg_New\tNew\tNew-ja\n");

    ASSERT_TRUE(refresh("1.1"));
    EXPECT_EQ(read(home("Locale/__Message.txt")), "msg_A\tOld\tOld-ja\nmsg_New\tNew\tNew-ja\n");
    EXPECT_EQ(read(home("Locale/Your copy of __Message.txt")), "an earlier copy");
    EXPECT_EQ(read(home("Locale/Your copy 2 of __Message.txt")), "msg_A\tOld\tOld-ja\n");

    write(seed("Locale/__Message.txt"), "msg_A\tNewer\tNewer-ja\n");
    ASSERT_TRUE(refresh("1.2"));
    EXPECT_EQ(read(home("Locale/__Message.txt")), "msg_A\tNewer\tNewer-ja\n");
    EXPECT_FALSE(QFileInfo::exists(home("Locale/Your copy 3 of __Message.txt")));
}

TEST_F(ProgramDataRefreshTest, WithoutInstalledDataNothingIsWritten) {
    EXPECT_FALSE(platform::refreshProgramData(m_seed.path() + "/absent", m_home.path(), "1.0"));
    EXPECT_TRUE(
        QDir(m_home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace

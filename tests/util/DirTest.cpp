/*
 * Tests the folder helper: creating and removing folders, reserving temporary file and folder
 * names, the per-user work folders, platform folder lookups driven by environment variables, and
 * the current folder and folder-choice dialog. Every folder path it returns ends in '/', which
 * many checks depend on. The ScopedEnv objects override variables only for their lifetime, so each
 * lookup must run while its override is alive.
 */
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "util/cls_Dir.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace util_test;
using platform::MsgIcon;

namespace {

// lstat reports a link itself rather than its target, and the mask keeps only the permission bits,
// so 0700 means an owner-only folder.
mode_t modeOf(const QString &path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

class Dir : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    QTemporaryDir m_dir;
    cls_Dir m_folders;
    FakeCatalogue m_catalogue;
    testing_support::RecordingMessageBox m_boxes;
};

TEST_F(Dir, CreateAndRemove) {
    EXPECT_EQ(m_folders.of_CreateDirectory(path("a/b/c")), 0);
    // The trailing slash is accepted by the directory check.
    EXPECT_TRUE(m_folders.of_IsDirectory(path("a/b/c/")));
    writeFile(path("a/b/c/file.txt"), "x");
    writeFile(path("a/b/c/.hidden"), "x");
    // The second argument allows removing a non-empty folder, and hidden files count as contents.
    EXPECT_EQ(m_folders.of_RemoveDirectory(path("a/b/c"), true), 0);
    EXPECT_FALSE(m_folders.of_IsDirectory(path("a/b/c")));
    EXPECT_EQ(m_folders.of_RemoveDirectory(path("a/b"), true), 0) << "an empty folder";

    writeFile(path("a/file.txt"), "x");
    QDir().mkpath(path("a/sub"));
    // "a" holds a file and an empty subfolder. Without the second argument removal fails and
    // reports nothing.
    EXPECT_EQ(m_folders.of_RemoveDirectory(path("a"), false), -1);
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    // With it, the file is deleted but the subfolder is not, so the folder itself cannot go, one
    // critical box names it with a trailing slash, and the subfolder survives.
    EXPECT_EQ(m_folders.of_RemoveDirectory(path("a"), true), -1);
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(describe(m_boxes.shown()[0]), box("msg_FailedToRemoveDir", MsgIcon::Critical));
    EXPECT_TRUE(m_boxes.shown()[0].text.startsWith("msg_FailedToRemoveDir(" + path("a/") + "|"));
    EXPECT_TRUE(m_folders.of_IsDirectory(path("a/sub")));
    EXPECT_FALSE(QFile::exists(path("a/file.txt")));
}

TEST_F(Dir, TemporaryNamesAreCreatedExclusively) {
    QSet<QString> names;
    const QRegularExpression form("^" + QRegularExpression::escape(path("")) +
                                  "\\$QLO\\$_PG[0-9A-F]{1,5}\\.INI$");
    // Each name is the prefix, 1 to 5 hex digits and the extension. It is created on disk, so the
    // next call cannot return it again, giving 50 distinct names.
    for (int i = 0; i < 50; ++i) {
        const QString name = m_folders.of_GetTempFileName(m_dir.path(), "$QLO$_PG", "INI");
        EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(name).isFile()) << "reserved by creation";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 50);
    // A folder that does not exist yields "" instead of a name.
    EXPECT_EQ(m_folders.of_GetTempFileName(path("missing"), "x", ""), "");

    // Missing parent folders are created, and the result is a new folder whose name starts with
    // the prefix.
    const QString folder = m_folders.of_GetTempFilePath(path("new/parent"), "T");
    EXPECT_TRUE(folder.startsWith(path("new/parent/T")));
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(m_folders.of_IsDirectory(folder));
    writeFile(path("plain"), "x");
    EXPECT_EQ(m_folders.of_GetTempFilePath(path("plain"), "T"), "") << "parent is a file";
}

TEST_F(Dir, WorkFoldersArePrivateAndNeverPlanted) {
    // TMPDIR is honoured, and the temporary path is returned with a trailing slash.
    const ScopedEnv tmp("TMPDIR", m_dir.path());
    EXPECT_EQ(m_folders.of_GetTempPath(), path(""));

    const QString first = m_folders.of_CreateTempPath();
    const QString second = m_folders.of_CreateTempPath();
    EXPECT_TRUE(first.startsWith(path("Quillo/ML"))) << first.toStdString();
    EXPECT_TRUE(second.startsWith(path("Quillo/ML")));
    EXPECT_NE(first, second);
    // Both the program's folder under TMPDIR and each work folder are owner-only. modeOf uses
    // lstat, so this is the mode of the folder itself.
    EXPECT_EQ(modeOf(path("Quillo")), 0700u);
    EXPECT_EQ(modeOf(first), 0700u);

    // Someone else's "Quillo" (here a planted link) is never entered.
    QTemporaryDir elsewhere;
    QTemporaryDir other;
    const ScopedEnv otherTmp("TMPDIR", other.path());
    // The program folder's name under the second TMPDIR is a link to another temporary folder.
    ASSERT_TRUE(QFile::link(elsewhere.path(), other.path() + "/Quillo"));
    const QString work = m_folders.of_CreateTempPath();
    EXPECT_FALSE(work.isEmpty());
    EXPECT_FALSE(work.startsWith(other.path() + "/Quillo/")) << work.toStdString();
    // A work folder is still produced, but not through the link, and the link's target stays
    // empty.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(Dir, SystemAndSpecialFolders) {
    const ScopedEnv data("XDG_DATA_HOME", path("data"));
    const ScopedEnv config("XDG_CONFIG_HOME", path("config"));
    // The data and config folders follow XDG_DATA_HOME and XDG_CONFIG_HOME, while the system
    // folder is fixed at /usr/bin/.
    EXPECT_EQ(m_folders.of_GetWindowsDirectory(), path("data/"));
    EXPECT_EQ(m_folders.of_GetSystemDirectory(), "/usr/bin/");
    EXPECT_EQ(m_folders.of_GetStartUpDirectory(), path("config/autostart/"));
    EXPECT_EQ(m_folders.of_GetStartMenuDirectory(), path("data/applications/"));
    const QString favourites = m_folders.of_GetFavoritesDirectory();
    EXPECT_EQ(favourites, path("data/Quillo/Favorites/"));
    EXPECT_TRUE(m_folders.of_IsDirectory(favourites)) << "the program's own folders are made";
    EXPECT_EQ(m_folders.of_GetCoolSitesDirectory(), favourites + "Cool Sites/");
    EXPECT_EQ(m_folders.of_GetLinksDirectory(), favourites + "Links/");
    EXPECT_EQ(m_folders.of_GetSendToDirectory(), path("data/Quillo/SendTo/"));
    EXPECT_TRUE(m_folders.of_GetDesktopDirectory().endsWith('/'));
}

TEST_F(Dir, CurrentFolderAndChoice) {
    const QString before = m_folders.of_GetCurrentDirectory();
    EXPECT_TRUE(before.endsWith('/'));
    EXPECT_EQ(m_folders.of_SetCurrentDirectory(m_dir.path()), 0);
    // The current folder is reported as a canonical path, so a temporary folder reached through a
    // link still compares equal.
    EXPECT_EQ(m_folders.of_GetCurrentDirectory(), QDir(m_dir.path()).canonicalPath() + '/');
    EXPECT_EQ(m_folders.of_SetCurrentDirectory(path("missing")), -1);
    // The original current folder is restored so that later tests run where they started.
    EXPECT_EQ(m_folders.of_SetCurrentDirectory(before), 0);

    testing_support::RecordingDialogs dialogs;
    dialogs.answerFile(path("chosen"));
    // The chosen folder gains a trailing slash, and the dialog title is the catalogue key itself.
    EXPECT_EQ(m_folders.of_ChooseDir("/start"), path("chosen/"));
    EXPECT_EQ(m_folders.of_ChooseDir("/start"), "") << "cancelled";
    ASSERT_EQ(dialogs.fileRequests().size(), 2);
    EXPECT_EQ(dialogs.fileRequests()[0].kind, platform::FileDialogRequest::Kind::Folder);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "msg_ChooseAFileLocation");
    EXPECT_EQ(dialogs.fileRequests()[0].startPath, "/start");
}

} // namespace

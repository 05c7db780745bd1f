/*
 * Tests the private folder helpers on a POSIX system. privateFolderIn creates a folder with
 * owner-only access, and ensurePrivateFolder tightens an open folder and refuses a symbolic link.
 * The exclusive create calls fail on names that already exist, dangling links included. modeOf
 * uses lstat, so it reads a link's own mode rather than its target's.
 */
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
mode_t modeOf(const QString &path)
{
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    // Only the nine permission bits are kept, so 0700 means read, write and search for the owner
    // alone.
    return info.st_mode & 0777;
}
} // namespace

TEST(PrivateFolder, CreatesWithOwnerOnlyAccessAndTightensAnOpenOne)
{
    QTemporaryDir parent;
    const QString folder = platform::privateFolderIn(parent.path(), "Quillo");
    ASSERT_EQ(folder, parent.path() + "/Quillo/");
    EXPECT_EQ(modeOf(folder), 0700u);

    chmod(QFile::encodeName(folder).constData(), 0777);
    EXPECT_TRUE(platform::ensurePrivateFolder(parent.path() + "/Quillo"));
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(PrivateFolder, PlantedLinkIsNotUsed)
{
    QTemporaryDir parent, elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), parent.path() + "/Quillo"));
    EXPECT_FALSE(platform::ensurePrivateFolder(parent.path() + "/Quillo"));
    const QString folder = platform::privateFolderIn(parent.path(), "Quillo");
    // When the plain name is taken by a link, privateFolderIn uses a different name that begins
    // with Quillo-.
    EXPECT_TRUE(folder.startsWith(parent.path() + "/Quillo-")) << folder.toStdString();
}

TEST(PrivateFolder, ExclusiveCreationFailsOnExistingNamesAndLinks)
{
    QTemporaryDir parent;
    const QString file = parent.path() + "/f.tmp";
    EXPECT_TRUE(platform::createFileExclusive(file));
    EXPECT_FALSE(platform::createFileExclusive(file));
    ASSERT_TRUE(QFile::link(parent.path() + "/target", parent.path() + "/dangling"));
    EXPECT_FALSE(platform::createFileExclusive(parent.path() + "/dangling"));
    // target must still not exist, which shows the call did not create a file through the dangling
    // link.
    EXPECT_FALSE(QFile::exists(parent.path() + "/target"));

    EXPECT_TRUE(platform::createFolderExclusive(parent.path() + "/M1"));
    EXPECT_FALSE(platform::createFolderExclusive(parent.path() + "/M1"));
}

/*
 * Tests platform::appFolder and platform::seedFolder. The folder must follow the one a TempHome
 * provides and end in a slash. Seeding copies files from a seed folder into a target but does not
 * overwrite files the target already has.
 */
#include "platform/AppFolder.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AppFolder, FollowsQuilloHomeAndEndsInSlash)
{
    testing_support::TempHome home(false);
    EXPECT_EQ(platform::appFolder(), home.path());
    EXPECT_TRUE(platform::appFolder().endsWith('/'));
}

TEST(AppFolder, SeedingKeepsFilesAlreadyThere)
{
    QTemporaryDir seed, target;
    QDir(seed.path()).mkpath("Locale");
    QFile a(seed.path() + "/Locale/a.txt");
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("new");
    a.close();
    QDir(target.path()).mkpath("Locale");
    QFile b(target.path() + "/Locale/a.txt");
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("user's");
    b.close();
    QFile c(seed.path() + "/top.txt");
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.close();

    // a.txt exists in both folders and must keep the target's content; top.txt exists only in the
    // seed and must be copied.
    EXPECT_TRUE(platform::seedFolder(seed.path(), target.path()));
    QFile check(target.path() + "/Locale/a.txt");
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "user's");
    EXPECT_TRUE(QFile::exists(target.path() + "/top.txt"));
}

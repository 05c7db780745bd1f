/*
 * Checks the recent-mail list that cls_EditHistory keeps in the user's settings file. Saving a
 * name moves it to the newest place, the list is capped and written to the Edit History section,
 * and loading drops missing and repeated entries. Every test runs in a fresh TempHome, so the
 * settings start empty. stored reads the section through a separate cls_Profile, which shows what
 * was written to the file rather than what the object holds.
 */
#include "app/cls_EditHistory.h"
#include "app/UserFolders.h"
#include "document/cls_Profile.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

class EditHistoryTest : public ::testing::Test {
protected:
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    cls_EditHistory history;

    // Registering binds the history to the settings file before any save or load.
    void SetUp() override { history.of_Register(userfolders::settingsFile()); }

    QString mail(const QString &name, const QString &folder = QStringLiteral("Mine/")) {
        // Every mail is written with content, because a name whose file is missing is not
        // recorded.
        return home.write(folder + name, "PK");
    }
    QString stored(const QString &key) const {
        cls_Profile profile;
        profile.of_Register(userfolders::settingsFile());
        return profile.of_Read(QStringLiteral("Edit History"), key);
    }
};

TEST_F(EditHistoryTest, RecordingTheSameFileTwiceKeepsOneEntry) {
    const QString a = mail("a.qlo");
    const QString b = mail("b.qlo");
    EXPECT_EQ(history.of_Save(a), 0);
    EXPECT_EQ(history.of_Save(b), 0);
    EXPECT_EQ(history.of_Save(a), 0);
    EXPECT_EQ(history.of_Save(a), 0);
    // The file recorded again moved to the newest place.
    EXPECT_EQ(history.entries(), (QStringList{b, a}));
    // of_GetFile counts from the newest, while entries() runs oldest to newest; a number past the
    // list gives an empty string.
    EXPECT_EQ(history.of_GetFile(1), a);
    EXPECT_EQ(history.of_GetFile(2), b);
    EXPECT_EQ(history.of_GetFile(3), QString());
    // Count holds the highest item index, not the number of items: two entries store 1, with
    // Item_0 the oldest.
    EXPECT_EQ(stored("Count"), "1");
    EXPECT_EQ(stored("Item_0"), b);
    EXPECT_EQ(stored("Item_1"), a);
}

TEST_F(EditHistoryTest, SeventhFileDropsTheOldest) {
    QStringList files;
    for (int i = 1; i <= 7; ++i)
        files << mail(QStringLiteral("m%1.qlo").arg(i));
    for (const QString &file : files)
        history.of_Save(file);

    // Six entries are kept, so after seven saves only the first is gone.
    EXPECT_EQ(history.entries(), files.mid(1));
    // Another instance reading the settings sees the same list.
    cls_EditHistory other;
    other.of_Register(userfolders::settingsFile());
    EXPECT_EQ(other.entries(), files.mid(1));
    // Six entries store Count 5, the highest index.
    EXPECT_EQ(stored("Count"), "5");
}

TEST_F(EditHistoryTest, MissingOrEmptyNamesAreNotRecorded) {
    EXPECT_EQ(history.of_Save(QString()), 0);
    EXPECT_EQ(history.of_Save(home.path() + "Mine/absent.qlo"), 0);
    EXPECT_TRUE(history.entries().isEmpty());
    // Nothing was saved, so no Count was written at all.
    EXPECT_EQ(stored("Count"), QString());
}

TEST_F(EditHistoryTest, MailMovedBetweenMailBoxesIsStillFound) {
    const QString sent = mail("trip.qlo", "User/Mail/Outbox/");
    const QString gone = mail("gone.qlo");
    history.of_Save(gone);
    history.of_Save(sent);
    ASSERT_EQ(history.entries().size(), 2);

    // Opening moved the Outbox mail to the Inbox; the other file was deleted.
    QDir().mkpath(home.path() + "User/Mail/Inbox");
    ASSERT_TRUE(QFile::rename(sent, home.path() + "User/Mail/Inbox/trip.qlo"));
    QFile::remove(gone);
    // of_Load rechecks each stored file. A file found under the Inbox by the same name replaces
    // its Outbox path, and a file that no longer exists is dropped.
    history.of_Load();

    EXPECT_EQ(history.entries(), QStringList{home.path() + "User/Mail/Inbox/trip.qlo"});
}

TEST_F(EditHistoryTest, RepeatedStoredEntriesAreDroppedOnLoad) {
    const QString a = mail("a.qlo");
    const QString b = mail("b.qlo");
    home.write("User/User.INI", "");
    cls_Profile profile;
    profile.of_Register(userfolders::settingsFile());
    // Count 2 names three items, Item_0 to Item_2. The third repeats the first and is dropped, and
    // the first place is kept.
    profile.of_Write("Edit History", "Count", "2");
    profile.of_Write("Edit History", "Item_0", a);
    profile.of_Write("Edit History", "Item_1", b);
    profile.of_Write("Edit History", "Item_2", a);
    history.of_Load();
    EXPECT_EQ(history.entries(), (QStringList{a, b}));
}

TEST_F(EditHistoryTest, MenuCaptionsAreNumberedNewestFirst) {
    const QString a = mail("a.qlo");
    const QString b = mail("b & c.qlo");
    history.of_Save(a);
    history.of_Save(b);
    // Captions count from the newest with an access-key number. An ampersand in the name is
    // doubled, so it shows as a character rather than marking an access key.
    const QStringList captions = history.menuCaptions();
    ASSERT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions[0].startsWith("&1 ")) << captions[0].toStdString();
    EXPECT_TRUE(captions[0].endsWith("b && c.qlo")) << captions[0].toStdString();
    EXPECT_TRUE(captions[1].startsWith("&2 "));
    EXPECT_TRUE(captions[1].endsWith("a.qlo"));
}

} // namespace

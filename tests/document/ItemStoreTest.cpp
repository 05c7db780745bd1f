/*
 * Tests the settings store (cls_Profile), the item layer built on it (cls_IOItem) and text
 * scrambling. Each test registers a path and then reads or writes sections and keys. It checks the
 * exact bytes left on disk, how long values are cut, how the old Windows encoding is read, and how
 * writes behave when the file is shared, locked or linked. RecordingMessageBox captures each
 * failure box, so a test can check the message key and icon instead of showing a dialog.
 */
#include "DocumentTestSupport.h"
#include "RecordingMessageBox.h"

#include "document/cls_IOItem.h"
#include "document/cls_Profile.h"
#include "document/Scrambler.h"

using namespace document_test;

// The file is written with CRLF line ends and a value with blanks around it. Reads match section
// and key in any case and return the value trimmed ("StartUp = 1 " reads as "1"). An empty or
// absent key reads as an empty string.
TEST(Profile, FindsSectionsAndKeysInAnyCaseAndKeepsOtherLines) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/User.INI";
    writeFile(file,
              "; kept comment\r\n[Main]\r\nStartUp = 1 \r\nRecent=a.qlo\r\n\r\n[Other]\r\nx=1\r\n");
    cls_Profile profile;
    ASSERT_EQ(profile.of_Register(file), 0);
    EXPECT_EQ(profile.of_Read("main", "STARTUP"), "1");
    EXPECT_EQ(profile.of_Read("Main", "missing"), "");
    EXPECT_EQ(profile.of_Read("Main", ""), "");
    // A section read gives its lines joined by CRLF, with trailing blanks and the blank line
    // before the next section dropped.
    EXPECT_EQ(profile.of_ReadSection("MAIN"), "StartUp = 1\r\nRecent=a.qlo");

    EXPECT_EQ(profile.of_Write("MAIN", "recent", "b.qlo"), 0);
    EXPECT_EQ(profile.of_Write("New", "Key", "v"), 0);
    EXPECT_EQ(profile.of_Write("Main", "", "ignored"), 0);
    // A write rewrites the file with LF line ends. Untouched lines keep their exact text,
    // including the trailing blank and the comment. The matched key keeps the section's own
    // spelling "[Main]". A new section goes at the end after a blank line, and a write with an
    // empty key changes nothing yet still returns 0.
    EXPECT_EQ(readFile(file), "; kept comment\n[Main]\nStartUp = 1 \nRecent=b.qlo\n\n[Other]\nx=1\n"
                              "\n[New]\nKey=v\n");

    // A section written under another case replaces that section's body in place, and later
    // sections such as New stay readable.
    EXPECT_EQ(profile.of_WriteSection("other", "a=1\r\nb=2"), 0);
    EXPECT_EQ(profile.of_ReadSection("Other"), "a=1\r\nb=2");
    EXPECT_EQ(profile.of_Read("New", "Key"), "v");
}

// Value reads are cut to 255 characters even though the whole 300 were written.
TEST(Profile, CutsLongValuesAndSectionsWhenReading) {
    QTemporaryDir dir;
    cls_Profile profile;
    profile.of_Register(dir.path() + "/long.ini");
    const QString longValue(300, 'x');
    ASSERT_EQ(profile.of_Write("S", "Long", longValue), 0);
    EXPECT_EQ(profile.of_Read("S", "Long"), QString(255, 'x'));
    ASSERT_EQ(
        profile.of_WriteSection("Big", QStringList(100, "k=" + QString(250, 'y')).join("\r\n")), 0);
    // 20478 characters of 252-character lines each ended by a separator: 80 whole lines
    // and 238 characters of the next.
    const QString section = profile.of_ReadSection("Big");
    // Each stored line is 252 characters. These checks count the whole lines by their separators,
    // then check the characters that are left.
    EXPECT_EQ(section.count("\r\n"), 80);
    EXPECT_EQ(section.size() - 2 * 80, 80 * 252 + 238);
}

// The bytes 0xE9 and 0x80 are not valid UTF-8, and the expected string shows they are read in the
// older Windows code page. The next write re-encodes the whole file as UTF-8, so the old Subject
// line changes bytes too.
TEST(Profile, ReadsOlderWindowsTextAndWritesUtf8WithoutMark) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/old.ini";
    writeFile(file, "[Mail]\nSubject=Caf\xe9 \x80 5\n");
    cls_Profile profile;
    profile.of_Register(file);
    EXPECT_EQ(profile.of_Read("Mail", "Subject"), QString::fromUtf8("Café € 5"));
    ASSERT_EQ(profile.of_Write("Mail", "UserName", QString::fromUtf8("Zoë")), 0);
    const QByteArray written = readFile(file);
    EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(written.contains("Subject=Caf\xC3\xA9 \xE2\x82\xAC 5"));
    EXPECT_TRUE(written.contains("UserName=Zo\xC3\xAB"));
}

// Each instance reads before the other writes. The final section holds all three keys in write
// order, so no instance writes back a stale copy that drops the other's key.
TEST(Profile, InstancesOfOneFileNeverUndoEachOthersWrites) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/shared.ini";
    cls_Profile first;
    cls_Profile second;
    first.of_Register(file);
    second.of_Register(file);
    ASSERT_EQ(first.of_Read("S", "a"), "");
    ASSERT_EQ(second.of_Read("S", "b"), "");
    first.of_Write("S", "a", "1");
    second.of_Write("S", "b", "2");
    first.of_Write("S", "c", "3");
    EXPECT_EQ(second.of_ReadSection("S"), "a=1\r\nb=2\r\nc=3");
    // Nothing half-written is left beside the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shared.ini"});
}

// The path runs through a regular file, so the settings file cannot be created. of_Write returns
// -1 and shows exactly one Exclamation box, and registering an empty path fails with -1.
TEST(Profile, FailedWriteShowsTheMessageAndLeavesNoFile) {
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir dir;
    writeFile(dir.path() + "/blocker", "a file where a folder should be");
    cls_Profile profile;
    profile.of_Register(dir.path() + "/blocker/User.INI");
    EXPECT_EQ(profile.of_Write("Main", "Key", "v"), -1);
    ASSERT_EQ(boxes.keys(), QStringList{"msg_FileFailedToSave"});
    EXPECT_EQ(boxes.shown().first().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(profile.of_Register(""), -1);
}

// The test expects the write to fail on a file whose owner has no write permission. The content
// must stay byte for byte as it was.
TEST(Profile, ReadOnlyOrLinkedFilesAreRespected) {
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir dir;
    // A file the user marked read-only is not replaced behind their back.
    const QString locked = dir.path() + "/locked.ini";
    writeFile(locked, "[Main]\nKey=old\n");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup);
    cls_Profile profile;
    profile.of_Register(locked);
    EXPECT_EQ(profile.of_Write("Main", "Key", "new"), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FileFailedToSave"});
    EXPECT_EQ(readFile(locked), "[Main]\nKey=old\n");

    // A settings file kept elsewhere behind a link is updated where it lives, with its
    // permissions.
    const QString real = dir.path() + "/real.ini";
    writeFile(real, "[Main]\nKey=old\n");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
    const QString link = dir.path() + "/User.INI";
    ASSERT_TRUE(QFile::link(real, link));
    // The same profile object is registered again, so of_Register can switch the file of an
    // instance that is already in use.
    profile.of_Register(link);
    EXPECT_EQ(profile.of_Write("Main", "Key", "new"), 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), "[Main]\nKey=new\n");
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so the file must still be exactly 0600 after being written through the link.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// An empty text and a zero number are not written, while SendType 2 is. Reading the unwritten
// CompressAudio still gives 0. With AlwaysWrite on, both are appended in call order.
TEST(IOItem, WriteRuleSkipsEmptyTextsAndZerosUnlessAlwaysWrite) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/$QLO$_Mail.ini";
    cls_IOItem items;
    items.of_Register(file);
    items.Subject("Mail", "");
    items.CompressAudio("Mail", 0);
    items.SendType("Mail", 2);
    EXPECT_EQ(readFile(file), "[Mail]\nSendType=2\n");
    EXPECT_EQ(items.CompressAudio("Mail"), 0);
    EXPECT_EQ(items.SendType("Mail"), 2);

    items.AlwaysWrite(true);
    items.Subject("Mail", "");
    items.CompressAudio("Mail", 0);
    EXPECT_EQ(readFile(file), "[Mail]\nSendType=2\nSubject=\nCompressAudio=0\n");
    EXPECT_FALSE(items.hasWriteError());
}

TEST(IOItem, KeysKindsAndSpecialItems) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/items.ini";
    cls_IOItem items;
    items.of_Register(file);
    items.Picture("Control_0", "/home/me/Pictures/sun.gif");
    items.Sound("Page", "C:\\Voice\\snd12.wav");
    items.CopyRight("About", "(c) us");
    items.Email("About", "a@b.c");
    items.item("Recent", 3, "m.qlo");
    items.Group1("Mail", "-1" + cls_IOItem::DELIMITOR + "0");
    items.SlideAutoRun("Mail", "1");
    const QByteArray text = readFile(file);
    EXPECT_TRUE(text.contains("Picture=sun.gif\n"));
    EXPECT_TRUE(text.contains("Sound=snd12.wav\n"));
    EXPECT_TRUE(text.contains("Copyright=(c) us\n"));
    EXPECT_TRUE(text.contains("EMail=a@b.c\n"));
    EXPECT_TRUE(text.contains("Item_3=m.qlo\n"));
    EXPECT_TRUE(text.contains("Group1=-1`~0\n"));
    EXPECT_EQ(items.item("recent", 3), "m.qlo");

    // SlideAutoRun counts only in a mail of more than one page.
    EXPECT_EQ(items.SlideAutoRun("Mail"), "");
    // Count is read from the Page section of the same file. SlideAutoRun returns its stored value
    // only once Count is above 1.
    items.Count("Page", "1");
    EXPECT_EQ(items.SlideAutoRun("Mail"), "");
    items.Count("Page", "2");
    EXPECT_EQ(items.SlideAutoRun("Mail"), "1");

    // FillPage reads as a 16-bit number. Text that is not a number, an empty value, and 40000
    // (above 32767) all read as 0.
    struct Case {
        const char *stored;
        qint16 read;
    } numbers[] = {{"7", 7}, {"-3", -3}, {"abc", 0}, {"", 0}, {"40000", 0}};
    // A plain profile on the same file writes the raw text, so the item layer's own write rule
    // cannot change what is stored.
    cls_Profile raw;
    raw.of_Register(file);
    for (const Case &c : numbers) {
        raw.of_Write("Mail", "FillPage", c.stored);
        EXPECT_EQ(items.FillPage("Mail"), c.read) << c.stored;
    }
}

// Each refused write returns -1 and shows its own box. The empty Subject is skipped by the write
// rule, so it neither fails nor shows a box. The error flag stays set until clearWriteError.
TEST(IOItem, FailedWriteMarksTheStoreOncePerItem) {
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir dir;
    writeFile(dir.path() + "/blocker", "x");
    cls_IOItem items;
    items.of_Register(dir.path() + "/blocker/x.ini");
    EXPECT_EQ(items.Subject("Mail", "a"), -1);
    EXPECT_EQ(items.UserName("Mail", "b"), -1);
    EXPECT_EQ(items.Subject("Mail", ""), 0); // not written at all
    EXPECT_TRUE(items.hasWriteError());
    EXPECT_EQ(boxes.keys(), QStringList({"msg_FileFailedToSave", "msg_FileFailedToSave"}));
    items.clearWriteError();
    EXPECT_FALSE(items.hasWriteError());
}

// Passing false scrambles and passing true restores. Every text is scrambled 20 times because the
// shift and padding are drawn anew on each call.
TEST(IOItem, ScramblingRoundTripsAndHidesTheText) {
    const QString texts[] = {"a", "bob@example.com; carol@example.org",
                             QString::fromUtf8("Zoë <zoë@exämple.com>, 東京"), QString(250, 'q')};
    for (const QString &text : texts) {
        for (int round = 0; round < 20; ++round) {
            const QString scrambled = cls_IOItem::of_Encrypt(text, false);
            // The scrambled form never holds the plain text or a line break, so it fits on one
            // settings line.
            EXPECT_FALSE(scrambled.contains(text)) << text.toStdString();
            EXPECT_FALSE(scrambled.contains('\n') || scrambled.contains('\r'));
            EXPECT_EQ(cls_IOItem::of_Encrypt(scrambled, true), text);
        }
    }
    EXPECT_EQ(cls_IOItem::of_Encrypt("", false), "");
    EXPECT_EQ(cls_IOItem::of_Encrypt("", true), "");
    // Texts that start with a quote or a slash, or hold a tab, survive being stored as a
    // settings item, whatever shift is drawn (a trimmed blank or an underflow lost them).
    QTemporaryDir dir;
    cls_IOItem items;
    items.of_Register(dir.path() + "/scrambled.ini");
    // Each text goes through a real Comment item, which trims and reads like any other value, and
    // then back through restore.
    for (const QString &text :
         {QString("\"Boss\" <boss@example.com>"), QString("/x"), QString("!a\tb"), QString("#")}) {
        for (int round = 0; round < 40; ++round) {
            items.Comment("S", cls_IOItem::of_Encrypt(text, false));
            ASSERT_EQ(cls_IOItem::of_Encrypt(items.Comment("S"), true), text) << round;
        }
    }
    // Padding up to a requested length: between half and all of the missing characters,
    // and the count character is never a line break.
    for (int round = 0; round < 200; ++round) {
        // missing runs from 17 to 21, so the drawn pad can land on 9 or 12.
        const int missing = 17 + round % 5; // half of it reaches down to 9 and 12
        const QString scrambled = Scrambler::scramble("abc", 3 + missing);
        // The second character holds pad + 1. With a pad of 9 or 12 it would be code 10 or 13, a
        // line feed or carriage return, which the check below rules out.
        const int pad = int(scrambled.at(1).unicode()) - 1;
        EXPECT_GE(pad, missing / 2);
        EXPECT_LE(pad, missing);
        EXPECT_EQ(scrambled.size(), 2 + pad + 3);
        EXPECT_FALSE(scrambled.contains('\n') || scrambled.contains('\r'));
        EXPECT_EQ(Scrambler::restore(scrambled), "abc");
    }
    // Damaged texts give nothing rather than garbage or a crash.
    for (const char *damaged : {"A", "A\x7f", "zzz", "A\x05x"})
        EXPECT_EQ(cls_IOItem::of_Encrypt(damaged, true), "") << damaged;
}

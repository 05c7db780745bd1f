/*
 * Tests cls_MailGroup, which reads a group file of INI sections. of_Open checks the [MailGroup]
 * stamp and version, takes the titles and icon, and lists the mails named in [Mail] relative to
 * the group's folder. A RecordingMessageBox in each test captures the boxes the reader would show,
 * so a test can check their keys or that none appeared.
 */
#include "player/cls_MailGroup.h"

#include "RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A failed open is recorded as a test failure, but the path is still returned.
QString writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

} // namespace

TEST(MailGroupTest, ReadsTitlesAndMailsRelativeToItsFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // Mail_2 uses a backslash and Mail_3 climbs out of the folder; the icon name is resolved
    // against the same folder.
    const QString group = writeFile(dir.filePath(QStringLiteral("Trip.qlg")),
                                    "[MailGroup]\nProduct=QLO\nVersion=1.01\nIcon=trip.png\n"
                                    "PlayerTitle=Our Trip\nMailListTitle=Day\nPageListTitle=Stop\n"
                                    "[About]\nProduct=Trip\n"
                                    "[Mail]\nCount=3\nMail_1=one.qlo\nMail_2=sub\\two.qlo\n"
                                    "Mail_3=../../etc/three.qlo\n");
    testing_support::RecordingMessageBox boxes;
    cls_MailGroup reader;
    ASSERT_EQ(reader.of_Open(group), 0);
    EXPECT_EQ(reader.playerTitle(), QStringLiteral("Our Trip"));
    EXPECT_EQ(reader.mailListTitle(), QStringLiteral("Day"));
    EXPECT_EQ(reader.pageListTitle(), QStringLiteral("Stop"));
    EXPECT_EQ(reader.icon(), dir.filePath(QStringLiteral("trip.png")));
    EXPECT_TRUE(reader.hasAbout());
    const QStringList expected{dir.filePath(QStringLiteral("one.qlo")),
                               dir.filePath(QStringLiteral("sub/two.qlo")),
                               // A name leading out of the folder stays inside it.
                               dir.filePath(QStringLiteral("three.qlo"))};
    EXPECT_EQ(reader.mailFiles(), expected);
    // The missing mails have no subject, and looking for it told the user nothing.
    EXPECT_EQ(reader.subjects(), QStringList(3));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(MailGroupTest, AWrongStampOrALaterVersionListsNothing) {
    struct Case {
        const char *name;
        QByteArray header;
        const char *box;
    };
    // A product other than QLO and a version of 9.00 both make of_Open return -1 with an empty
    // list and exactly one box, whose key differs.
    const Case cases[] = {
        {"stamp", "[MailGroup]\nProduct=XYZ\nVersion=1.01\n", "msg_InvalidFile"},
        {"version", "[MailGroup]\nProduct=QLO\nVersion=9.00\n", "msg_LaterFileVersion"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString group = writeFile(dir.filePath(QStringLiteral("g.qlg")),
                                        c.header + "[Mail]\nCount=1\nMail_1=a.qlo\n");
        testing_support::RecordingMessageBox boxes;
        cls_MailGroup reader;
        EXPECT_EQ(reader.of_Open(group), -1) << c.name;
        EXPECT_TRUE(reader.mailFiles().isEmpty()) << c.name;
        EXPECT_EQ(boxes.keys(), QStringList{QLatin1String(c.box)}) << c.name;
    }
}

// A group may come from anyone: its count cannot make the player read beyond its entries.
TEST(MailGroupTest, ACountBeyondTheEntriesEndsAtTheLastOne) {
    // The file holds Mail_1, Mail_2 and Mail_4 but no Mail_3. A huge count stops after the two
    // entries before the gap, a negative count lists none, and a count of 1 lists only the first.
    const struct {
        const char *count;
        int listed;
    } cases[] = {
        {"2147483647", 2},
        {"99999999999", 0}, // not a number the reader takes
        {"-5", 0},
        {"1", 1},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString group =
            writeFile(dir.filePath(QStringLiteral("g.qlg")),
                      QByteArray("[MailGroup]\nProduct=QLO\nVersion=1.01\n[Mail]\nCount=") +
                          c.count + "\nMail_1=a.qlo\nMail_2=b.qlo\nMail_4=d.qlo\n");
        testing_support::RecordingMessageBox boxes;
        cls_MailGroup reader;
        // Opening succeeds in every case; only the length of the list changes.
        ASSERT_EQ(reader.of_Open(group), 0) << c.count;
        const QStringList all{dir.filePath(QStringLiteral("a.qlo")),
                              dir.filePath(QStringLiteral("b.qlo"))};
        EXPECT_EQ(reader.mailFiles(), all.mid(0, c.listed)) << c.count;
        // subjects holds one entry for each listed mail.
        EXPECT_EQ(reader.subjects().size(), c.listed) << c.count;
        EXPECT_TRUE(boxes.shown().isEmpty()) << c.count;
    }
}

TEST(MailGroupTest, ADamagedMailHasNoSubjectAndNoBox) {
    QTemporaryDir dir;
    const QString mail = writeFile(dir.filePath(QStringLiteral("bad.qlo")), "PK\x03\x04 broken");
    testing_support::RecordingMessageBox boxes;
    // of_ReadSubject is static; a file it cannot read yields an empty subject without any box.
    EXPECT_TRUE(cls_MailGroup::of_ReadSubject(mail).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

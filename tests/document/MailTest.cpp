/*
 * Tests the mail package lifecycle in cls_IOMail. The fixture builds a work folder with one page
 * and a picture, as the controller does, and saves it after clearing the extra data. The tests
 * then unpack, reopen, refuse or clean up what was saved. ScopedTempFolder points TMPDIR at a
 * private folder, so the work folders under "Quillo" can be counted. RecordingMessageBox records
 * the message keys shown.
 */
#include "DocumentTestSupport.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/cls_IOPage.h"
#include "document/MailDescription.h"

#include <fcntl.h>
#include <QDateTime>
#include <QProcess>
#include <sys/stat.h>

using namespace document_test;

namespace {

// temp is declared first, so TMPDIR already points at the private folder when the later members
// are built. Since it is destroyed last, TMPDIR is restored only after mail is gone.
class Mail : public ::testing::Test {
protected:
    QString target(const QString &name) const { return m_out.path() + '/' + name; }

    // A new mail with one page and a picture, as the mail controller makes it.
    QString newMail() {
        // The work path ends in '/', since file names are appended to it directly. The Picture
        // item gets a full path, and the item layer keeps only "sun.gif".
        const QString work = mail.of_Create();
        EXPECT_FALSE(work.isEmpty());
        page = cls_IOPage().of_Create(work, "");
        cls_IOItem items;
        items.of_Register(page);
        items.Text("Page", "First page");
        items.Picture("Control_0", work + "sun.gif");
        writeFile(work + "sun.gif", "GIF89a picture");
        return work;
    }
    // What the controller does before each save: the extra data is rebuilt from scratch.
    int save(const QString &work, QString &file, const MailParameters &parameters) {
        cls_IOExtData data;
        data.of_Register(work);
        // The extra data file is deleted before each save, so it is rebuilt from scratch and holds
        // nothing left over from an earlier save.
        data.of_DeleteFile();
        return mail.of_Save(work, file, parameters, {page});
    }

    ScopedTempFolder temp;
    testing_support::TempHome home{false};
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir m_out;
    cls_IOMail mail;
    QString page;
};

} // namespace

// The work folder holds a "Test" subfolder and sits under the temporary folder's "Quillo/ML". The
// 600-character Message is longer than the 255 characters a single item reads back, yet it must
// return whole.
TEST_F(Mail, SaveAndOpenKeepTheParametersAndHideTheBlindCopies) {
    const QString work = newMail();
    EXPECT_TRUE(QFileInfo(work + "Test").isDir());
    EXPECT_TRUE(work.startsWith(temp.path() + "Quillo/ML"));

    MailParameters sent;
    sent.Subject = "Holiday";
    sent.UserName = "Ann";
    sent.SendTo = "bob@example.com";
    sent.BCCTo = "secret.boss@example.com; hidden@example.org";
    sent.Message = QString(600, 'm'); // too long for an item
    sent.SendType = MailParameters::SendTypeWebPageHotmail;
    sent.RunMaximized = 1;
    QString file = target("holiday.qlo");
    ASSERT_EQ(save(work, file, sent), 0);
    ASSERT_EQ(mail.of_Close(work), 0);
    // of_Close removes the whole work folder.
    EXPECT_FALSE(QFileInfo::exists(work));

    // The blind-copy list is nowhere readable: neither in the package nor unpacked.
    const QString raw = target("raw/");
    QProcess unzip;
    unzip.start("unzip", {"-q", file, "-d", raw});
    ASSERT_TRUE(unzip.waitForFinished());
    QByteArray everything = readFile(file);
    for (const QString &name : QDir(raw).entryList(QDir::Files))
        everything += readFile(raw + name);
    EXPECT_TRUE(everything.contains("bob@example.com"));
    EXPECT_FALSE(everything.contains("secret.boss"));
    EXPECT_FALSE(everything.contains("hidden@example"));

    MailParameters read;
    bool compressed = true;
    // compressed starts true, so the check that follows shows of_Open set it to false for this
    // package.
    const QString again = mail.of_Open(file, read, false, compressed);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_FALSE(compressed);
    EXPECT_EQ(read.Subject, "Holiday");
    EXPECT_EQ(read.UserName, "Ann");
    EXPECT_EQ(read.SendTo, "bob@example.com");
    EXPECT_EQ(read.BCCTo, sent.BCCTo);
    EXPECT_EQ(read.Message, sent.Message);
    // SendTypeWebPageHotmail is stored and read back as the number 2.
    EXPECT_EQ(read.SendType, 2);
    EXPECT_EQ(read.RunMaximized, 1);
    EXPECT_EQ(read.HideTitleBorder, 0);
    EXPECT_EQ(MailDescription::pages(again), QStringList{QFileInfo(page).fileName()});
    EXPECT_TRUE(boxes.keys().isEmpty());
}

// The first save writes the slideshow defaults, the product and the version, while the empty
// Subject is skipped.
TEST_F(Mail, FirstSaveWritesTheSlideshowDefaults) {
    const QString work = newMail();
    QString file = target("first.qlo");
    ASSERT_EQ(save(work, file, MailParameters()), 0);
    cls_Profile description;
    description.of_Register(MailDescription::pathIn(work));
    EXPECT_EQ(description.of_Read("Mail", "SlideAutoInterval"), "15");
    EXPECT_EQ(description.of_Read("Mail", "SlideAutoRandom"), "0");
    EXPECT_EQ(description.of_Read("Mail", "Product"), "QLO");
    EXPECT_EQ(description.of_Read("Mail", "Version"), "1.04");
    EXPECT_EQ(description.of_Read("Mail", "Subject"), ""); // empty: not written
}

// old.jpg is referenced by no item, so the save removes it. The "$QLO$_" file is kept, and the
// reopened folder holds exactly the listed entries.
TEST_F(Mail, UnreferencedFilesLeaveAtTheNextSaveAndInternalOnesStay) {
    const QString work = newMail();
    writeFile(work + "old.jpg", "no longer used");
    writeFile(work + "$QLO$_Index.htm", "<html>");
    QString file = target("m.qlo");
    ASSERT_EQ(save(work, file, MailParameters()), 0);
    EXPECT_FALSE(QFile::exists(work + "old.jpg"));

    MailParameters parameters;
    bool compressed = false;
    const QString opened = mail.of_Open(file, parameters, false, compressed);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(tree(opened), QStringList({"$QLO$_Index.htm", "$QLO$_Mail.ini",
                                         QFileInfo(page).fileName(), "Test", "sun.gif"}));
}

// The packages are made by an outside zip, with the description named in other letters. Versions
// up to 1.04 open, 1.05 is refused as later, and a wrong product or a missing Mail section is
// refused as invalid.
TEST_F(Mail, VersionsAndStampsDecideWhetherAPackageOpens) {
    struct Case {
        QByteArray description;
        QString message;
    } cases[] = {{"[Mail]\nProduct=QLO\nVersion=1.01\n", ""},
                 {"[mail]\nproduct=QLO\nversion=1.04\n", ""},
                 {"[Mail]\nProduct=QLO\nVersion=1.05\n", "msg_LaterFileVersion"},
                 {"[Mail]\nProduct=XYZ\nVersion=1.04\n", "msg_InvalidFile"},
                 {"[Other]\nx=1\n", "msg_InvalidFile"}};
    // Only the first two cases open, so exactly two work folders remain under Quillo afterwards.
    for (const Case &c : cases) {
        // Made by Debian's zip from a flat folder, with the description's name in
        // other letters than the program writes.
        const QString source = target("source/");
        QDir(source).removeRecursively();
        writeFile(source + "$qlo$_MAIL.INI", c.description);
        writeFile(source + "pic.gif", "GIF89a");
        const QString file = target("made-by-zip.qlo");
        // The old package is removed first because zip adds to an archive that already exists
        // instead of replacing it.
        QFile::remove(file);
        QProcess zip;
        zip.setWorkingDirectory(source);
        zip.start("zip", {"-q", file, "$qlo$_MAIL.INI", "pic.gif"});
        ASSERT_TRUE(zip.waitForFinished() && zip.exitCode() == 0) << "Debian's zip is needed";

        boxes.clear();
        MailParameters parameters;
        bool compressed = false;
        const QString work = mail.of_Open(file, parameters, false, compressed);
        EXPECT_EQ(work.isEmpty(), !c.message.isEmpty()) << c.description.constData();
        EXPECT_EQ(boxes.keys(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The description written by zip has no SlideAutoInterval, yet the opened mail still reads
        // 15.
        if (!work.isEmpty()) {
            EXPECT_EQ(parameters.SlideAutoInterval, 15);
        }
    }
    // Refused packages leave no work folder behind.
    EXPECT_EQ(QDir(temp.path() + "Quillo").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

// The first save sets the bytes every later failure must leave unchanged.
TEST_F(Mail, FailedSavesLeaveThePreviousPackageAsItWas) {
    const QString work = newMail();
    QString file = target("m.qlo");
    ASSERT_EQ(save(work, file, MailParameters()), 0);
    const QByteArray before = readFile(file);

    MailParameters changed;
    changed.Subject = "changed";
    // A step before packing fails.
    mail.setHooks({{}, [](const QString &) { return -1; }, {}, {}});
    EXPECT_EQ(save(work, file, changed), -1);
    EXPECT_EQ(readFile(file), before);

    // Packing fails: the package's folder became unwritable in a way even root cannot
    // get around (the folder holding the new name is a file now).
    mail.setHooks({});
    // The new package's folder is a regular file here. The output folder must then hold only
    // "blocked" and the old package, with no temporary file left behind.
    QString blocked = target("blocked");
    writeFile(blocked, "a file");
    QString inside = blocked + "/m.qlo";
    EXPECT_EQ(save(work, inside, changed), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToZip"});
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"blocked", "m.qlo"}));

    // A package the user marked read-only is not replaced either.
    boxes.clear();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(save(work, file, changed), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToZip"});
    EXPECT_EQ(readFile(file), before);
}

// The first bad package has its last 40 bytes cut off, which removes the archive's end record. The
// second is 4096 noise bytes. Both are refused as unzip failures, and a missing path is refused as
// not found.
TEST_F(Mail, BrokenPackagesAreRefused) {
    const QString work = newMail();
    QString file = target("m.qlo");
    ASSERT_EQ(save(work, file, MailParameters()), 0);
    const QByteArray good = readFile(file);
    mail.of_Close(work);

    for (const QByteArray &bad : {good.left(good.size() - 40), noise(4096, 9)}) {
        writeFile(file, bad);
        boxes.clear();
        MailParameters parameters;
        bool compressed = false;
        EXPECT_TRUE(mail.of_Open(file, parameters, false, compressed).isEmpty());
        EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToUnzip"});
    }
    boxes.clear();
    MailParameters parameters;
    bool compressed = false;
    EXPECT_TRUE(mail.of_Open(target("missing.qlo"), parameters, false, compressed).isEmpty());
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FileNotFound"});
    EXPECT_TRUE(
        QDir(temp.path() + "Quillo").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// of_Register returns the work root, ending in '/'. One work folder and one link in the root are
// backdated by two days. Cleaning must remove both, yet leave the fresh folder and the files the
// links point to.
TEST_F(Mail, CleaningTheWorkRootRemovesOnlyOldEntriesAndFollowsNoLinks) {
    const QString root = mail.of_Register();
    ASSERT_FALSE(root.isEmpty());
    const QString fresh = mail.of_Create();
    const QString old = mail.of_Create();
    writeFile(old + "Test/voice.qla", "x");
    QTemporaryDir outside;
    writeFile(outside.path() + "/precious.txt", "keep");
    QFile::link(outside.path(), old + "link-to-outside");
    QFile::link(outside.path(), root + "old-link");

    const time_t twoDaysAgo = QDateTime::currentDateTime().addDays(-2).toSecsSinceEpoch();
    const timespec times[2] = {{twoDaysAgo, 0}, {twoDaysAgo, 0}};
    // chopped(1) drops the trailing '/', so the time is set on the folder itself.
    utimensat(AT_FDCWD, QFile::encodeName(old.chopped(1)).constData(), times, 0);
    // AT_SYMLINK_NOFOLLOW backdates the link itself, not the folder it points to.
    utimensat(AT_FDCWD, QFile::encodeName(root + "old-link").constData(), times,
              AT_SYMLINK_NOFOLLOW);

    mail.of_CleanWorkRoot();
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo(root + "old-link").isSymLink());
    EXPECT_EQ(readFile(outside.path() + "/precious.txt"), "keep");

    // Only work folders are ever removed whole.
    EXPECT_EQ(mail.of_Close(outside.path() + "/"), -1);
    // An empty path is refused too, and the outside file is still there afterwards.
    EXPECT_EQ(mail.of_Close(""), -1);
    EXPECT_TRUE(QFile::exists(outside.path() + "/precious.txt"));
}

/*
 * Tests document-layer helpers: the byte-addressed text store of cls_IOExtData, the stamp and
 * version checks and download texts of cls_ProductInfo, the mapping from control names to kinds in
 * cls_ObjType, the page-description header of cls_IOPage, and the folder cleanup of
 * cls_IORemoveOldResource. RecordingMessageBox catches the message boxes, so a test checks which
 * catalogue keys were shown instead of showing them. KeyCatalogue replaces the message catalogue
 * while it lives, so texts come out as "key(values)" and can be compared as literals. The cleanup
 * tests work inside a ScopedTempFolder and get their work folder from cls_Dir::of_CreateTempPath.
 */
#include "DocumentTestSupport.h"
#include "RecordingMessageBox.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOPage.h"
#include "document/cls_IORemoveOldResource.h"
#include "document/cls_ObjType.h"
#include "document/cls_ProductInfo.h"
#include "platform/Services.h"
#include "QuilloVersion.h"
#include "util/cls_Dir.h"

using namespace document_test;

// A text is addressed as "start:length" in UTF-8 bytes. The first text gets start 0, and each
// later one starts one past the bytes before it. "Hello" ends at byte 5, so "Grüße" starts at 6,
// runs 7 bytes to 12, and "x" starts at 13. An empty text stores nothing and gets the empty
// address.
TEST(IOExtData, AddressesCountBytesFromOneWithZeroForTheStart) {
    QTemporaryDir dir;
    cls_IOExtData data;
    data.of_Register(dir.path());
    const QString first = "Hello";
    const QString second = QString::fromUtf8("Grüße"); // 7 bytes in UTF-8
    EXPECT_EQ(data.of_SetData(first), "0:5");
    EXPECT_EQ(data.of_SetData(""), "");
    EXPECT_EQ(data.of_SetData(second), "6:7");
    EXPECT_EQ(data.of_SetData("x"), "13:1");
    EXPECT_EQ(data.of_GetData("0:5"), first);
    EXPECT_EQ(data.of_GetData("6:7"), second);
    EXPECT_EQ(data.of_GetData("13:1"), "x");
    // The literal is split because \x9F followed directly by 'e' would be read as one longer hex
    // escape. The file holds the texts back to back, with no separators.
    EXPECT_EQ(readFile(dir.path() + "/$QLO$_ExtData.dat"), "HelloGr\xC3\xBC\xC3\x9F"
                                                           "ex");

    // Missing, zero-length, negative, non-numeric, past-the-end and overflowing addresses all read
    // back as an empty text rather than failing.
    for (const char *bad : {"", "5", "0:0", "-4:2", "0:-1", "a:b", "10:99", "99999999999:1",
                            "9223372036854775807:9223372036854775807", "2:9223372036854775807"})
        EXPECT_EQ(data.of_GetData(bad), "") << bad;

    // Deleting a file that is already gone still returns 0.
    EXPECT_EQ(data.of_DeleteFile(), 0);
    EXPECT_FALSE(QFile::exists(data.of_File()));
    EXPECT_EQ(data.of_DeleteFile(), 0);
}

TEST(ProductInfo, StampAndVersionChecks) {
    testing_support::RecordingMessageBox boxes;
    // The stamp is compared with case: "qlo" fails with −1 and shows msg_InvalidFile.
    EXPECT_EQ(cls_ProductInfo::CheckFileStamp("m.ini", "QLO"), 0);
    EXPECT_EQ(cls_ProductInfo::CheckFileStamp("m.ini", "qlo"), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_InvalidFile"});
    boxes.clear();

    struct Case {
        const char *file;
        const char *current;
        int result;
    } cases[] = {{"1.04", "1.04", 0}, {"1.01", "1.04", 0}, {"", "1.04", 0},
                 {"1.05", "1.04", 1}, {"1.1", "1.04", 1},  {"2", "1.04", 1},
                 {"1.02", "1.01", 1}, {"1.01b", "1.01", 0}};
    // Only a file version later than the current one returns 1. Empty and older versions pass,
    // "1.1" and "2" both count as later than "1.04", and "1.01b" does not count as later than
    // "1.01".
    for (const Case &c : cases)
        EXPECT_EQ(cls_ProductInfo::CheckFileVersion("m.ini", c.file, c.current), c.result)
            << c.file << " against " << c.current;
    // Each of the four later-version cases shows one message box, with the exclamation icon.
    EXPECT_EQ(boxes.keys(), QStringList(4, "msg_LaterFileVersion"));
    EXPECT_EQ(boxes.shown().first().icon, platform::MsgIcon::Exclamation);

    // The build's version, the one the project sets.
    EXPECT_EQ(cls_ProductInfo::ProductVersion(), QUILLO_VERSION);
    // The internal prefix is matched in any letter case, but "QLO_" without the dollar signs is
    // not internal.
    EXPECT_TRUE(cls_ProductInfo::IsInternalFile("$qlo$_Index.htm"));
    EXPECT_FALSE(cls_ProductInfo::IsInternalFile("QLO_pic.gif"));
}

namespace {

// Catalogue texts that show their key and values: "key(a|b)".
class KeyCatalogue final : public platform::IMessageCatalogue {
public:
    // The constructor installs this catalogue and keeps the one it replaced, and the destructor
    // puts that one back. Instances must therefore end in the reverse order they began.
    KeyCatalogue() : m_previous(platform::setCatalogue(this)) {}
    ~KeyCatalogue() override { platform::setCatalogue(m_previous); }
    QString loadStringEx(const QString &key, const QStringList &values) const override {
        return values.isEmpty() ? key : key + '(' + values.join('|') + ')';
    }

private:
    const platform::IMessageCatalogue *m_previous;
};

} // namespace

TEST(ProductInfo, DownloadInfoForRecipients) {
    const KeyCatalogue catalogue;
    const QString created = "msg_DownloadInfoCreatedWith(msg_ProductName|" QUILLO_VERSION ")";
    const QString last = "\r\n\r\nmsg_DownloadInfoStep3(msg_ProductName)";
    EXPECT_EQ(cls_ProductInfo::DownloadInfo(), created +
                                                   "  msg_DownloadInfoStep1\r\n\r\n"
                                                   "msg_DownloadInfoStep2" +
                                                   last);
    // A runner mail says in one line how to start the saved program on Linux; the name is
    // one word of that line, whatever it holds.
    const struct {
        const char *name;
        const char *command;
    } runners[] = {
        {"Greeting.run", "chmod +x ./Greeting.run && ./Greeting.run"},
        {"Ann's card.run", "chmod +x ./'Ann'\\''s card.run' && ./'Ann'\\''s card.run'"},
        {"$(rm -rf x).run", "chmod +x ./'$(rm -rf x).run' && ./'$(rm -rf x).run'"},
    };
    // A plain name stays bare in the command. Any other name is single-quoted, with each embedded
    // ' written as '\'', so "$(rm -rf x)" reaches the shell as literal text.
    for (const auto &r : runners)
        EXPECT_EQ(cls_ProductInfo::DownLoadInfoEx(true, r.name),
                  created +
                      "  msg_DownloadInfoHasRunner  msg_DownloadInfoStep1\r\n\r\n"
                      "msg_DownloadInfoRunnerOnLinux(" +
                      QString(r.command) + ")" + last);
    EXPECT_EQ(cls_ProductInfo::PlayerName(), "msg_Runner");
}

// Names are matched regardless of letter case ("LBL_OBJTITLE" gives 2), and both a rich-text and a
// picture message give 3. Unknown or empty names give −1.
TEST(ObjType, KindsFromControlNames) {
    struct Case {
        const char *name;
        int kind;
    } cases[] = {{"pic_ObjPicture", 1}, {"LBL_OBJTITLE", 2},    {"pic_ObjMessage", 3},
                 {"rtxt_Message", 3},   {"pic_Background", -1}, {"", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(cls_ObjType::of_GetType(c.name), c.kind) << c.name;
    EXPECT_TRUE(cls_ObjType::IsBackgroundPicture(0));
    EXPECT_TRUE(cls_ObjType::IsPicture(1) && cls_ObjType::IsTitle(2) && cls_ObjType::IsMessage(3));
    EXPECT_FALSE(cls_ObjType::IsPicture(3));
}

TEST(IOPage, HeaderIsWrittenAndChecked) {
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    cls_IOPage page;
    // An empty name makes of_Create choose a "$QLO$_PG…INI" name. The new file holds only the page
    // header, and of_Open answers "" for a header it accepts.
    const QString file = page.of_Create(folder, "");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("$QLO$_PG"));
    EXPECT_TRUE(file.endsWith(".INI"));
    EXPECT_EQ(readFile(file), "[Page]\nProduct=QLO\nVersion=1.01\n");
    EXPECT_EQ(page.of_Open(file), "");

    // Saving writes the description afresh under the same name.
    writeFile(file, "[Page]\nProduct=QLO\nVersion=1.01\nText=old\n");
    // Saving rewrites the description in full, so the old Text line disappears.
    EXPECT_EQ(page.of_Save(folder, file), file);
    EXPECT_EQ(readFile(file), "[Page]\nProduct=QLO\nVersion=1.01\n");

    writeFile(file, "[Page]\nProduct=QLO\nVersion=1.02\n");
    // A later version or a foreign product makes of_Open answer "-1", and each shows its own
    // message box.
    EXPECT_EQ(page.of_Open(file), "-1");
    writeFile(file, "[Page]\nProduct=XYZ\nVersion=1.01\n");
    EXPECT_EQ(page.of_Open(file), "-1");
    EXPECT_EQ(boxes.keys(), QStringList({"msg_LaterFileVersion", "msg_InvalidFile"}));
    EXPECT_EQ(page.of_Delete(file), 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(IORemoveOldResource, KeepsNamedAndInternalFilesOnly) {
    ScopedTempFolder temp;
    const QString folder = cls_Dir().of_CreateTempPath();
    ASSERT_FALSE(folder.isEmpty());
    writeFile(folder + "$QLO$_Mail.ini", "[Mail]\nProduct=QLO\n");
    // Any value names a file, whatever its key: those of other writers and later versions too.
    writeFile(folder + "$QLO$_PG1.INI", "[Page]\r\n Picture = Back.GIF \r\nSound=snd1.wav\r\n"
                                        "[Control_0]\r\nText=0:5\r\nFuture=x`~Later.PNG\r\n"
                                        "[Control_0_ClickAction]\r\nApplication=Readme.txt\r\n"
                                        "Sound=click.wav\r\n[Music]\r\nMusic_1=song.mid\r\n");
    for (const char *name : {"back.gif", "snd1.wav", "readme.TXT", "song.mid", "click.wav",
                             "later.png", "old.jpg", "$qlo$_Index.htm", "notes.ini"})
        writeFile(folder + name, "x");
    QDir().mkdir(folder + "Test");
    QTemporaryDir outside;
    writeFile(outside.path() + "/precious.jpg", "keep");
    QFile::link(outside.path() + "/precious.jpg", folder + "link.jpg");

    // A file survives if any value in a description names it. Matching ignores letter case and
    // surrounding spaces, and a name after "`~" counts too. Internal files and subfolders stay as
    // well. old.jpg and notes.ini go, and link.jpg is removed as a link without touching the file
    // it points to.
    EXPECT_EQ(cls_IORemoveOldResource().of_Remove(folder, "ini"), 0);
    EXPECT_EQ(tree(folder),
              QStringList({"$QLO$_Mail.ini", "$QLO$_PG1.INI", "$qlo$_Index.htm", "Test", "back.gif",
                           "click.wav", "later.png", "readme.TXT", "snd1.wav", "song.mid"}));
    EXPECT_EQ(readFile(outside.path() + "/precious.jpg"), "keep");
}

// Files that undoable edits still need stay beside the named ones, in any letter case;
// the others go.
TEST(IORemoveOldResource, KeepsTheFilesAskedFor) {
    ScopedTempFolder temp;
    const QString folder = cls_Dir().of_CreateTempPath();
    ASSERT_FALSE(folder.isEmpty());
    writeFile(folder + "$QLO$_PG1.ini", "[Control_0]\r\nPicture=rose.png\r\n");
    for (const char *name : {"rose.png", "tulip.PNG", "lily.png", "daisy.png"})
        writeFile(folder + name, "x");

    // Names on the keep list match regardless of case and outside spaces, and an empty entry keeps
    // nothing, so only daisy.png goes.
    EXPECT_EQ(cls_IORemoveOldResource().of_Remove(folder, "ini", {"TULIP.png", " lily.png ", ""}),
              0);
    EXPECT_EQ(tree(folder), QStringList({"$QLO$_PG1.ini", "lily.png", "rose.png", "tulip.PNG"}));
}

// Only a mail's own work folder is ever cleaned: not an empty name (the current folder),
// not any other folder, not a link to a work folder.
TEST(IORemoveOldResource, RefusesAnyFolderButAWorkFolder) {
    ScopedTempFolder temp;
    const QString work = cls_Dir().of_CreateTempPath();
    QTemporaryDir other;
    writeFile(other.path() + "/old.jpg", "x");
    QFile::link(QDir(work).absolutePath(), temp.path() + "Quillo/MLlink");
    const QString current = QDir::currentPath();
    // The current folder is moved to the other folder, so that an empty or blank name taken as the
    // current folder would reach old.jpg.
    QDir::setCurrent(other.path());
    // Each of these returns −1: an empty or blank name, an unrelated folder, the temp root, the
    // Quillo folder, and a link that points to a work folder.
    for (const QString &folder : {QString(), QString("  "), other.path() + '/', temp.path(),
                                  temp.path() + "Quillo/", temp.path() + "Quillo/MLlink/"})
        EXPECT_EQ(cls_IORemoveOldResource().of_Remove(folder, "ini"), -1) << folder.toStdString();
    QDir::setCurrent(current);
    EXPECT_TRUE(QFile::exists(other.path() + "/old.jpg"));
}

/*
 * Checks the cls_File queries that look at the disk, and the unique-name call that reserves what
 * it finds. Each test works in a fresh temporary folder reached through path(). It writes its
 * files with the shared helpers and then reads back the boxes the recording message box caught
 * instead of showing them. The catalogue and the box are fixture members, so they stay in place
 * for the whole test. Box texts come back as key(argument), for example
 * "msg_FileReadOnly(<path>)", which lets the expectations compare them exactly.
 */
#include "RecordingMessageBox.h"
#include "util/cls_File.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QTemporaryDir>

using namespace util_test;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

class FileFacts : public ::testing::Test {
protected:
    // Joins a name under the temporary folder with '/', so path("m/pic.gif") reaches into a
    // subfolder created by the test.
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    // Removed together with its content when the fixture ends, so every test starts in an empty
    // folder.
    QTemporaryDir m_dir;
    cls_File m_file;
    FakeCatalogue m_catalogue;
    // Catches each box cls_File asks for, so the tests can count and describe them without any
    // window appearing.
    testing_support::RecordingMessageBox m_boxes;
};

TEST_F(FileFacts, ExistenceMatchingAndCounting) {
    writeFile(path("a.GIF"), "x");
    writeFile(path("b.gif"), "x");
    writeFile(path("c.jpg"), "x");
    writeFile(path("noext"), "x");
    writeFile(path("photo [1].png"), "x");
    // A folder named like a picture: of_IsFile must reject it, while of_GetFileCount below still
    // counts it.
    QDir(m_dir.path()).mkdir("folder.gif");

    EXPECT_TRUE(m_file.of_IsFile(path("a.GIF")));
    EXPECT_FALSE(m_file.of_IsFile(path("folder.gif")));
    EXPECT_FALSE(m_file.of_IsFile(path("missing")));

    EXPECT_TRUE(m_file.of_HasFile(path("*.jpg")));
    EXPECT_TRUE(m_file.of_HasFile(path("A.gif"))) << "names match without regard to case";
    EXPECT_FALSE(m_file.of_HasFile(path("*.bmp")));
    EXPECT_TRUE(m_file.of_HasFile(path("photo [1].png"))) << "brackets are no wildcards";
    EXPECT_FALSE(m_file.of_HasFile(path("photo 1.png")));
    // '?' stands for exactly one character: it matches "a.GIF" and "b.gif", but there is no
    // four-letter "jpeg" name, only "c.jpg".
    EXPECT_TRUE(m_file.of_HasFile(path("?.gif")));
    EXPECT_FALSE(m_file.of_HasFile(path("?.jpeg")));
    // a.GIF, b.gif and the folder folder.gif make 3, so the count ignores case and does not skip
    // folders.
    EXPECT_EQ(m_file.of_GetFileCount(m_dir.path(), "gif"), 3) << "folders count too";
    // A trailing slash on the folder gives the same result as none.
    EXPECT_EQ(m_file.of_GetFileCount(m_dir.path() + '/', "jpg"), 1);
    EXPECT_TRUE(m_file.of_HasFile(path("*.*")));
    // a.GIF, b.gif, c.jpg, noext, "photo [1].png" and folder.gif make 6; "noext" counts even
    // though it has no dot.
    EXPECT_EQ(m_file.of_GetFileCount(m_dir.path(), "*"), 6) << "\"*.*\" matches names without dot";
}

// A bare name with no folder is accepted. A name in a missing folder, a name with '*' or '?', and
// a path that ends in '/' with no name are all refused.
TEST_F(FileFacts, NameValidity) {
    EXPECT_TRUE(m_file.of_FileNameValid(path("new.qlo")));
    EXPECT_TRUE(m_file.of_FileNameValid("new.qlo"));
    EXPECT_FALSE(m_file.of_FileNameValid(path("nofolder/new.qlo")));
    EXPECT_FALSE(m_file.of_FileNameValid(path("a*.qlo")));
    EXPECT_FALSE(m_file.of_FileNameValid(path("a?.qlo")));
    EXPECT_FALSE(m_file.of_FileNameValid(m_dir.path() + '/'));
}

TEST_F(FileFacts, ReadOnlyWarnsOnlyWhenAsked) {
    const QString locked = writeFile(path("locked.txt"), "x");
    // Only the read bits are left, so the file counts as read-only.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadUser);
    const QString open = writeFile(path("open.txt"), "x");

    // The second argument asks for a warning. A writable file or a missing one is not read-only,
    // so no box appears even when one is asked for.
    EXPECT_FALSE(m_file.of_IsReadOnly(open, true));
    EXPECT_FALSE(m_file.of_IsReadOnly(path("missing"), true));
    EXPECT_TRUE(m_file.of_IsReadOnly(locked, false));
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    // Only a locked file with the warning asked for gives exactly one box.
    EXPECT_TRUE(m_file.of_IsReadOnly(locked, true));
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(describe(m_boxes.shown()[0]), box("msg_FileReadOnly", MsgIcon::Exclamation));
    EXPECT_EQ(m_boxes.shown()[0].text, "msg_FileReadOnly(" + locked + ")");
}

TEST_F(FileFacts, StampSizeAndUpdateNeed) {
    const QDateTime older(QDate(2020, 5, 1), QTime(10, 0, 0));
    const QDateTime newer(QDate(2021, 6, 2), QTime(11, 30, 15));
    const QString big = writeFile(path("big.bin"), QByteArray(1536, 'b'), newer);
    const QString empty = writeFile(path("empty.bin"), {}, older);

    const QLocale locale;
    // The stamp is the modification date and time in the current locale's long formats, then the
    // size in bytes, separated by tabs; a missing file gives an empty string.
    EXPECT_EQ(m_file.of_GetFileStamp(big),
              locale.toString(newer.date(), QLocale::LongFormat) + '\t' +
                  locale.toString(newer.time(), QLocale::LongFormat) + "\t1536");
    EXPECT_EQ(m_file.of_GetFileStamp(path("missing")), "");

    // 1536 bytes / 1000 = 1.536, shown rounded to two decimals as 1.54KB. An empty file shows
    // nothing at all, not "0.00KB".
    EXPECT_EQ(m_file.of_GetFileSizeDisplay(big), "msg_FileSize: 1.54KB");
    EXPECT_EQ(m_file.of_GetFileSizeDisplay(empty), "");
    EXPECT_EQ(m_file.of_GetFileSizeDisplay(path("missing")), "");

    // The first argument is the source and the second the target. A missing source never needs an
    // update, and a missing target always does.
    EXPECT_FALSE(m_file.of_NeedUpdate(path("missing"), big));
    EXPECT_TRUE(m_file.of_NeedUpdate(big, path("missing")));
    EXPECT_TRUE(m_file.of_NeedUpdate(big, empty)) << "target older";
    EXPECT_FALSE(m_file.of_NeedUpdate(empty, big)) << "target newer";
    // Equal times do not count as newer, so a file compared with itself needs no update.
    EXPECT_FALSE(m_file.of_NeedUpdate(big, big)) << "same time";
}

TEST_F(FileFacts, UniqueNameTakesTheNextFreeNumberAndReservesIt) {
    QDir(m_dir.path()).mkdir("m");
    writeFile(path("m/pic.gif"), "0");
    writeFile(path("m/pic(1).gif"), "1");

    // pic.gif and pic(1).gif exist, so (2) is the first free number. Creating that file reserves
    // it, which is why the next call gets (3).
    const QString first = m_file.of_GetUniqueName(path("m/pic.gif"));
    EXPECT_EQ(first, path("m/pic(2).gif"));
    EXPECT_TRUE(QFileInfo(first).isFile()) << "the name is reserved by creating it";
    EXPECT_EQ(m_file.of_GetUniqueName(path("m/pic.gif")), path("m/pic(3).gif"));
    EXPECT_EQ(m_file.of_GetUniqueName(path("m/free.gif")), path("m/free.gif"));
    // A free name comes back unchanged but is also created, so the second README call gets
    // README(1). Without an extension the number goes at the end.
    EXPECT_EQ(m_file.of_GetUniqueName(path("m/README")), path("m/README"));
    EXPECT_EQ(m_file.of_GetUniqueName(path("m/README")), path("m/README(1)"));

    // A planted link to a file elsewhere is taken as a used name, never followed.
    const QString outside = writeFile(path("outside.txt"), "keep");
    // Creates a symbolic link inside "m" that points at a file outside it.
    QFile::link(outside, path("m/link.txt"));
    // The link counts as an existing name, so link(1).txt is chosen. The unchanged "keep" content
    // shows nothing was written through the link.
    EXPECT_EQ(m_file.of_GetUniqueName(path("m/link.txt")), path("m/link(1).txt"));
    EXPECT_EQ(readFile(outside), "keep");
    EXPECT_TRUE(m_boxes.shown().isEmpty());
}

TEST_F(FileFacts, UniqueNameCutsLongBasesAndGivesUpWhereNothingCanBeCreated) {
    // 248 + 4 = 252 characters for the file name. Adding "(1)" would make the base 251, so the
    // base is cut to 247 and 247 + 3 = 250.
    const QString base(248, 'n');
    writeFile(path(base + ".gif"), "0");
    const QString unique = m_file.of_GetUniqueName(path(base + ".gif"));
    EXPECT_EQ(unique, path(QString(247, 'n') + "(1).gif")) << "base + \"(1)\" within 250";

    // Inside a missing folder nothing can be created, so the call gives up with an empty string
    // and exactly one box.
    EXPECT_EQ(m_file.of_GetUniqueName(path("nofolder/pic.gif")), "");
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(describe(m_boxes.shown()[0]),
              box("msg_FileFailedToFindUniqueName", MsgIcon::Exclamation));
}

} // namespace

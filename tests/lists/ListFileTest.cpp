/*
 * Checks that the list-file reader accepts only files with its own stamp line, decodes the body,
 * trims rows and keeps the header tags, and that the writer produces bytes the reader takes back
 * unchanged. The table-driven test runs each FileCase through read, then writes to a second file
 * and reads that again, comparing rows and tags at each step. A second test loads refused files
 * through cls_List and checks the messages shown and that the files stay untouched. A third checks
 * that a failed write keeps the old file and leaves nothing else in its folder.
 */
#include "lists/ListFile.h"
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"

#include "ListTestSupport.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

// One input file and what reading it must give: the result, the body rows after decoding and
// trimming, and the country found in the header tags.
struct FileCase {
    const char *name;
    QByteArray bytes;
    listfile::ReadResult result;
    QStringList rows;
    QString country;
    // Left false where the copy cannot match the input: blank lines and trailing blanks are
    // dropped on read, and non-UTF-8 text is written back as UTF-8.
    bool writesBack; // written again byte for byte
};

// A UTF-8 row ending in two empty fields; the expected row lacks both trailing tabs, so they are
// cut like the spaces in the blank-lines case.
const QByteArray kAccents = QStringLiteral("Zoë Ångström\tzoe@example.org\t\t\r\n").toUtf8();

} // namespace

// Each case is written to list.nad and read; an accepted case is also written to copy.nad and read
// again, so the writer's own output must satisfy the reader.
TEST(ListFile, ReadsAndWritesBackTheLayout) {
    // An empty file counts as Foreign, like one with another stamp, while a higher version in the
    // stamp gives LaterVersion; only Ok cases go on to be written.
    const QList<FileCase> cases = {
        {"plain",
         "QLO\t1.01\r\nAnn\tann@example.com\t555\tfriend\r\n",
         listfile::ReadResult::Ok,
         {"Ann\tann@example.com\t555\tfriend"},
         "",
         true},
        {"country and another writer's tag",
         "QLO\t1.01\t[Country]JP[Country][Owner]x[Owner]\r\n2024/05/05\tKodomo\r\n",
         listfile::ReadResult::Ok,
         {"2024/05/05\tKodomo"},
         "JP",
         true},
        {"picture",
         "QLO\t1.01\r\nBob\tbob@example.com\t\t\t[Picture]cat.bmp[Picture]\r\n",
         listfile::ReadResult::Ok,
         {"Bob\tbob@example.com\t\t\t[Picture]cat.bmp[Picture]"},
         "",
         true},
        {"accents",
         "QLO\t1.01\r\n" + kAccents,
         listfile::ReadResult::Ok,
         {QStringLiteral("Zoë Ångström\tzoe@example.org")},
         "",
         false},
        // Japanese Windows text of an older version: kanji, a circled digit and
        // half-width katakana.
        {"Windows-31J",
         "QLO\t1.01\r\n\x8E\x52\x93\x63\x91\xBE\x98\x59\ttaro@example.jp\t\x87\x40 "
         "\xB6\xC5\r\n",
         listfile::ReadResult::Ok,
         {QStringLiteral("山田太郎\ttaro@example.jp\t① ｶﾅ")},
         "",
         false},
        // Bytes that would pair as Japanese only by chance stay Windows-1252.
        {"Windows-1252",
         "QLO\t1.01\r\nM\xFCller\t\x93Hi\x94\r\nS\xE9"
         "bastien\ts@example.fr\r\n",
         listfile::ReadResult::Ok,
         {QStringLiteral("Müller\t“Hi”"), QStringLiteral("Sébastien\ts@example.fr")},
         "",
         false},
        {"blank lines and blanks around rows",
         "QLO\t1.01\n\r\n   Ann\tann@example.com   \n\n",
         listfile::ReadResult::Ok,
         {"Ann\tann@example.com"},
         "",
         false},
        {"later version",
         "QLO\t1.02\r\nAnn\tann@example.com\r\n",
         listfile::ReadResult::LaterVersion,
         {},
         "",
         false},
        {"foreign stamp",
         "ABC\t1.01\r\nAnn\tann@example.com\r\n",
         listfile::ReadResult::Foreign,
         {},
         "",
         false},
        {"empty file", "", listfile::ReadResult::Foreign, {}, "", false},
    };
    TempHome home(false);
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case replaces the same list.nad in the one temporary home.
        const QString path = home.write(QStringLiteral("list.nad"), c.bytes);
        listfile::Content content;
        QString version, error;
        // A mismatch here ends the whole test, not just this case, because ASSERT returns from the
        // test body.
        ASSERT_EQ(listfile::read(path, content, version, error), c.result);
        if (c.result != listfile::ReadResult::Ok) continue;
        EXPECT_EQ(content.rows, c.rows);
        // The country comes from the header tags, and the other writer's Owner tag must survive so
        // that the copy still matches byte for byte.
        EXPECT_EQ(listfile::country(content.tags), c.country);
        const QString copy = home.path() + QStringLiteral("copy.nad");
        ASSERT_TRUE(listfile::write(copy, content, error)) << error.toStdString();
        if (c.writesBack) {
            // Raw bytes are compared, so the header line and the CRLF endings must come out
            // exactly as they went in.
            EXPECT_EQ(liststest::readAll(copy), c.bytes);
        }
        listfile::Content again;
        // Whatever was read is written as UTF-8.
        EXPECT_TRUE(liststest::readAll(copy).contains(c.rows.value(0).toUtf8()));
        ASSERT_EQ(listfile::read(copy, again, version, error), listfile::ReadResult::Ok);
        EXPECT_EQ(again.rows, content.rows);
        // Tags are compared too, so a tag the writer does not know, such as Owner, passes through
        // write and read unchanged.
        EXPECT_EQ(again.tags, content.tags);
    }
}

TEST(ListFile, RefusedFilesAreToldAndLeftAsTheyAre) {
    liststest::installCatalogue();
    TempHome home(false);
    RecordingMessageBox boxes;
    const QByteArray later = "QLO\t2.00\r\nAnn\tann@example.com\r\n";
    const QByteArray foreign = "Name\tE-mail\r\nAnn\tann@example.com\r\n";
    const QString laterPath = home.write(QStringLiteral("later.nad"), later);
    const QString foreignPath = home.write(QStringLiteral("foreign.nad"), foreign);

    cls_PicList display;
    cls_List list;
    list.of_Register(&display);
    // The three paths are a later version, a file without the stamp and a missing file; the
    // missing one adds nothing to the recorded keys.
    list.of_Load({laterPath, foreignPath, home.path() + QStringLiteral("missing.nad")}, 0, 0, false,
                 true);
    // -1 means the display holds no rows, so neither refused file added any.
    EXPECT_EQ(display.ItemUBound(), -1);
    ASSERT_EQ(boxes.keys(), QStringList({"msg_FileHasLaterVersion", "msg_InvalidFileFormat"}));
    // The later-version message quotes the version found in the file.
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("2.00")));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Critical);
    // Both files are compared byte for byte after loading, so loading them wrote nothing back.
    EXPECT_EQ(liststest::readAll(laterPath), later);
    EXPECT_EQ(liststest::readAll(foreignPath), foreign);
}

TEST(ListFile, FailedWriteLeavesTheOldFile) {
    TempHome home(false);
    const QByteArray old = "QLO\t1.01\r\nAnn\tann@example.com\r\n";
    const QString path = home.write(QStringLiteral("_file/private.nad"), old);
    // With only owner-read permission the write must fail, and the read-only file must keep its
    // old content.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    listfile::Content content{{}, {"Bob\tbob@example.com"}};
    QString error;
    EXPECT_FALSE(listfile::write(path, content, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(liststest::readAll(path), old);

    // Nothing half-written stays beside it.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A folder that cannot be made fails cleanly too.
    const QString blocked = home.write(QStringLiteral("plain"), "x") + QStringLiteral("/list.nad");
    // The folder of this path would be the regular file named plain, so the write cannot create it
    // and must return false.
    EXPECT_FALSE(listfile::write(blocked, content, error));
}

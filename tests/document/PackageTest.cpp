/*
 * Tests the package writer and reader, cls_Zip and cls_Unzip, on real files in a temporary folder.
 * Each test builds a work folder or an archive (with makeArchive, or by patching archive bytes),
 * runs of_Zip or of_Unzip, and checks three things: the return code (0 or -1), the message-box
 * keys that RecordingMessageBox records, and the file tree left behind. The entries helper reads
 * an archive back through libzip, apart from the reader under test, so that packing choices such
 * as the compression method can be checked. home.write places the User.INI whose Package section
 * sets the unpack limits.
 */
#include "DocumentTestSupport.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"

#include <csignal>
#include <QProcess>
#include <QtEndian>
#include <sys/resource.h>

using namespace document_test;

namespace {

// One archive member as libzip reports it: method is the libzip compression code (ZIP_CM_STORE or
// ZIP_CM_DEFLATE), size is the uncompressed byte count and compressedSize is the stored byte
// count.
struct ArchiveEntry {
    QString name;
    int method;
    quint64 size;
    quint64 compressedSize;
};

// Lists the members of the archive at path in archive index order. An archive libzip cannot open
// gives an empty list rather than an error, so a test that compares names then fails on those
// names. The archive is opened read-only and discarded, so it is never written back.
QList<ArchiveEntry> entries(const QString &path) {
    QList<ArchiveEntry> result;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) return result;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        result.append({QString::fromUtf8(stat.name), stat.comp_method, stat.size, stat.comp_size});
    }
    zip_discard(archive);
    return result;
}

// Fixture: boxes records message keys instead of showing dialogs, and m_dir holds every file the
// test makes; QTemporaryDir removes it when the fixture ends.
class Package : public ::testing::Test {
protected:
    // Creates name under the temporary folder, including intermediate folders such as
    // "parent/out". It returns the path with a trailing slash so callers can append file names
    // directly.
    QString folder(const QString &name) const {
        const QString path = m_dir.path() + '/' + name + '/';
        QDir().mkpath(path);
        return path;
    }
    QString file(const QString &name) const { return m_dir.path() + '/' + name; }

    testing_support::TempHome home{false};
    testing_support::RecordingMessageBox boxes;
    QTemporaryDir m_dir;
};

} // namespace

// Packing "*.*" with true creates a new package from the top-level files only, unlike the false in
// the adding test. The Test subfolder stays out, and so does the symbolic link alias.jpg, since
// the names come to exactly four.
TEST_F(Package, PacksFlatAndUnpacksEveryFile) {
    const QString work = folder("work");
    writeFile(work + "$QLO$_Mail.ini", "[Mail]\nProduct=QLO\n" + QByteArray(4000, 'a'));
    writeFile(work + "photo.JPG", noise(50000));
    writeFile(work + "voice.wav", QByteArray("RIFF") + QByteArray(60000, '\0'));
    writeFile(work + QString::fromUtf8("Grüße.txt"), "text");
    writeFile(work + "Test/never.txt", "the Test folder is never packed");
    // The link points at photo.JPG, so packing it would give a second copy of that file; the
    // expected name list shows it is left out.
    QFile::link(work + "photo.JPG", work + "alias.jpg");

    const QString archive = file("mail.qlo");
    ASSERT_EQ(cls_Zip().of_Zip(work + "*.*", archive, true), 0);
    const QList<ArchiveEntry> packed = entries(archive);
    QStringList names;
    for (const ArchiveEntry &entry : packed) {
        names.append(entry.name);
        // Compressed media are stored; text and sound are deflated.
        if (entry.name == "photo.JPG")
            EXPECT_EQ(entry.method, ZIP_CM_STORE);
        else
            EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << entry.name.toStdString();
    }
    // Sorted because entries gives members in archive order, which this test does not fix.
    names.sort();
    EXPECT_EQ(names, QStringList({"$QLO$_Mail.ini", QString::fromUtf8("Grüße.txt"), "photo.JPG",
                                  "voice.wav"}));

    const QString out = folder("out");
    // Unpacking into an empty folder must recreate exactly these names, including the UTF-8 name,
    // and the photo must come back byte for byte.
    ASSERT_EQ(cls_Unzip().of_Unzip(archive, out), 0);
    EXPECT_EQ(tree(out), QStringList({"$QLO$_Mail.ini", QString::fromUtf8("Grüße.txt"), "photo.JPG",
                                      "voice.wav"}));
    EXPECT_EQ(readFile(out + "photo.JPG"), readFile(work + "photo.JPG"));
    // Neither packing nor unpacking raises a message box.
    EXPECT_TRUE(boxes.keys().isEmpty());
}

// Member names differ in case from files already in out. Pic.GIF overwrites pic.gif under its
// existing lowercase name, and keep.txt, which no member names, is left alone.
TEST_F(Package, UnpackOverwritesNamesInAnyCaseAndFiltersByPattern) {
    const QString archive = file("m.qlo");
    makeArchive(archive, {{"$QLO$_MAIL.INI", "new description"},
                          {"$QLO$_ExtData.dat", "data"},
                          {"Pic.GIF", "new picture"}});
    const QString out = folder("out");
    writeFile(out + "pic.gif", "old picture");
    writeFile(out + "keep.txt", "untouched");
    ASSERT_EQ(cls_Unzip().of_Unzip(archive, out), 0);
    // Four files and not five: the case-insensitive match replaced pic.gif instead of adding a
    // second picture.
    EXPECT_EQ(tree(out),
              QStringList({"$QLO$_ExtData.dat", "$QLO$_MAIL.INI", "keep.txt", "pic.gif"}));
    EXPECT_EQ(readFile(out + "pic.gif"), "new picture");

    const QString only = folder("only");
    // Patterns match in any case: "*.ini" picks $QLO$_MAIL.INI and "*.DAT" picks
    // $QLO$_ExtData.dat, while Pic.GIF stays out.
    ASSERT_EQ(cls_Unzip().of_UnzipExt(archive, only, {"*.ini", "*.DAT"}), 0);
    EXPECT_EQ(tree(only), QStringList({"$QLO$_ExtData.dat", "$QLO$_MAIL.INI"}));
    // No member matching counts as success.
    EXPECT_EQ(cls_Unzip().of_UnzipExt(archive, only, {"*.wav"}), 0);
    EXPECT_TRUE(boxes.keys().isEmpty());
}

// Each case puts a good member first and the hostile one last. Because parent must hold only out
// and existing.txt afterwards, even ok.txt must not be written, so the whole package is refused
// before anything is extracted. The cases cover ".." in both slash forms, rooted and drive-letter
// names, and link and FIFO members chosen by mode.
TEST_F(Package, HostilePackagesAreRefusedWithNothingWritten) {
    const QByteArray payload = "evil";
    const QList<QList<Member>> hostile = {
        {{"ok.txt", "fine"}, {"../escaped.txt", payload}},
        {{"ok.txt", "fine"}, {"sub/../../escaped.txt", payload}},
        {{"ok.txt", "fine"}, {"..\\escaped.txt", payload}},
        {{"ok.txt", "fine"}, {"/tmp/absolute.txt", payload}},
        {{"ok.txt", "fine"}, {"\\absolute.txt", payload}},
        {{"ok.txt", "fine"}, {"C:/drive.txt", payload}},
        {{"ok.txt", "fine"}, {"c:drive.txt", payload}},
        // A link member, however harmless its name.
        {{"ok.txt", "fine"}, {"link.txt", "/etc/passwd", S_IFLNK | 0777}},
        {{"ok.txt", "fine"}, {"fifo", "", S_IFIFO | 0644}},
    };
    // out sits inside parent so that any escape one level up through ".." would land in parent and
    // show in its tree.
    const QString parent = folder("parent");
    const QString out = folder("parent/out");
    writeFile(out + "existing.txt", "before");
    for (const QList<Member> &members : hostile) {
        const QString archive = file("hostile.qlo");
        makeArchive(archive, members);
        boxes.clear();
        // The streamed name tells which hostile case failed.
        EXPECT_EQ(cls_Unzip().of_Unzip(archive, out), -1) << members.last().name.constData();
        EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToUnzip"});
        EXPECT_EQ(tree(parent), QStringList({"out", "out/existing.txt"}))
            << members.last().name.constData();
        EXPECT_EQ(readFile(out + "existing.txt"), "before");
    }
}

// The external zip tool with -y stores the symbolic link as a link, not as the file it points at.
// This tests refusal of a link made by another tool, and even a.txt must not be written.
TEST_F(Package, LinkMadeByZipToolIsRefused) {
    const QString source = folder("source");
    writeFile(source + "a.txt", "a");
    QFile::link("/etc/hostname", source + "host");
    const QString archive = file("links.qlo");
    QProcess zip;
    zip.setWorkingDirectory(source);
    zip.start("zip", {"-q", "-y", archive, "a.txt", "host"});
    // waitForFinished returns false when the zip program cannot be started, so the test stops here
    // with that hint.
    ASSERT_TRUE(zip.waitForFinished()) << "Debian's zip is needed";
    ASSERT_EQ(zip.exitCode(), 0);
    const QString out = folder("out");
    EXPECT_EQ(cls_Unzip().of_Unzip(archive, out), -1);
    EXPECT_TRUE(tree(out).isEmpty());
}

// Every damaged form must give -1, exactly one msg_FailedToUnzip box and an empty out folder. The
// forms are half the archive (cut before its central directory), the first 30 bytes, random bytes,
// an empty file, and flipped member data. The same out folder is reused, so each case also shows
// the earlier ones left nothing.
TEST_F(Package, DamagedPackagesAreRefusedWithoutCrash) {
    const QString work = folder("work");
    writeFile(work + "a.txt", QByteArray(20000, 'a'));
    writeFile(work + "b.bmp", noise(20000, 7));
    const QString good = file("good.qlo");
    ASSERT_EQ(cls_Zip().of_Zip(work + "*.*", good, true), 0);
    const QByteArray bytes = readFile(good);

    QByteArray corrupt = bytes;
    // Inside the compressed data of the second member: the CRC check fails on reading.
    const qsizetype second = corrupt.indexOf("b.bmp") + 5 + 100;
    for (qsizetype i = second; i < second + 64; ++i)
        corrupt[i] = char(~corrupt[i]);

    const QList<QByteArray> damaged = {bytes.left(bytes.size() / 2), bytes.left(30), noise(5000, 3),
                                       QByteArray(), corrupt};
    for (const QByteArray &content : damaged) {
        const QString archive = file("damaged.qlo");
        writeFile(archive, content);
        const QString out = folder("out");
        boxes.clear();
        EXPECT_EQ(cls_Unzip().of_Unzip(archive, out), -1) << content.size();
        EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToUnzip"});
        EXPECT_TRUE(tree(out).isEmpty()) << tree(out).join(' ').toStdString();
    }
}

// The archive first unpacks under default limits. Each case then writes User.INI and unpacks into
// a fresh folder. MaxMembers=2 fails against three members, and MaxMegabytes=2 fails against the 3
// MB (3 << 20 bytes) declared for zeros.wav. Three members and 4 MB pass, and negative or
// non-numeric values tighten nothing. Failure leaves the folder empty; success gives three files.
TEST_F(Package, UnpackLimitsComeFromTheUserSettings) {
    const QString archive = file("big.qlo");
    // 3 MB of zeros deflate to a few kilobytes: the declared size decides.
    makeArchive(archive,
                {{"a.txt", "a"}, {"b.txt", "b"}, {"zeros.wav", QByteArray(3 << 20, '\0')}});
    const QString out = folder("out");
    ASSERT_EQ(cls_Unzip().of_Unzip(archive, out), 0);

    struct Case {
        QByteArray settings;
        int result;
    } cases[] = {{"[Package]\nMaxMembers=2\n", -1},
                 {"[Package]\nMaxMegabytes=2\n", -1},
                 {"[Package]\nMaxMembers=3\nMaxMegabytes=4\n", 0},
                 {"[Package]\nMaxMembers=-5\nMaxMegabytes=zero\n", 0}};
    int round = 0;
    for (const Case &c : cases) {
        home.write("User/User.INI", c.settings);
        // A new folder each round, so one round's files cannot make the next look successful.
        const QString fresh = folder("fresh" + QString::number(++round));
        EXPECT_EQ(cls_Unzip().of_Unzip(archive, fresh), c.result) << c.settings.constData();
        EXPECT_EQ(tree(fresh).size(), c.result == 0 ? 3 : 0);
    }
}

// The patched headers alone look harmless, so the reader has to count the bytes it actually
// inflates and stop at the stated 1000.
TEST_F(Package, BombThatUnderstatesItsSizeIsStoppedAtTheStatedSize) {
    const QString archive = file("bomb.qlo");
    makeArchive(archive, {{"zeros.wav", QByteArray(3 << 20, '\0')}});
    // Both headers claim 1000 bytes, well inside any limit; the data inflates to 3 MB.
    QByteArray bytes = readFile(archive);
    const struct {
        const char *signature;
        int sizeOffset;
    } headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
    for (const auto &header : headers) {
        const qsizetype at = bytes.indexOf(header.signature);
        ASSERT_GE(at, 0);
        qToLittleEndian<quint32>(1000, bytes.data() + at + header.sizeOffset);
    }
    writeFile(archive, bytes);
    const QString out = folder("out");
    EXPECT_EQ(cls_Unzip().of_Unzip(archive, out), -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToUnzip"});
    EXPECT_TRUE(tree(out).isEmpty());
}

// A write that fails midway must leave the earlier mail.qlo byte-identical and leave no temporary
// file beside it; the final tree holds only the old package and the work folder.
TEST_F(Package, FailingWriteLeavesTheOldPackageIntact) {
    const QString work = folder("work");
    writeFile(work + "$QLO$_Mail.ini", "[Mail]\nProduct=QLO\n");
    const QString archive = file("mail.qlo");
    ASSERT_EQ(cls_Zip().of_Zip(work + "*.*", archive, true), 0);
    const QByteArray before = readFile(archive);

    // The next package is far larger than the file size limit set below, so writing it
    // fails midway, as on a full disk.
    writeFile(work + "movie.mp3", noise(2 << 20));
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead. The 256 KiB limit is far below the 2 MiB of
    // random noise, and the old limit and handler are restored right after of_Zip so later tests
    // write normally.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = cls_Zip().of_Zip(work + "*.*", archive, true);
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(boxes.keys(), QStringList{"msg_FailedToZip"});
    EXPECT_EQ(readFile(archive), before);
    EXPECT_EQ(tree(m_dir.path()),
              QStringList({"mail.qlo", "work", "work/$QLO$_Mail.ini", "work/movie.mp3"}));
}

TEST_F(Package, AddingReplacesMembersOfTheSameNameInAnyCase) {
    const QString archive = file("m.qlo");
    makeArchive(archive, {{"$QLO$_MAIL.INI", "old description"}, {"pic.gif", "picture"}});
    const QString update = folder("update");
    writeFile(update + "$QLO$_Mail.ini", "new description");
    ASSERT_EQ(cls_Zip().of_Zip(update + "*.ini", archive, false), 0);
    const QString out = folder("out");
    ASSERT_EQ(cls_Unzip().of_Unzip(archive, out), 0);
    EXPECT_EQ(tree(out), QStringList({"$QLO$_Mail.ini", "pic.gif"}));
    EXPECT_EQ(readFile(out + "$QLO$_Mail.ini"), "new description");
}

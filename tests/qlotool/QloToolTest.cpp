/*
 * Runs the built command-line tool as a child process and checks its output and exit code. Each
 * test has its own folder of files, and TMPDIR points at a scoped scratch folder. writeMail lays
 * out a saved mail folder. pack turns it into a .qlo package, and info, unpack and web read that
 * package back. Across the tests, exit code 0 means success, 1 means bad arguments or a missing
 * source folder, and 2 means a package that was refused with a message on standard error.
 */
#include "DocumentTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace document_test;

namespace {

// code holds the exit code, or -1 when the tool did not exit normally.
struct ToolRun {
    int code;
    QString out;
    QString err;
};

class QloTool : public ::testing::Test {
protected:
    ToolRun run(const QStringList &arguments) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Scratch folders the tool makes go under this test's temp folder, so a test can check
        // that they were removed afterwards.
        environment.insert("TMPDIR", temp.path());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(QLOTOOL_PATH), arguments);
        // The wait is up to 30 seconds. A timeout fails the test, but whatever output exists is
        // still collected.
        EXPECT_TRUE(tool.waitForFinished(30000));
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }
    // Names ending in '/' give folder prefixes, which writeMail needs because it appends file
    // names directly.
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    // A mail folder as the program leaves it after a save.
    void writeMail(const QString &folder) {
        // The folder argument must end with a separator. Two pages are listed, and the first page
        // carries one music file.
        writeFile(folder + "$QLO$_Mail.ini",
                  "[Mail]\nProduct=QLO\nVersion=1.04\nSlideAutoInterval=20\nSlideAutoRandom=1\n"
                  "SlideAutoRun=1\nUserName=Ann\nUserEMail=ann@example.com\nSubject=Trip\n"
                  "SendTo=0:15\nBCCTo=16:18\n[Page]\nCount=2\nPage_0=$QLO$_PG1.INI\n"
                  "Page_1=$QLO$_PG2.INI\n");
        // The blind-copy address scrambled with shift 1 ("A", then no padding).
        QByteArray bcc = "A\x01";
        const QByteArray clear = "boss@example.com";
        // The address is appended backwards, with each byte lowered by one. info must not show it,
        // which is checked below.
        for (qsizetype i = clear.size() - 1; i >= 0; --i)
            bcc += char(clear[i] - 1);
        writeFile(folder + "$QLO$_ExtData.dat", "bob@example.com" + bcc);
        writeFile(folder + "$QLO$_PG1.INI",
                  "[Page]\nProduct=QLO\nVersion=1.01\nText=Beach\n[Music]\nPlayCount=2\n"
                  "PlayRandom=0\nMusicCount=1\nMusic_1=Sea Song.wav\nLength_1=4000\n");
        // The blank in this music name is later written URL-encoded into the first web page.
        writeFile(folder + "Sea Song.wav", noise(100));
        writeFile(folder + "$QLO$_PG2.INI", "[Page]\nProduct=QLO\nVersion=1.01\nText=Hills\n");
        writeFile(folder + "$QLO$_Index.htm", "<html></html>");
        writeFile(folder + "beach.jpg", noise(3000));
    }

    ScopedTempFolder temp;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(QloTool, HelpListsCommandsAndExitCodes) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char *word : {"info FILE.qlo", "unpack FILE.qlo DIR", "pack DIR FILE.qlo",
                             "web FILE.qlo DIR", "Exit codes"})
        EXPECT_TRUE(help.out.contains(word)) << word;
    // No arguments, a missing operand and an unknown command all count as usage errors.
    EXPECT_EQ(run({}).code, 1);
    EXPECT_EQ(run({"info"}).code, 1);
    EXPECT_EQ(run({"frobnicate", "x"}).code, 1);
}

TEST_F(QloTool, PackInfoUnpackAndWeb) {
    const QString source = path("source/");
    writeMail(source);
    const QString mail = path("trip.qlo");
    // Later steps all read this package, so the test stops if packing fails.
    ASSERT_EQ(run({"pack", source, mail}).code, 0);

    const ToolRun info = run({"info", mail});
    EXPECT_EQ(info.code, 0) << info.err.toStdString();
    for (const char *line : {"Subject:   Trip", "From:      Ann <ann@example.com>",
                             "To:        bob@example.com", "BCC:       1 address(es), not shown",
                             "every 20 s, random order yes, starts by itself yes", "Pages:     2",
                             "1. $QLO$_PG1.INI  \"Beach\"", "2. $QLO$_PG2.INI  \"Hills\""})
        EXPECT_TRUE(info.out.contains(line)) << line << "\n" << info.out.toStdString();
    // Only the count of blind-copy addresses is printed, never the address itself.
    EXPECT_FALSE(info.out.contains("boss"));

    ASSERT_EQ(run({"unpack", mail, path("unpacked")}).code, 0);
    // Unpacking restores the packed folder file for file.
    EXPECT_EQ(tree(path("unpacked")), tree(source));

    // The pages are written afresh from the descriptions; the package's own copy of the
    // start page gives way to the program's.
    const ToolRun web = run({"web", mail, path("web")});
    ASSERT_EQ(web.code, 0) << web.err.toStdString();
    const QStringList pages = tree(path("web"));
    for (const char *name :
         {"$QLO$_Index.htm", "$QLO$_SlideInfo.js", "$QLO$_ie1.htm", "$QLO$_nc1.htm", "$QLO$_1.js",
          "$QLO$_ie2.htm", "$QLO$_nc2.htm", "$QLO$_2.js", "$QLO$_main.js", "beach.jpg"})
        EXPECT_TRUE(pages.contains(name)) << name;
    // The description files are not copied into the web folder.
    EXPECT_FALSE(pages.contains("$QLO$_Mail.ini"));
    EXPECT_FALSE(pages.contains("$QLO$_PG1.INI"));
    // The start page is regenerated rather than taken from the package.
    EXPECT_NE(readFile(path("web/$QLO$_Index.htm")), QByteArray("<html></html>"));
    EXPECT_TRUE(readFile(path("web/$QLO$_ie2.htm")).contains("<title>Hills</title>"));
    // The first page's music goes with it, named as the program's own pages name it.
    EXPECT_TRUE(readFile(path("web/$QLO$_ie1.htm"))
                    .contains("<audio id='PageMusic1' preload='none' src=\"Sea%20Song.wav\""));
    const QByteArray script = readFile(path("web/$QLO$_1.js"));
    for (const char *line : {"iarMusic[1].lLength = 4000", "iarMusic.iiMusicCount = 1",
                             "iarMusic.ilMusicPlayCount = 2",
                             "iarMusic[1].objEmbed = fobjMusicElement('PageMusic1')"})
        EXPECT_TRUE(script.contains(line)) << line;
    // A page without a music section gets a count of zero.
    EXPECT_TRUE(readFile(path("web/$QLO$_2.js")).contains("iarMusic.iiMusicCount = 0"));
    // The mail's slideshow starts by itself, so its pages load the slideshow scripts.
    EXPECT_TRUE(readFile(path("web/$QLO$_ie1.htm")).contains("SRC='$QLO$_SlideInfo.js'"));
    EXPECT_TRUE(
        readFile(path("web/$QLO$_SlideInfo.js")).contains("istSlideDivData.iInterval = 20"));
    // Web pages never go into the package's own folder, whose descriptions they would
    // remove.
    const QStringList before = tree(m_dir.path());
    const ToolRun same = run({"web", mail, m_dir.path()});
    // Exit code 2 with a message, and the tree comparison shows that nothing in the folder
    // changed.
    EXPECT_EQ(same.code, 2);
    EXPECT_TRUE(same.err.contains("cannot be copied into the folder")) << same.err.toStdString();
    EXPECT_EQ(tree(m_dir.path()), before);
    // The scratch folders of info are gone.
    EXPECT_TRUE(
        QDir(temp.path() + "Quillo").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(QloTool, RefusedPackagesExitWithTheMessage) {
    const QString later = path("later/");
    // Version 1.05 is later than the 1.04 that writeMail uses. pack still accepts it, but info
    // refuses the package.
    writeFile(later + "$QLO$_Mail.ini", "[Mail]\nProduct=QLO\nVersion=1.05\n");
    ASSERT_EQ(run({"pack", later, path("later.qlo")}).code, 0);
    // Random bytes with no package structure.
    writeFile(path("random.qlo"), noise(2048, 5));

    struct Case {
        QString file;
        const char *message;
    } cases[] = {{path("later.qlo"), "later version"},
                 {path("random.qlo"), "Failed to unpack"},
                 {path("missing.qlo"), "was not found"}};
    for (const Case &c : cases) {
        const ToolRun info = run({"info", c.file});
        EXPECT_EQ(info.code, 2) << c.message;
        EXPECT_TRUE(info.err.contains(c.message)) << info.err.toStdString();
        EXPECT_TRUE(info.out.isEmpty());
    }
    EXPECT_EQ(run({"unpack", path("random.qlo"), path("out")}).code, 2);
    // A refused unpack creates no output folder at all.
    EXPECT_FALSE(QFileInfo::exists(path("out")));
    // A missing source folder is a usage-type error (1), not a refused package (2).
    EXPECT_EQ(run({"pack", path("no-such-folder"), path("x.qlo")}).code, 1);
}

// A runner mail is read and unpacked by the package inside it; a trailer that points past
// the file start or at no package is refused like any damaged file.
TEST_F(QloTool, RunnerMailsAreReadByThePackageInside) {
    const QString source = path("source/");
    writeMail(source);
    const QString mail = path("trip.qlo");
    ASSERT_EQ(run({"pack", source, mail}).code, 0);
    const QByteArray package = readFile(mail);
    // A trailer is a fixed marker text followed by the package size, left-justified to nine
    // characters. The runner file here is 5000 filler bytes, then the package, then the trailer.
    const auto trailer = [](qsizetype size) {
        return "_qlo_att_      " + QByteArray::number(size).leftJustified(9, ' ');
    };
    const QString runner = path("Trip.run");
    writeFile(runner, QByteArray(5000, '\x7f') + package + trailer(package.size()));

    const ToolRun info = run({"info", runner});
    EXPECT_EQ(info.code, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("Subject:   Trip")) << info.out.toStdString();
    ASSERT_EQ(run({"unpack", runner, path("unpacked")}).code, 0);
    EXPECT_EQ(tree(path("unpacked")), tree(source));

    // The first trailer claims a size far larger than the file. The second claims 10 bytes, which
    // points inside the package rather than at its start.
    for (const QByteArray &lying : {QByteArray(50, 'r') + trailer(900000000),
                                    QByteArray(5000, '\x7f') + package + trailer(10)}) {
        writeFile(runner, lying);
        EXPECT_EQ(run({"info", runner}).code, 2);
        EXPECT_EQ(run({"unpack", runner, path("refused")}).code, 2);
        // A refused unpack may leave the folder behind, but no file written into it.
        EXPECT_FALSE(
            QDir(path("refused")).exists() &&
            !QDir(path("refused")).entryList(QDir::NoDotAndDotDot | QDir::Files).isEmpty());
    }
}

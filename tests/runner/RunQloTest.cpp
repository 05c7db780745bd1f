/*
 * Tests for the mail runner. Each test runs a copy of the runner in a RunnerSandbox, which records
 * the pages the browser is asked to open, calls to desktop tools, and a registry store file. An
 * opened mail is unpacked into a new mode-0700 working folder under a base folder, and compressed
 * recordings are restored next to their source. A bare runner installs itself and takes ".qlo"
 * files, but only once the user agrees, and an installed copy is replaced only by a newer version.
 * Old working folders are cleared at start-up, and unsafe or damaged packages are refused with a
 * numbered code.
 */
#include "RunnerSandbox.h"
#include "ZipBytes.h"

#include "../lmWAV/WaveBytes.h"
#include "lmLocale/lmLocale.h"
#include "lmWAV/lmWAV.h"
#include "platform/RegistryStore.h"
#include "QuilloVersion.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Every opened page is checked to hold exactly this text.
const QByteArray kStartPage = "<html><body>Hello</body></html>";
// Whether this text appears in the error output tells a test whether the runner reported
// installing itself.
const QString kInstalledMessage = "has been installed properly.  You can now run your Quillo "
                                  "e-mail with your Web browser.";

// A recording compressed by the library, and what restoring it must give.
struct Voice {
    QByteArray compressed;
    QByteArray restored;
};

// Writes 5000 noise samples as an 8-bit wave, compresses it with the library, then decompresses
// that result. Both calls must return 0. restored is what the runner must produce as the .wav next
// to the .qla.
Voice makeVoice(const QString &folder) {
    const std::string wave = (folder + "/voice.wav").toStdString();
    const std::string qla = (folder + "/voice.qla").toStdString();
    const std::string back = (folder + "/back.wav").toStdString();
    wave_bytes::writeFile(wave, wave_bytes::wave8(wave_bytes::noise(5000)));
    EXPECT_EQ(of_WAVEncode(wave.c_str(), qla.c_str()), 0);
    EXPECT_EQ(of_WAVDecode(qla.c_str(), back.c_str()), 0);
    return {readAll(QString::fromStdString(qla)), readAll(QString::fromStdString(back))};
}

// Large enough to be inflated in several pieces.
QByteArray bigScript() {
    QByteArray script;
    for (int line = 0; script.size() < 300000; ++line)
        script += "show(" + QByteArray::number(line) + ");\n";
    return script;
}

QString folderOf(const QString &page) {
    return QFileInfo(page).path();
}

// lstat reports a link's own mode rather than its target's. Only permission bits are kept, and -1
// means the path does not exist.
int modeOf(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

// Returns 0 when stat fails. Comparing inodes before and after a run shows whether the file at
// that path is still the same file.
ino_t inodeOf(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Both the access and modification times are set the given number of hours back. lutimes ages a
// link itself, not the folder it points to.
void age(const QString &path, int hours) {
    const time_t then = time(nullptr) - time_t(hours) * 3600;
    const struct timeval times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
}

class RunQlo : public ::testing::Test {
protected:
    RunnerSandbox sandbox;

    // A desktop whose question box the user answers Yes (or No): the runner asks before it
    // takes ".qlo" files.
    void answerQuestions(bool yes) { answerQuestions(sandbox, yes); }
    // Writes a small zenity script that appends each call's arguments to a log file beside itself.
    // For --question it exits 0 (Yes) or 1 (No), and for any other call it exits 0. Setting a
    // display makes the runner treat the desktop as present.
    static void answerQuestions(RunnerSandbox &sandbox, bool yes) {
        sandbox.writeFile("bin/zenity",
                          QByteArray("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$0.log\"\n"
                                     "case \"$1\" in --question) exit ") +
                              (yes ? "0" : "1") + ";; esac\nexit 0\n");
        // Only the owner may read and run the script.
        QFile::setPermissions(sandbox.path("bin/zenity"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        sandbox.setDisplay(":7");
    }

    // voice.qla must be restored as voice.wav, and the large script must be inflated in several
    // pieces.
    QString mailPackage(const QString &name, const Voice &voice) {
        return sandbox.zipPackage(name, {{"$QLO$_Index.htm", kStartPage},
                                         {"voice.qla", voice.compressed},
                                         {"$QLO$_Page.js", bigScript()},
                                         {"Pic.gif", "GIF89a"}});
    }

    QString startPagePackage(const QString &name) {
        return sandbox.zipPackage(name, {{"$QLO$_Index.htm", kStartPage}});
    }

    // The last page the browser was asked to open, checked to be in a new working folder.
    QString lastOpenedPage() {
        const QStringList pages = sandbox.openedPages();
        if (pages.isEmpty()) return {};
        const QString page = pages.last();
        EXPECT_TRUE(page.startsWith(sandbox.baseFolder() + "/M")) << page.toStdString();
        EXPECT_EQ(readAll(page), kStartPage);
        return page;
    }
};

} // namespace

TEST_F(RunQlo, AttachedRunnerShowsItsMailInANewFolderAndInstallsACopyWithoutTheMail) {
    const Voice voice = makeVoice(sandbox.path("files"));
    const QString package = mailPackage("mail.qlo", voice);
    const QString runner = sandbox.runnerCopy("Greetings");
    // Attaches the package to the runner copy, so the runner carries its own mail. 0 means the
    // attach succeeded.
    ASSERT_EQ(AddZip(package.toUtf8().constData(), runner.toUtf8().constData(), 0), 0);
    answerQuestions(true);

    QStringList folders;
    // Each run must open the mail in a folder of its own, so the two folder names must differ.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const RunnerSandbox::Result result = sandbox.run(runner);
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_FALSE(result.errors.contains(kInstalledMessage));
        ASSERT_EQ(sandbox.openedPages().size(), run + 1);
        const QString folder = folderOf(lastOpenedPage());
        folders << folder;
        // voice.wav is the only file added beyond the package's own members.
        EXPECT_EQ(filesUnder(folder), QStringList({"$QLO$_Index.htm", "$QLO$_Page.js", "Pic.gif",
                                                   "voice.qla", "voice.wav"}));
        EXPECT_EQ(readAll(folder + "/$QLO$_Page.js"), bigScript());
        EXPECT_EQ(readAll(folder + "/voice.qla"), voice.compressed);
        EXPECT_EQ(readAll(folder + "/voice.wav"), voice.restored);
        EXPECT_EQ(modeOf(folder), 0700);
    }
    EXPECT_NE(folders[0], folders[1]);
    EXPECT_EQ(modeOf(sandbox.baseFolder()), 0700);
    // The installed copy equals the built runner, not the copy with the mail attached.
    EXPECT_EQ(readAll(sandbox.installedRunner()), readAll(builtRunner()));
}

TEST_F(RunQlo, PackageNamedOnTheCommandLineIsShown) {
    const QString package = startPagePackage("my new mail.qlo");
    const QString runner = sandbox.runnerCopy("RunQlo");
    const struct {
        const char *form;
        QStringList arguments;
    } forms[] = {
        {"path with blanks", {package}},
        {"path in quotes", {'"' + package + '"'}},
        {"path split at its blanks", package.split(' ')},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.form);
        const qsizetype before = sandbox.openedPages().size();
        const RunnerSandbox::Result result = sandbox.run(runner, form.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_FALSE(result.errors.contains(kInstalledMessage));
        ASSERT_EQ(sandbox.openedPages().size(), before + 1);
        EXPECT_EQ(filesUnder(folderOf(lastOpenedPage())), QStringList({"$QLO$_Index.htm"}));
    }
}

TEST_F(RunQlo, NamesAreMatchedWithoutRegardToCase) {
    const Voice voice = makeVoice(sandbox.path("files"));
    // Members that differ only in case: the page is found despite its mixed-case name. The later
    // NOTE.TXT's content lands under the first spelling. The packaged Voice.WAV is replaced by the
    // recording restored from Voice.QLA.
    const QString package = sandbox.zipPackage("case.qlo", {{"$qlo$_INDEX.htm", kStartPage},
                                                            {"Voice.QLA", voice.compressed},
                                                            {"Voice.WAV", "an older recording"},
                                                            {"note.txt", "first"},
                                                            {"NOTE.TXT", "second"}});
    const RunnerSandbox::Result result = sandbox.run(sandbox.runnerCopy("RunQlo"), {package});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString page = lastOpenedPage();
    EXPECT_TRUE(page.endsWith("/$qlo$_INDEX.htm")) << page.toStdString();
    const QString folder = folderOf(page);
    EXPECT_EQ(filesUnder(folder),
              QStringList({"$qlo$_INDEX.htm", "Voice.QLA", "Voice.WAV", "note.txt"}));
    EXPECT_EQ(readAll(folder + "/note.txt"), "second");
    EXPECT_EQ(readAll(folder + "/Voice.WAV"), voice.restored);
}

TEST_F(RunQlo, PlainFilesFromOtherArchiversAreAccepted) {
    // One member's mode has permission bits only, and the other's mode also carries the
    // regular-file type bits. Both must be extracted.
    const QString package = sandbox.writeFile(
        "files/other.qlo", zip_bytes::archive({{"$QLO$_Index.htm", kStartPage},
                                               {"permissions-only.txt", "a", 0600},
                                               {"typed.txt", "b", 0100644}}));
    const RunnerSandbox::Result result = sandbox.run(sandbox.runnerCopy("RunQlo"), {package});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(filesUnder(folderOf(lastOpenedPage())),
              QStringList({"$QLO$_Index.htm", "permissions-only.txt", "typed.txt"}));
}

TEST_F(RunQlo, BrowserProblemsAreReportedWithTheirCode) {
    const QString runner = sandbox.runnerCopy("RunQlo");
    // A package without a start page exits 1 with advice, and no browser is started.
    const QString noPage = sandbox.zipPackage("old.qlo", {{"$QLO$_Mail.ini", "[Mail]\n"}});
    RunnerSandbox::Result result = sandbox.run(runner, {noPage});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains(
        "$QLO$_Index.htm\": it may have been made by an old version of Quillo.\n\n"
        "Ask the sender to send it again from a current version of Quillo."))
        << result.errors.toStdString();
    EXPECT_TRUE(sandbox.openedPages().isEmpty());

    // The browser is made to exit with status 4. The page is still requested once, and the runner
    // exits 1 with a message.
    sandbox.setBrowserStatus(4);
    result = sandbox.run(runner, {startPagePackage("mail.qlo")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains(
        "$QLO$_Index.htm\".\n\nCheck that a Web browser is installed and chosen as the "
        "default one, then open the mail again."))
        << result.errors.toStdString();
    // The code is for whoever reads the log.
    EXPECT_TRUE(result.errors.contains("(code 4)")) << result.errors.toStdString();
    EXPECT_EQ(sandbox.openedPages().size(), 1);
}

TEST_F(RunQlo, MessagesAlsoGoToADesktopBoxWhenThereIsADisplay) {
    sandbox.addRecordingTool("zenity");
    const QString runner = sandbox.runnerCopy("RunQlo");
    const QString missing = sandbox.path("files/missing.qlo");
    // With no display set, the error goes only to the error output and no box is shown.
    EXPECT_EQ(sandbox.run(runner, {missing}).exitCode, 1);
    EXPECT_TRUE(sandbox.calls("zenity").isEmpty());

    sandbox.setDisplay(":7");
    const RunnerSandbox::Result result = sandbox.run(runner, {missing});
    EXPECT_EQ(result.exitCode, 1);
    // The recorded arguments of the error box: type, plain text, title with the runner version,
    // then the message, which starts with the package path.
    const QString box = "--error --no-markup --title Quillo Mail Runner Version " QUILLO_VERSION
                        " --text The mail \"" +
                        missing;
    // The box text runs over several lines of the record.
    const QString shown = sandbox.calls("zenity").join('\n');
    EXPECT_TRUE(shown.startsWith(box)) << shown.toStdString();
    // The box says what to do, not a code, in lines a box can show.
    EXPECT_FALSE(shown.contains("Error Code")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Save the attachment again")) << shown.toStdString();
    // Its record runs until the next box, the question about ".qlo" files.
    const QString errorBox = shown.left(shown.indexOf("\n--question"));
    for (const QString &line : errorBox.split('\n').mid(1))
        EXPECT_LE(line.size(), 65) << line.toStdString();
    EXPECT_TRUE(result.errors.contains("The mail \"" + missing +
                                       "\" could not be unpacked: it is damaged or is no "
                                       "Quillo mail.\n\nSave the attachment again"));
}

// A runner started without a mail opens no page. It copies itself to the install place and writes
// the association under both registry roots and the desktop's MIME files.
TEST_F(RunQlo, BareRunnerInstallsItselfAndRegistersTheAssociation) {
    const QString runner = sandbox.runnerCopy("RunQlo");
    answerQuestions(true);
    RunnerSandbox::Result result = sandbox.run(runner);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains("Quillo Mail Runner Version " QUILLO_VERSION " " +
                                       kInstalledMessage))
        << result.errors.toStdString();
    EXPECT_TRUE(sandbox.openedPages().isEmpty());

    const QString installed = sandbox.installedRunner();
    EXPECT_EQ(readAll(installed), readAll(runner));
    EXPECT_TRUE(QFileInfo(installed).isExecutable());
    // The registered open command is the quoted installed path followed by the quoted file
    // placeholder.
    const QString command = '"' + installed + "\" \"%1\"";
    const platform::RegistryStore registry(sandbox.registryFile());
    for (const QString root : {"HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE"}) {
        SCOPED_TRACE(root.toStdString());
        // The same keys are checked under both roots; under HKEY_LOCAL_MACHINE they sit below
        // SOFTWARE\Classes.
        const QString prefix = root == "HKEY_CLASSES_ROOT" ? "" : "SOFTWARE\\Classes\\";
        EXPECT_EQ(registry.read(root, prefix + ".qlo", ""), "Quillo");
        EXPECT_EQ(registry.read(root, prefix + ".qlo", "Content Type"), "e-mail/Quillo");
        EXPECT_EQ(registry.read(root, prefix + "Quillo", ""), "Quillo");
        EXPECT_EQ(registry.read(root, prefix + "Quillo\\shell\\open\\command", ""), command);
        EXPECT_EQ(registry.read(root, prefix + "Quillo\\DefaultIcon", ""), installed + ",0");
        EXPECT_EQ(registry.read(root, prefix + "MIME\\Database\\Content Type\\e-mail/Quillo",
                                "Extension"),
                  ".qlo");
    }

    const QString entry = sandbox.dataFolder() + "/applications/quillo-runqlo.desktop";
    EXPECT_TRUE(readAll(entry).contains("\nExec=\"" + installed.toUtf8() + "\" %f\n"));
    EXPECT_TRUE(readAll(entry).contains("\nMimeType=application/x-quillo-mail;\n"));
    EXPECT_TRUE(readAll(sandbox.dataFolder() + "/mime/packages/quillo-mail.xml")
                    .contains("<glob pattern=\"*.qlo\"/>"));
    EXPECT_EQ(sandbox.calls("xdg-mime"),
              QStringList({"default quillo-runqlo.desktop application/x-quillo-mail"}));
    // globs2 exists only where the MIME database tool can run, so it is checked only then.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(readAll(sandbox.dataFolder() + "/mime/globs2")
                        .contains("application/x-quillo-mail:*.qlo"));
    }

    // In order now: the same message, no question, and the store is not written again.
    const ino_t store = inodeOf(sandbox.registryFile());
    const qsizetype questions = sandbox.calls("zenity").filter("--question").size();
    result = sandbox.run(runner);
    EXPECT_EQ(sandbox.calls("zenity").filter("--question").size(), questions);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(kInstalledMessage));
    EXPECT_EQ(inodeOf(sandbox.registryFile()), store);
    EXPECT_EQ(sandbox.calls("xdg-mime").size(), 1);
}

TEST_F(RunQlo, InstalledRunnerIsReplacedOnlyByANewerOne) {
    const QString runner = sandbox.runnerCopy("RunQlo");
    answerQuestions(true);
    // Makes a copy of the built runner whose version section holds the given text, terminated by
    // NUL.
    const auto withVersion = [&](const char *version) {
        const QString file = sandbox.path(QStringLiteral("files/RunQlo-") + version);
        const QString text = sandbox.writeFile("files/version", QByteArray(version) + '\0');
        QFile::remove(file);
        QProcess::execute("objcopy",
                          {"--update-section", ".quillo.version=" + text, builtRunner(), file});
        return file;
    };
    // A stripped build keeps its version but differs in bytes, so the test can tell whether it was
    // left alone.
    const auto stripped = [&] {
        const QString file = sandbox.path("files/RunQlo-stripped");
        QFile::remove(file);
        QProcess::execute("strip", {"-o", file, builtRunner()});
        return file;
    };
    const struct {
        const char *installed;
        QString program;
        bool replaced;
    } cases[] = {
        {"a newer runner", withVersion("2999.9"), false},
        {"a stripped runner of the same version", stripped(), false},
        {"an older runner", withVersion("1999.1"), true},
        {"a program without a version", "/bin/true", true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.installed);
        // The first run installs the runner. The installed file is then swapped for the case's
        // program.
        ASSERT_EQ(sandbox.run(runner).exitCode, 0);
        QFile::remove(sandbox.installedRunner());
        ASSERT_TRUE(QFile::copy(test.program, sandbox.installedRunner()));
        const QByteArray before = readAll(sandbox.installedRunner());

        // The "?" argument prints the help text; while doing so, the runner also checks, and may
        // replace, the installed copy.
        const RunnerSandbox::Result result = sandbox.run(runner, {"?"});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.contains("Shows a Quillo e-mail in your Web browser."));
        EXPECT_TRUE(result.errors.contains("Runner version " QUILLO_VERSION "."));
        EXPECT_FALSE(result.errors.contains(kInstalledMessage));
        EXPECT_EQ(readAll(sandbox.installedRunner()), test.replaced ? readAll(runner) : before);
    }
}

TEST_F(RunQlo, AssociationWithTheAuthoringProgramIsLeftAlone) {
    // The authoring program is registered as the opener. After the run, the store's bytes must be
    // unchanged and no runner copy installed.
    const QString quillo = sandbox.writeFile("opt/bin/quillo", "#!/bin/sh\n");
    {
        platform::RegistryStore registry(sandbox.registryFile());
        ASSERT_TRUE(registry.write("HKEY_CLASSES_ROOT", "Quillo\\shell\\open\\command", "",
                                   '"' + quillo + "\" \"%1\""));
    }
    const QByteArray before = readAll(sandbox.registryFile());
    const RunnerSandbox::Result result = sandbox.run(sandbox.runnerCopy("RunQlo"));
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(kInstalledMessage));
    EXPECT_EQ(readAll(sandbox.registryFile()), before);
    EXPECT_FALSE(QFileInfo::exists(sandbox.installedRunner()));
}

// Entries aged 30 hours go only when they are working folders. A folder aged 20 hours stays, as
// does a plain file. A link stays too, and its target's content is left as it was.
TEST_F(RunQlo, WorkingFoldersFromEarlierDaysAreRemovedAtTheNextStart) {
    const QString base = sandbox.baseFolder();
    const QString outside = sandbox.writeFile("outside/keep.txt", "keep");
    QDir().mkpath(base);
    sandbox.writeFile("tmp/Quillo/M1111/$QLO$_Index.htm", kStartPage);
    sandbox.writeFile("tmp/Quillo/M2222/$QLO$_Index.htm", kStartPage);
    sandbox.writeFile("tmp/Quillo/note.txt", "a file of the base folder");
    // M3333 is a link to a folder outside the base folder.
    ASSERT_TRUE(QFile::link(folderOf(outside), base + "/M3333"));
    age(base + "/M1111", 30);
    age(base + "/M2222", 20);
    age(base + "/note.txt", 30);
    age(base + "/M3333", 30);

    const RunnerSandbox::Result result =
        sandbox.run(sandbox.runnerCopy("RunQlo"), {startPagePackage("mail.qlo")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString shown = QFileInfo(folderOf(lastOpenedPage())).fileName();

    QStringList left = QDir(base).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.removeOne(shown);
    EXPECT_EQ(left, QStringList({"M2222", "M3333", "note.txt"}));
    EXPECT_EQ(readAll(outside), "keep");
}

// The folder names the runner draws first when it starts in one of the next seconds: the C
// library's generator seeded with the time, numbers from 1000 to 32767.
static QStringList firstDraws(int seconds, int perSecond) {
    QStringList names;
    for (time_t second = time(nullptr); second <= time(nullptr) + seconds; ++second) {
        srand(unsigned(second));
        for (int drawn = 0; drawn < perSecond;) {
            const int number = rand() % 32768;
            if (number >= 1000) {
                names << "M" + QString::number(number);
                ++drawn;
            }
        }
    }
    return names;
}

TEST_F(RunQlo, ExistingWorkingFolderNamesAreNeverReused) {
    const QString base = sandbox.baseFolder();
    QDir().mkpath(base);
    const QString runner = sandbox.runnerCopy("RunQlo");
    const QString package = startPagePackage("mail.qlo");
    const QString linked = sandbox.path("linked");
    QDir().mkpath(linked);
    // Names the run would draw first are taken by a folder, a file or a link.
    const QStringList taken = firstDraws(5, 3);
    for (int i = 0; i < taken.size(); ++i) {
        const QString name = "tmp/Quillo/" + taken[i];
        // The index modulo 3 takes turns between a folder, a file and a link, so each kind of
        // taken name is covered.
        if (i % 3 == 0)
            sandbox.writeFile(name + "/mine.txt", "mine");
        else if (i % 3 == 1)
            sandbox.writeFile(name, "taken");
        else
            QFile::link(linked, sandbox.path(name));
    }

    const RunnerSandbox::Result result = sandbox.run(runner, {package});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString used = QFileInfo(folderOf(lastOpenedPage())).fileName();
    EXPECT_FALSE(taken.contains(used)) << used.toStdString();
    // Nothing may be written through a link whose name was taken.
    EXPECT_EQ(filesUnder(sandbox.path("linked")), QStringList());
    for (int i = 0; i < taken.size(); ++i) {
        const QString name = base + "/" + taken[i];
        if (i % 3 == 0)
            EXPECT_EQ(filesUnder(name), QStringList({"mine.txt"}));
        else if (i % 3 == 1)
            EXPECT_EQ(readAll(name), "taken");
        else
            EXPECT_TRUE(QFileInfo(name).isSymLink());
    }
}

TEST_F(RunQlo, PlantedBaseFolderIsNotUsed) {
    const QString elsewhere = sandbox.path("elsewhere");
    QDir().mkpath(elsewhere);
    // The base folder's path is taken by a link to another folder. The runner must fall back to
    // the same path suffixed with "-" and the user id.
    ASSERT_TRUE(QFile::link(elsewhere, sandbox.baseFolder()));
    const RunnerSandbox::Result result =
        sandbox.run(sandbox.runnerCopy("RunQlo"), {startPagePackage("mail.qlo")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString page = sandbox.openedPages().value(0);
    EXPECT_TRUE(page.startsWith(sandbox.baseFolder() + "-" + QString::number(::getuid()) + "/M"))
        << page.toStdString();
    EXPECT_TRUE(filesUnder(elsewhere).isEmpty());
}

TEST_F(RunQlo, UnsafeOrDamagedPackagesAreRefused) {
    const QString outside = sandbox.path("outside");
    QDir().mkpath(outside);
    const zip_bytes::Member page{"$QLO$_Index.htm", kStartPage};
    // Builds an archive holding the start page plus one case-specific member.
    const auto handMade = [&](const char *name, const zip_bytes::Member &member) {
        return sandbox.writeFile(QStringLiteral("files/") + name,
                                 zip_bytes::archive({page, member}));
    };
    // zip -y stores the link itself rather than the file it points to. The link's relative target
    // climbs out of the extraction folder.
    const auto linkPackage = [&] {
        QDir().mkpath(sandbox.path("files/link"));
        QFile::link("../../../outside", sandbox.path("files/link/evil"));
        QFile::remove(sandbox.path("files/link.qlo"));
        QProcess process;
        process.setWorkingDirectory(sandbox.path("files/link"));
        process.start("zip", {"-q", "-y", sandbox.path("files/link.qlo"), "evil"});
        process.waitForFinished();
        return sandbox.path("files/link.qlo");
    };
    const struct {
        const char *kind;
        QString package;
        int code;
        bool nothingWritten;
    } cases[] = {
        {"a member that climbs out", handMade("up.qlo", {"../escaped.htm", "x"}), 4, true},
        {"a member that climbs out later", handMade("deep.qlo", {"a/../../escaped.htm", "x"}), 4,
         true},
        {"an absolute member",
         handMade("absolute.qlo", {(outside + "/absolute.htm").toUtf8(), "x"}), 4, true},
        {"a link made by zip", linkPackage(), 4, true},
        {"a device", handMade("device.qlo", {"null", "", 020666}), 4, true},
        {"a member in a subfolder", handMade("sub.qlo", {"sub/page.htm", "x"}), 3, true},
        {"not an archive", sandbox.writeFile("files/text.qlo", "just some text"), 2, true},
        {"a wrong checksum", handMade("crc.qlo", {"pic.gif", "GIF89a", 0, true}), 6, false},
        {"a missing package", sandbox.path("files/missing.qlo"), 1, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.kind);
        const QStringList before =
            QDir(sandbox.baseFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const RunnerSandbox::Result result =
            sandbox.run(sandbox.runnerCopy("RunQlo"), {test.package});
        EXPECT_EQ(result.exitCode, 1);
        const QString expected =
            QString("The mail \"%1\" could not be unpacked: it is damaged or is no Quillo "
                    "mail.\n\nSave the attachment again and open it once more.")
                .arg(test.package);
        EXPECT_TRUE(result.errors.contains(QString("(code %1)").arg(test.code)))
            << result.errors.toStdString();
        EXPECT_TRUE(result.errors.contains(expected)) << result.errors.toStdString();
        EXPECT_TRUE(sandbox.openedPages().isEmpty());
        EXPECT_TRUE(filesUnder(outside).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(sandbox.path("tmp/escaped.htm")));
        // Each run makes exactly one new working folder, even when the package is then refused.
        QStringList after = QDir(sandbox.baseFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : before)
            after.removeOne(folder);
        ASSERT_EQ(after.size(), 1);
        const QStringList written = filesUnder(sandbox.baseFolder() + "/" + after[0]);
        EXPECT_EQ(written, test.nothingWritten ? QStringList() : QStringList({"$QLO$_Index.htm"}));
    }
}

// The runner takes ".qlo" files only when the user says Yes; No, or nobody to ask, leaves
// the desktop's choice as it is.
TEST_F(RunQlo, AssociationIsMadeOnlyWhenTheUserAgrees) {
    const struct {
        const char *label;
        bool display;
        bool yes;
    } cases[] = {{"no display and no terminal", false, true},
                 {"the user says No", true, false},
                 {"the user says Yes", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunnerSandbox box;
        // Without a display there is no question box, so the runner has nobody to ask.
        if (c.display) answerQuestions(box, c.yes);
        const RunnerSandbox::Result result = box.run(box.runnerCopy("RunQlo"));
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        const bool taken = c.display && c.yes;
        EXPECT_EQ(QFileInfo::exists(box.installedRunner()), taken);
        EXPECT_EQ(result.errors.contains(kInstalledMessage), taken);
        EXPECT_EQ(box.calls("xdg-mime").size(), taken ? 1 : 0);
        EXPECT_EQ(box.calls("zenity").filter("--question").size(), c.display ? 1 : 0);
        // Whenever the association is not taken, the runner says that the current program for
        // ".qlo" files is kept.
        if (!taken) EXPECT_TRUE(result.errors.contains("keep the program that opens them now"));
    }
}

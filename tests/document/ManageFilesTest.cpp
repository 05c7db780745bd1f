/*
 * Tests ManageFiles, which acts on one chosen file in a mail folder: enabling commands, saving as
 * web pages, copying, copying all, deleting and saving with a runner. The fixture builds an Inbox
 * holding a six-member package and a text file, plus a scratch folder to act as the outside
 * destination. RecordingDialogs supplies the file answers and RecordingMessageBox supplies queued
 * button answers and records each box. KeyCatalogue makes box texts show their keys and values,
 * and the starter records launches instead of running them. PlainUser makes read-only folders
 * block a test run as root.
 */
#include "document/ManageFiles.h"
#include "DocumentTestSupport.h"
#include "html/cls_HTMLAttachFile.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <memory>
#include <QDir>
#include <QDirIterator>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace document_test;
using platform::MsgIcon;

namespace {

// Catalogue texts that show their key and values, so a test can read what a box said.
class KeyCatalogue final : public platform::IMessageCatalogue {
public:
    // The constructor installs this catalogue and keeps the one it replaced, and the destructor
    // puts that one back.
    KeyCatalogue() : m_previous(platform::setCatalogue(this)) {}
    ~KeyCatalogue() override { platform::setCatalogue(m_previous); }
    QString loadStringEx(const QString &key, const QStringList &values) const override {
        // The key msg_CopySuccessful with the single value "/x" gives "msg_CopySuccessful(/x)",
        // and several values are joined by '|'.
        return values.isEmpty() ? key : key + '(' + values.join('|') + ')';
    }

private:
    const platform::IMessageCatalogue *m_previous;
};

// Root writes into any folder, so a read-only folder stops only a plain user. Run as root,
// the test does its file work as one: its folders go to "nobody" and the file-system
// identity (with the rights root has over files) follows until the end.
class PlainUser {
public:
    // Run as another user, it does nothing. Run as root, it gives each folder and everything below
    // it to nobody, then switches the file-system identity.
    explicit PlainUser(const QStringList &folders) {
        if (geteuid() != 0) return;
        for (const QString &folder : folders) {
            giveAway(folder);
            // lchown changes the owner of links themselves, not of what they point to.
            QDirIterator below(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
            while (below.hasNext())
                giveAway(below.next());
        }
        // setfsuid changes only the identity used for file access checks, and the effective user
        // id stays 0.
        setfsuid(kNobody);
        setfsgid(kNobody);
        m_active = true;
    }
    ~PlainUser() {
        if (!m_active) return;
        setfsuid(0);
        setfsgid(0);
    }

private:
    static constexpr uid_t kNobody = 65534;
    static void giveAway(const QString &path) {
        EXPECT_EQ(lchown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }
    bool m_active = false;
};

// The package holds two description files and "$QLO$_Ext.dat", which a web-page save leaves out,
// along with the pages and a picture whose name contains a blank.
const QStringList kPackageMembers = {"$QLO$_Mail.ini",  "$QLO$_PGa1.INI", "$QLO$_Ext.dat",
                                     "$QLO$_Index.htm", "$QLO$_ie1.htm",  "my cake.gif"};

class ManageFilesTest : public ::testing::Test {
protected:
    // PlainUser is built last, so the files just made by root are handed to nobody along with
    // their folders.
    ManageFilesTest() {
        QDir().mkpath(inbox());
        QList<Member> members;
        for (const QString &name : kPackageMembers)
            members.append({name.toUtf8(), "bytes of " + name.toUtf8()});
        makeArchive(inbox() + "Letter.qlo", members);
        writeFile(inbox() + "note.txt", "not a mail");
        plainUser = std::make_unique<PlainUser>(QStringList{home.path(), scratch.path()});
    }
    ~ManageFilesTest() override {
        // The root identity comes back first, so the permissions can be restored and the folders
        // removed whoever created them.
        plainUser.reset();
        // A read-only folder of a test must not stop the clean-up.
        for (const QString &folder : readOnly)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString inbox() const { return home.path() + "User/Mail/Inbox/"; }
    QString outside(const QString &relative = {}) const { return scratch.path() + "/" + relative; }
    void makeReadOnly(const QString &folder) {
        QDir().mkpath(folder);
        // Owner read and execute without write: the folder can be listed and entered, but no entry
        // can be added or removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        readOnly.append(folder);
    }
    ManageFiles letter(ManageFiles::RunnerMaker runner = {}) {
        ManageFiles files(inbox(), "Letter.qlo", std::move(runner));
        // Each launch is recorded as "program <path>" or "open <path>" instead of being run.
        files.setStarter([this](const QString &file, bool isProgram) {
            started.append((isProgram ? "program " : "open ") + file);
        });
        return files;
    }

    testing_support::TempHome home;
    QTemporaryDir scratch;
    KeyCatalogue catalogue;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    QStringList readOnly;
    QStringList started;
    std::unique_ptr<PlainUser> plainUser;
};

// Each row gives a folder and a file name together with the commands expected to be on. A mail
// name in other letters still enables everything, and a plain file enables only the folder-wide
// commands. A template only copies, and an empty outside folder enables nothing. fullCurrentFile
// is non-empty exactly when copy is on.
TEST_F(ManageFilesTest, EnablingFollowsTheFileAndTheFolder) {
    QDir().mkpath(home.path() + "User/Mail/Template");
    makeArchive(home.path() + "User/Mail/Template/Party.qlo", {{"$QLO$_Mail.ini", "x"}});
    QDir().mkpath(outside("empty"));
    const struct {
        QString folder, file;
        bool runner, webPage, copy, remove, copyAll, deleteAll;
    } cases[] = {
        {inbox(), "Letter.qlo", true, true, true, true, true, true},
        {inbox(), "LETTER.QLO", true, true, true, true, true, true},
        // Not a mail: only the folder-wide work.
        {inbox(), "note.txt", false, false, false, false, true, true},
        {inbox(), "", false, false, false, false, true, true},
        // Templates are only copied.
        {home.path() + "User/Mail/Template", "Party.qlo", false, false, true, false, true, false},
        {outside("empty"), "", false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.folder + c.file).toStdString());
        const ManageFiles files(c.folder, c.file, {});
        const ManageFiles::Enabling on = files.enabling();
        EXPECT_EQ(on.runner, c.runner);
        EXPECT_EQ(on.webPage, c.webPage);
        EXPECT_EQ(on.copy, c.copy);
        EXPECT_EQ(on.remove, c.remove);
        EXPECT_EQ(on.copyAll, c.copyAll);
        EXPECT_EQ(on.deleteAll, c.deleteAll);
        EXPECT_EQ(files.fullCurrentFile().isEmpty(), !c.copy);
    }
}

// The answered name's folder, "site", receives only the pages and the picture. The dialog starts
// at the catalogue text for all files under User/Private. The Yes answer to the test prompt opens
// the start page through the starter.
TEST_F(ManageFilesTest, WebPagesAreThePackageWithoutDescriptionsAndOfferTheStartPage) {
    ManageFiles files = letter();
    dialogs.answerFile(outside("site/All Files"));
    boxes.answer(platform::MsgYes); // test it now
    ASSERT_EQ(files.saveAsWebPages(), 0);

    EXPECT_EQ(tree(outside("site")),
              QStringList({"$QLO$_Index.htm", "$QLO$_ie1.htm", "my cake.gif"}));
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "msg_ChooseAFileLocation");
    EXPECT_EQ(dialogs.fileRequests()[0].startPath,
              platform::appFolder() + "User/Private/msg_AllFiles");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "msg_SaveSuccessful(" + inbox() + "Letter.qlo)  msg_TestNow");
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(started, QStringList({"open " + outside("site/") + "$QLO$_Index.htm"}));
}

// The current folder, spelt in other letters, is refused and nothing is written. A folder that
// already holds files asks first, with button 2 as the default. No leaves the folder alone, and
// Yes adds the pages beside keep.txt. The second No declines the test.
TEST_F(ManageFilesTest, WebPagesRefuseTheirOwnFolderAndAskAboutAFolderWithFiles) {
    ManageFiles files = letter();
    // The current folder, spelt in another letter case.
    dialogs.answerFile(home.path() + "User/Mail/INBOX/x");
    EXPECT_EQ(files.saveAsWebPages(), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_CannotCopyToSameLocation"}));
    EXPECT_EQ(tree(inbox()), QStringList({"Letter.qlo", "note.txt"}));

    writeFile(outside("busy/keep.txt"), "mine");
    boxes.clear();
    dialogs.answerFile(outside("busy/x"));
    boxes.answer(platform::MsgNo);
    EXPECT_EQ(files.saveAsWebPages(), -1);
    ASSERT_EQ(boxes.keys(), QStringList({"msg_LocationWithFiles"}));
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    EXPECT_EQ(boxes.shown()[0].text,
              "msg_LocationWithFiles(" + outside("busy/") + "|" + inbox() + ")");
    EXPECT_EQ(tree(outside("busy")), QStringList({"keep.txt"}));

    boxes.clear();
    dialogs.answerFile(outside("busy/x"));
    boxes.answer(platform::MsgYes);
    boxes.answer(platform::MsgNo); // no test
    EXPECT_EQ(files.saveAsWebPages(), 0);
    EXPECT_EQ(tree(outside("busy")),
              QStringList({"$QLO$_Index.htm", "$QLO$_ie1.htm", "keep.txt", "my cake.gif"}));
    EXPECT_TRUE(started.isEmpty());

    // A cancelled dialog stops without a word.
    boxes.clear();
    EXPECT_EQ(files.saveAsWebPages(), -1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A read-only folder makes the unpacking fail, and the folder stays empty.
TEST_F(ManageFilesTest, WebPagesIntoAReadOnlyFolderLeaveItAsItWas) {
    makeReadOnly(outside("locked"));
    ManageFiles files = letter();
    dialogs.answerFile(outside("locked/x"));
    EXPECT_EQ(files.saveAsWebPages(), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_FailedToUnzip"}));
    EXPECT_TRUE(tree(outside("locked")).isEmpty());
}

// Naming the same file in other letters is refused. Overwriting asks first, with button 2 as the
// default. No keeps the older file, and Yes copies the package bytes. A name typed without ".qlo"
// gets it added.
TEST_F(ManageFilesTest, CopyRefusesItselfAsksBeforeReplacingAndAddsTheExtension) {
    ManageFiles files = letter();
    dialogs.answerFile(inbox() + "LETTER.qlo");
    EXPECT_EQ(files.copyCurrentFile(), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_CannotCopyToSameFile"}));
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "msg_ChooseAFileName");
    EXPECT_EQ(dialogs.fileRequests()[0].startPath,
              platform::appFolder() + "User/Private/Letter.qlo");

    writeFile(outside("old.qlo"), "older mail");
    boxes.clear();
    dialogs.answerFile(outside("old.qlo"));
    boxes.answer(platform::MsgNo);
    EXPECT_EQ(files.copyCurrentFile(), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToOverwriteFile"}));
    EXPECT_EQ(boxes.shown()[0].defaultButton, 2);
    EXPECT_EQ(readFile(outside("old.qlo")), "older mail");

    boxes.clear();
    dialogs.answerFile(outside("old.qlo"));
    boxes.answer(platform::MsgYes);
    EXPECT_EQ(files.copyCurrentFile(), 0);
    EXPECT_EQ(readFile(outside("old.qlo")), readFile(inbox() + "Letter.qlo"));
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToOverwriteFile", "msg_CopySuccessful"}));

    // A name typed without the extension gets it.
    boxes.clear();
    dialogs.answerFile(outside("Copy"));
    EXPECT_EQ(files.copyCurrentFile(), 0);
    EXPECT_EQ(readFile(outside("Copy.qlo")), readFile(inbox() + "Letter.qlo"));
    EXPECT_EQ(boxes.shown().last().text, "msg_CopySuccessful(" + outside("Copy.qlo") + ")");
}

// A copy refused by a read-only folder leaves nothing there. copyAll then takes its folder from
// the answered path "all/x" and copies both Inbox files.
TEST_F(ManageFilesTest, CopyIntoAReadOnlyFolderFailsWithoutSuccess) {
    makeReadOnly(outside("locked"));
    ManageFiles files = letter();
    dialogs.answerFile(outside("locked/Letter.qlo"));
    EXPECT_EQ(files.copyCurrentFile(), -1);
    EXPECT_EQ(boxes.keys(), QStringList({"msg_FileFailedToCopy"}));
    EXPECT_TRUE(tree(outside("locked")).isEmpty());

    QDir().mkpath(outside("all"));
    dialogs.answerFile(outside("all/x"));
    boxes.clear();
    EXPECT_EQ(files.copyAllFiles(), 0);
    EXPECT_EQ(tree(outside("all")), QStringList({"Letter.qlo", "note.txt"}));
    EXPECT_EQ(boxes.keys(), QStringList({"msg_CopyAllSuccessful"}));
}

// No keeps the file and the current name. Yes deletes it and clears the current name, so remove is
// off while deleteAll stays on for note.txt.
TEST_F(ManageFilesTest, DeleteAsksFirstAndThenForgetsTheFile) {
    ManageFiles files = letter();
    boxes.answer(platform::MsgNo);
    EXPECT_EQ(files.deleteCurrentFile(), -1);
    EXPECT_TRUE(QFileInfo::exists(inbox() + "Letter.qlo"));
    EXPECT_EQ(files.currentFile(), "Letter.qlo");

    boxes.clear();
    boxes.answer(platform::MsgYes);
    EXPECT_EQ(files.deleteCurrentFile(), 0);
    EXPECT_EQ(tree(inbox()), QStringList({"note.txt"}));
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToDeleteFile", "msg_DeleteSuccessful"}));
    EXPECT_EQ(boxes.shown()[1].text, "msg_DeleteSuccessful(" + inbox() + "Letter.qlo)");
    EXPECT_TRUE(files.currentFile().isEmpty());
    EXPECT_FALSE(files.enabling().remove);
    EXPECT_TRUE(files.enabling().deleteAll);
}

// The Inbox becomes read-only after letter() is built. The delete then fails, the file and the
// current name stay, and no success box is shown.
TEST_F(ManageFilesTest, DeleteInAReadOnlyFolderKeepsTheFile) {
    ManageFiles files = letter();
    makeReadOnly(inbox());
    boxes.answer(platform::MsgYes);
    EXPECT_EQ(files.deleteCurrentFile(), -1);
    EXPECT_TRUE(QFileInfo::exists(inbox() + "Letter.qlo"));
    EXPECT_EQ(files.currentFile(), "Letter.qlo");
    EXPECT_FALSE(boxes.keys().contains("msg_DeleteSuccessful"));
}

class RunnerTest : public ManageFilesTest {
protected:
    RunnerTest() { writeFile(outside("runner"), "#!/bin/sh\necho runner\n"); }
    // The maker pairs the runner extension with a call to of_AddRunner. That call gets the target
    // by reference, and the expected results show it changing "gift.exe" to "gift.run".
    ManageFiles::RunnerMaker maker() const {
        const QString runner = outside("runner");
        return {cls_HTMLAttachFile::RunnerExtension,
                [runner](const QString &package, QString &target) {
                    return cls_HTMLAttachFile().of_AddRunner(runner, package, target);
                }};
    }
};

// The made file starts with the script and holds the package bytes. No file is made under the
// typed ".exe" name, and the result is started as a program.
TEST_F(RunnerTest, TheRunnerFileCarriesThePackageAndIsOfferedForATest) {
    ManageFiles files = letter(maker());
    dialogs.answerFile(outside("gift.exe"));
    boxes.answer(platform::MsgYes);
    ASSERT_EQ(files.saveWithRunner(), 0);

    const QByteArray made = readFile(outside("gift.run"));
    const QByteArray package = readFile(inbox() + "Letter.qlo");
    EXPECT_TRUE(made.startsWith("#!/bin/sh\necho runner\n"));
    EXPECT_TRUE(made.contains(package));
    EXPECT_FALSE(QFileInfo::exists(outside("gift.exe")));
    EXPECT_EQ(dialogs.fileRequests()[0].startPath,
              platform::appFolder() + "User/Private/Letter.run");
    EXPECT_EQ(started, QStringList({"program " + outside("gift.run")}));
}

// The box text gives the target path with the runner extension, then '|' and the system's reason.
// The "ermission" check matches either case of its first letter. Nothing is left behind and
// nothing is started.
TEST_F(RunnerTest, AFailedRunnerIsReportedAndLeavesNothing) {
    makeReadOnly(outside("locked"));
    ManageFiles files = letter(maker());
    dialogs.answerFile(outside("locked/gift"));
    EXPECT_EQ(files.saveWithRunner(), -1);
    ASSERT_EQ(boxes.keys(), QStringList({"msg_FailedToCreateFile"}));
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("msg_FailedToCreateFile(" +
                                                 outside("locked/gift.run") + "|"));
    EXPECT_TRUE(boxes.shown()[0].text.contains("ermission")) << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(tree(outside("locked")).isEmpty());
    EXPECT_TRUE(started.isEmpty());
}

} // namespace

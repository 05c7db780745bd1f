#include "MailFiles.h"
#include "MailFixture.h"

#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/OwnMailRecord.h"
#include "document/MailDescription.h"
#include "platform/DesktopServices.h"
#include "platform/Services.h"
#include "util/ProgramValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <signal.h>

namespace {

const QString Page1 = QStringLiteral("$QLO$_PG1.INI");
const QString Page2 = QStringLiteral("$QLO$_PG2.INI");

QByteArray pictureControl(int index) {
    return QStringLiteral("[Control_%1]\nObjType=pic_ObjPicture\nObject=%2`~200`~600`~450\n"
                          "Picture=icon.png\nAction=-1`~0`~-1`~-1\n")
        .arg(index)
        .arg(100 + 700 * index)
        .toUtf8();
}

// The subject in a package's description.
QString packedSubject(const QString &package) {
    QTemporaryDir unpacked;
    if (cls_Unzip().of_Unzip(package, unpacked.path() + QLatin1Char('/')) != 0) return {};
    return MailDescription::read(unpacked.path() + QLatin1Char('/')).Subject;
}

struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
};

FileState stateOf(const QString &path) {
    return {readAll(path), QFileInfo(path).lastModified()};
}

class AutoSaveTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // Two pages: the first with two pictures and a voice, the second with one picture.
        writeAll(m_stage.path() + QStringLiteral("/$QLO$_Mail.ini"),
                 "[Mail]\nProduct=QLO\nVersion=1.04\nSubject=Hello\n"
                 "[Page]\nCount=2\nPage_0=$QLO$_PG1.INI\nPage_1=$QLO$_PG2.INI\n");
        writeAll(m_stage.path() + QLatin1Char('/') + Page1,
                 "[Page]\nProduct=QLO\nVersion=1.01\nText=One\nSound=snd1.wav\nCount=2\n" +
                     pictureControl(0) + pictureControl(1));
        writeAll(m_stage.path() + QLatin1Char('/') + Page2,
                 "[Page]\nProduct=QLO\nVersion=1.01\nText=Two\nCount=1\n" + pictureControl(0));
        writeWave(m_stage.path() + QStringLiteral("/snd1.wav"));
        writePng(m_stage.path() + QStringLiteral("/icon.png"));
        m_mailFile = home.path() + QStringLiteral("Mine.qlo");
        ASSERT_EQ(cls_Zip().of_Zip(m_stage.path() + QStringLiteral("/*.*"), m_mailFile, true), 0);
        // The user's own mail, saved here: it opens for editing, not in the player.
        ASSERT_TRUE(OwnMailRecord().remember(m_mailFile));
        m_voice = readAll(m_stage.path() + QStringLiteral("/snd1.wav"));
    }

    // The mail as the stage holds it, with the given subject.
    void expectStagedMail(const QString &subject) {
        ASSERT_EQ(pages->of_GetPageCount(), 2);
        EXPECT_EQ(page(0)->pictures().elements().size(), 2);
        EXPECT_EQ(page(1)->pictures().elements().size(), 1);
        EXPECT_EQ(readAll(page(0)->of_GetSoundFile()), m_voice);
        EXPECT_EQ(pages->of_MailGetParm().Subject, subject);
    }

    QStringList recoveryFiles() const {
        return QDir(temp.recoveryFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    ScopedTemp temp; // before the fixture's controller looks for its folders
    QTemporaryDir m_stage;
    QString m_mailFile;
    QByteArray m_voice;
};

// Every autosave writes the change to the recovery package and never to the user's file,
// bytes or date; a mail without unsaved changes is not written; closing without saving
// removes the package, and a left package the user discards is gone.
TEST_F(AutoSaveTest, AutosavesBesideTheUsersFileAndCloseRemovesThem) {
    ASSERT_EQ(pages->of_MailOpen(m_mailFile, {}), 0);
    const FileState before = stateOf(m_mailFile);
    cls_AutoSave &autoSave = pages->autoSave();
    EXPECT_FALSE(autoSave.saveNow()) << "nothing unsaved";

    for (const QString &subject : {QStringLiteral("First"), QStringLiteral("Second")}) {
        QThread::msleep(20); // a rewrite would show in the date
        pages->of_MailGetParm().Subject = subject;
        MarkMailChanged();
        ASSERT_TRUE(autoSave.saveNow());
        ASSERT_TRUE(autoSave.waitForWrite());
        EXPECT_EQ(packedSubject(autoSave.packagePath()), subject);
        EXPECT_TRUE(stateOf(m_mailFile) == before) << subject.toStdString();
        EXPECT_TRUE(IsMailChanged());
    }

    // A package whose owner is gone: its lock went with it.
    const QString left = temp.recoveryFolder() + QStringLiteral("1-0badf00d.qlo");
    ASSERT_TRUE(QFile::copy(autoSave.packagePath(), left));
    boxes.answer(platform::MsgNo); // not saved
    ASSERT_EQ(pages->of_MailClose(true, false), 0);
    EXPECT_FALSE(QFile::exists(autoSave.packagePath()));
    EXPECT_TRUE(stateOf(m_mailFile) == before);

    boxes.clear();
    boxes.answer(platform::MsgNo); // "Discard"
    EXPECT_EQ(pages->of_OfferRecovery(), 0);
    EXPECT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_RecoverMail")});
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(pages->of_HasMail());
}

// The real program, killed after autosaving an unsaved change, leaves its package; while
// it runs no other copy takes it; the next start offers it and "Later" keeps it; "Recover"
// opens the pages, objects and voice as at the autosave, under the user's file, changed.
TEST_F(AutoSaveTest, KilledProgramsMailIsRecovered) {
    const QString settings = home.path() + QStringLiteral("User/User.INI");
    home.write(QStringLiteral("User/User.INI"),
               readAll(settings) + "\n[AutoSave]\nIntervalSeconds=1\n");
    const FileState before = stateOf(m_mailFile);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUILLO_TEST_SUBJECT"), QStringLiteral("Changed"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLO_BINARY), {m_mailFile});
    ASSERT_TRUE(program.waitForStarted());

    QString package;
    for (int wait = 0; wait < 300 && package.isEmpty(); ++wait) {
        QThread::msleep(100);
        const QStringList found =
            QDir(temp.recoveryFolder()).entryList({QStringLiteral("*.qlo")}, QDir::Files);
        if (!found.isEmpty()) package = temp.recoveryFolder() + found.first();
    }
    ASSERT_FALSE(package.isEmpty()) << program.readAllStandardOutput().toStdString()
                                    << program.readAllStandardError().toStdString();
    EXPECT_EQ(packedSubject(package), QStringLiteral("Changed"));
    EXPECT_TRUE(pages->autoSave().takeLeftOver().empty()) << "its owner still runs";

    ::kill(pid_t(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_TRUE(stateOf(m_mailFile) == before);

    boxes.answer(platform::MsgCancel); // "Later"
    EXPECT_EQ(pages->of_OfferRecovery(), 0);
    EXPECT_TRUE(QFile::exists(package));

    boxes.clear();
    boxes.answer(platform::MsgYes); // "Recover"
    ASSERT_EQ(pages->of_OfferRecovery(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("Mine.qlo")));
    expectStagedMail(QStringLiteral("Changed"));
    EXPECT_EQ(pages->of_GetMailFileName(), m_mailFile);
    EXPECT_TRUE(IsMailChanged());
    // The recovered changes stay recoverable as this program's own package.
    EXPECT_FALSE(QFile::exists(package));
    EXPECT_TRUE(QFile::exists(pages->autoSave().packagePath()));

    // Saving puts them into the user's file and the package goes.
    ASSERT_EQ(pages->of_MailSave(false), 0);
    EXPECT_EQ(packedSubject(m_mailFile), QStringLiteral("Changed"));
    EXPECT_FALSE(QFile::exists(pages->autoSave().packagePath()));
}

// The interval comes from the user's settings; 0 turns autosave off, anything unreadable
// keeps the two minutes.
TEST_F(AutoSaveTest, IntervalFromSettings) {
    const struct {
        const char *value;
        int seconds;
    } cases[] = {{nullptr, 120}, {"0", 0}, {"30", 30}, {"-5", 120}, {"soon", 120}};
    const QByteArray shipped = readAll(home.path() + QStringLiteral("User/User.INI"));
    for (const auto &c : cases) {
        home.write(QStringLiteral("User/User.INI"),
                   c.value ? shipped + "\n[AutoSave]\nIntervalSeconds=" + c.value + "\n" : shipped);
        EXPECT_EQ(cls_AutoSave::intervalFromSettings(), c.seconds) << (c.value ? c.value : "-");
        ASSERT_EQ(pages->of_Register(window.get(), false), 0);
        EXPECT_EQ(pages->autoSave().isRunning(), c.seconds > 0) << (c.value ? c.value : "-");
    }
}

// Discarding before any autosave touches nothing, above all not the current folder.
TEST(AutoSave, DiscardBeforeAnyAutosaveLeavesTheCurrentFolder) {
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    writeAll(current.path() + QStringLiteral("/keep.txt"), "kept");
    {
        cls_AutoSave autoSave;
        autoSave.discard();
    }
    QDir::setCurrent(before);
    EXPECT_EQ(readAll(current.path() + QStringLiteral("/keep.txt")), "kept");
}

// The question as the user sees it.
TEST_F(AutoSaveTest, RecoveryQuestionScreenshot) {
    ASSERT_TRUE(QDir().mkpath(temp.recoveryFolder()));
    QFile::setPermissions(temp.recoveryFolder(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::copy(m_mailFile, temp.recoveryFolder() + QStringLiteral("1-0badf00d.qlo")));
    platform::DesktopMessageBox desktop;
    platform::IMessageBox *recording = platform::setMessageBox(&desktop);
    QStringList captions;
    QTimer::singleShot(200, [&captions] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        box->grab().save(QStringLiteral(QUILLO_MAIL_SCREENSHOT) + QStringLiteral("-recovery.png"));
        for (QAbstractButton *button : box->buttons())
            captions.append(button->text());
        box->reject();
    });
    EXPECT_EQ(pages->of_OfferRecovery(), 0);
    platform::setMessageBox(recording);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Discard"), QStringLiteral("&Later"),
                                     QStringLiteral("&Recover")}));
    EXPECT_EQ(recoveryFiles(), QStringList{QStringLiteral("1-0badf00d.qlo")}) << "left for later";
}

} // namespace

#include "FakeOpener.h"
#include "PlayerFixture.h"

#include "app/MainMenus.h"
#include "document/OwnMailRecord.h"
#include "lmLocale/RunnerAttachment.h"
#include "page/cls_Object.h"
#include "picture/frm_Picture.h"
#include "text/frm_TextInput.h"
#include "util/ProgramValues.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString kTool = QStringLiteral("/usr/bin/some-tool");

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReceivedMailPlayer : public PlayerFixture {
protected:
    void answerText(const QString &text) {
        dialogs.answerModal([text](QDialog &dialog) {
            auto &input = static_cast<frm_TextInput &>(dialog);
            if (input.isPageNameMode())
                static_cast<QLineEdit *>(input.inputField())->setText(text);
            else
                static_cast<QPlainTextEdit *>(input.inputField())->setPlainText(text);
            dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
            return dialog.result();
        });
    }
    void answerChooser(const QString &path) {
        dialogs.answerModal([path](QDialog &dialog) {
            static_cast<frm_Picture &>(dialog).chooser().setChosen(path);
            dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
            return dialog.result();
        });
    }

    // A mail of one page whose title starts a program when clicked, as someone else sent
    // it: made here, then taken off the record of the user's own mails.
    QString receivedMail(const QString &path) {
        makeMail(path, {QStringLiteral("Hello")});
        answerText(QStringLiteral("Click me"));
        command("mn_object_Title_Click");
        frm_Page *page = pages->of_GetPage(0);
        EXPECT_EQ(page->titles().elements().size(), 1);
        cls_Object &objects = *page->of_GetObjectsClassHandle();
        objects.of_SetApplicationString(objects.slotOf(page->titles().elements().first()), kTool);
        MarkMailChanged();
        command("mn_file_Save_Click");
        command("mn_file_Close_Click");
        EXPECT_TRUE(QFile::remove(home.path() + QStringLiteral("User/OwnMails.txt")));
        EXPECT_FALSE(OwnMailRecord().isOwn(path));
        return path;
    }

    // The package inside a runner program, as the runner mail carries it.
    QString runnerMail(const QString &package, const QString &path) {
        const QByteArray inner = readAll(package);
        char trailer[QLO_TRAILER_SIZE];
        qlo_trailer_format(trailer, int32_t(inner.size()), 0);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, '\x7f') + inner + QByteArray(trailer, QLO_TRAILER_SIZE));
        return path;
    }

    // The main window started with a file on its command line.
    void startWith(const QString &file) {
        window = std::make_unique<frm_Quillo>(*pages, programParts,
                                              frm_Quillo::StartFacts{'"' + file + '"', false});
        window->Form_Load();
        window->show();
        settle();
        settle();
    }
};

} // namespace

// However a received mail comes in, it opens in the player, play-only, with Edit a Copy;
// Return closes it, leaving the file as it came.
TEST_F(ReceivedMailPlayer, AReceivedMailOpensInThePlayerAndClosesWithIt) {
    const QString inbox = receivedMail(box("Inbox") + QStringLiteral("Hello.qlo"));
    const QByteArray bytes = readAll(inbox);
    const QString run = runnerMail(inbox, home.path() + QStringLiteral("Hello.run"));
    enum class Open { Inbox, CommandLine };
    const struct {
        const char *label;
        QString file;
        Open how;
    } cases[] = {
        {"from the Inbox", inbox, Open::Inbox},
        {"from the command line", inbox, Open::CommandLine},
        {"a runner mail from the command line", run, Open::CommandLine},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (c.how == Open::Inbox) {
            answerChooser(c.file);
            command("mn_file_OpenInbox_Click");
        } else {
            startWith(c.file);
        }
        frm_QLOPlayer *player = programParts.player();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->isVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(player->cmd_EditCopy->isVisible());
        ASSERT_NE(player->shownPage(), nullptr);
        EXPECT_TRUE(player->shownPage()->of_IsPlayOnly());
        EXPECT_EQ(player->cmb_Page->currentText(), QStringLiteral("Hello"));

        player->cmd_About->click(); // Return
        settle();
        EXPECT_EQ(programParts.player(), nullptr);
        EXPECT_FALSE(pages->of_HasMail());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(readAll(inbox), bytes);
    }
}

// A click action of a received mail asks before it starts a program, in the player as in
// the editor's Run Page.
TEST_F(ReceivedMailPlayer, ItsClickActionsAskBeforeStartingAProgram) {
    startWith(receivedMail(box("Inbox") + QStringLiteral("Hello.qlo")));
    frm_QLOPlayer *player = programParts.player();
    ASSERT_NE(player, nullptr);
    frm_Page *shown = player->shownPage();
    ASSERT_NE(shown, nullptr);
    QWidget *title = shown->titles().elements().value(0);
    ASSERT_NE(title, nullptr);

    for (const int answer : {platform::MsgNo, platform::MsgYes}) {
        SCOPED_TRACE(answer);
        testing_support::FakeOpener opener(0);
        boxes.clear();
        boxes.answer(answer);
        shown->tm_Timer_Timer();
        QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        EXPECT_TRUE(boxes.keys().contains(QStringLiteral("msg_SureToStartFromMail")));
        EXPECT_EQ(opener.opened(), answer == platform::MsgYes ? QStringList{kTool} : QStringList());
    }
}

// Edit a Copy turns the received mail into the user's own new mail: the editor gets its
// pages, saving asks for a new name, the copy is the user's own and the received file is
// left as it came.
TEST_F(ReceivedMailPlayer, EditACopySavesAsANewOwnMail) {
    const QString received = receivedMail(box("Inbox") + QStringLiteral("Hello.qlo"));
    const QByteArray bytes = readAll(received);
    startWith(received);
    frm_QLOPlayer *player = programParts.player();
    ASSERT_NE(player, nullptr);
    player->cmd_EditCopy->click();
    settle();

    EXPECT_EQ(programParts.player(), nullptr);
    ASSERT_TRUE(pages->of_HasMail());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pages->of_GetMailFileName().isEmpty());
    // The click actions are still the sender's: they ask until the copy is closed.
    EXPECT_TRUE(pages->of_IsReceivedMail());
    EXPECT_FALSE(pages->of_GetPage(0)->of_IsPlayOnly());
    EXPECT_TRUE(pages->of_GetPage(0)->isVisible());
    EXPECT_TRUE(IsMailChanged());

    const QString copy = home.path() + QStringLiteral("My copy.qlo");
    answerChooser(copy);
    command("mn_file_Save_Click");
    EXPECT_EQ(pages->of_GetMailFileName(), copy);
    EXPECT_TRUE(OwnMailRecord().isOwn(copy));
    EXPECT_FALSE(OwnMailRecord().isOwn(received));
    EXPECT_EQ(readAll(received), bytes);
    EXPECT_FALSE(IsMailChanged());
    EXPECT_TRUE(pages->of_IsReceivedMail());

    // Opened again, the saved copy is the user's own mail.
    command("mn_file_Close_Click");
    ASSERT_EQ(pages->of_MailOpen(copy, {}), 0);
    EXPECT_FALSE(pages->of_IsReceivedMail());
}

// The user's own mail opens for editing as before; the player is a button and a menu item
// of the main window, not only a key.
TEST_F(ReceivedMailPlayer, AnOwnMailOpensForEditingAndThePlayerHasAButton) {
    const QString own = box("Inbox") + QStringLiteral("Mine.qlo");
    makeMail(own, {QStringLiteral("Mine")});
    command("mn_file_Close_Click");
    startWith(own);
    EXPECT_EQ(programParts.player(), nullptr);
    ASSERT_TRUE(pages->of_HasMail());
    EXPECT_EQ(pages->of_GetMailFileName(), own);

    auto *button = window->findChild<QToolButton *>(QStringLiteral("cmd_RunMail"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    const QAction *item = window->menus().action(Command::RunMailInPlayer);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    button->click();
    settle();
    frm_QLOPlayer *player = programParts.player();
    ASSERT_NE(player, nullptr);
    // Playing one's own mail goes back to editing it.
    EXPECT_FALSE(player->cmd_EditCopy->isVisible());
    player->cmd_About->click();
    settle();
    EXPECT_TRUE(pages->of_HasMail());
    EXPECT_TRUE(pages->of_GetPage(0)->isVisible());
}

// Opening a mail from Sent Items or the Outbox, the user's own or a received one, leaves it
// where it is: no box gains or loses a file.
TEST_F(ReceivedMailPlayer, OpeningFromTheSendBoxesMovesNothing) {
    const QString received = receivedMail(home.path() + QStringLiteral("Theirs.qlo"));
    const QString own = home.path() + QStringLiteral("Own.qlo");
    makeMail(own, {QStringLiteral("Mine")});
    command("mn_file_Close_Click");
    const auto boxFiles = [this] {
        QStringList files;
        for (const char *name : {"Inbox", "Outbox", "Sent Items"})
            for (const QString &file : QDir(box(name)).entryList(QDir::Files))
                files << QLatin1String(name) + '/' + file;
        return files;
    };
    const struct {
        const char *command;
        const char *box;
        QString source;
        bool played;
    } cases[] = {
        {"mn_file_OpenSent_Click", "Sent Items", own, false},
        {"mn_file_OpenOutbox_Click", "Outbox", own, false},
        {"mn_file_OpenSent_Click", "Sent Items", received, true},
        {"mn_file_OpenOutbox_Click", "Outbox", received, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.source.toStdString());
        const QString kept = box(c.box) + QFileInfo(c.source).fileName();
        QFile::remove(kept);
        ASSERT_TRUE(QFile::copy(c.source, kept));
        const QStringList before = boxFiles();
        const QByteArray bytes = readAll(kept);

        answerChooser(kept);
        command(c.command);
        ASSERT_TRUE(pages->of_HasMail());
        EXPECT_EQ(pages->of_GetMailFileName(), kept);
        frm_QLOPlayer *player = programParts.player();
        EXPECT_EQ(player != nullptr, c.played);
        if (player) {
            player->cmd_About->click();
            settle();
        } else {
            command("mn_file_Close_Click");
        }
        EXPECT_FALSE(pages->of_HasMail());
        EXPECT_EQ(boxFiles(), before);
        EXPECT_EQ(readAll(kept), bytes);
    }
}

/*
 * Builds a full player window around each test and takes it down again. SetUp installs the message
 * catalogue once, writes a user INI that hides the splash and wizard, and creates the mail box
 * folders. It then builds cls_Pages, registers it with programParts, and loads and shows
 * frm_Quillo. Helpers run menu commands by name, queue answers for the modal dialogs those
 * commands open, and read back the commands the media object received.
 */
#include "PlayerFixture.h"

#include "locale/MessageCatalogue.h"
#include "picture/frm_Picture.h"
#include "player/frm_MailSlideshow.h"
#include "text/frm_TextInput.h"
#include "util/ProgramValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

int PlayerMailParts::setSlideShow(MailParameters &parameters) {
    return frm_MailSlideshow::of_Run(parameters);
}

void PlayerFixture::SetUp() {
    // The static local installs the catalogue once per process; later SetUp calls only check the
    // stored result.
    static const bool catalogue = localization::installMessageCatalogue();
    ASSERT_TRUE(catalogue);
    home.write("User/User.INI", "[Startup]\nHideSplash=1\nHideWizard=1\n");
    for (const char *name : {"Inbox", "Outbox", "Sent Items", "Template"})
        QDir().mkpath(box(name));
    // Mail-changed state is cleared before each test and again in TearDown, so no test starts with
    // another's.
    ClearMailChanged();
    pages = std::make_unique<cls_Pages>(mailParts, &media);
    programParts.setPlayerMail(pages.get());
    window = std::make_unique<frm_Quillo>(*pages, programParts, frm_Quillo::StartFacts{});
    window->Form_Load();
    window->show();
    settle();
}

void PlayerFixture::TearDown() {
    // A player left by runMail is deleted first. Then pages unregisters, and the window, built on
    // *pages, is reset before pages itself.
    if (programParts.player()) delete programParts.player();
    pages->of_UnRegister();
    window.reset();
    pages.reset();
    ClearMailChanged();
    ResetDialogExchange();
    settle();
}

QString PlayerFixture::box(const char *name) const {
    // The name follows home.path() directly. The result ends in a slash so a file name can be
    // appended.
    return home.path() + QStringLiteral("User/Mail/") + QLatin1String(name) + QLatin1Char('/');
}

void PlayerFixture::command(const char *name) {
    ASSERT_TRUE(window->runCommand(QLatin1String(name))) << name;
    settle();
}

// Three rounds let events posted while handling other events run before the test goes on.
void PlayerFixture::settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void PlayerFixture::makeMail(const QString &path, const QStringList &titles) {
    // Queues an answer for the next modal dialog: it puts text in the input field, clicks OK and
    // returns the dialog's result.
    const auto answerText = [this](const QString &text) {
        dialogs.answerModal([text](QDialog &dialog) {
            auto &input = static_cast<frm_TextInput &>(dialog);
            static_cast<QLineEdit *>(input.inputField())->setText(text);
            dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
            return dialog.result();
        });
    };
    // Each answer is queued before the command that opens its dialog. The first title goes to the
    // new mail, and each later one to an added page.
    answerText(titles.first());
    command("mn_file_New_Click");
    for (int i = 1; i < titles.size(); ++i) {
        answerText(titles[i]);
        command("mn_Page_Add_Click");
    }
    // The frm_Picture chooser that comes up next is given path as its choice before the save runs.
    dialogs.answerModal([path](QDialog &dialog) {
        auto &chooser = static_cast<frm_Picture &>(dialog);
        chooser.chooser().setChosen(path);
        chooser.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
        return dialog.result();
    });
    ASSERT_EQ(pages->of_MailSave(false), 0);
    ASSERT_TRUE(QFileInfo::exists(path));
}

QStringList PlayerFixture::playedVoices() const {
    // The device names each opened file; a play after its open sounds it.
    static const QRegularExpression open(QStringLiteral("^open waveaudio!(.+?\\.wav)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList played;
    QString opened;
    for (const QString &command : media.commands()) {
        const QRegularExpressionMatch match = open.match(command);
        // Only the file name is kept. A play after an open counts that file once, and clearing
        // opened keeps a later play without a new open from counting again.
        if (match.hasMatch())
            opened = QFileInfo(match.captured(1)).fileName();
        else if (command.startsWith(QLatin1String("play ")) && !opened.isEmpty()) {
            played << opened;
            opened.clear();
        }
    }
    return played;
}

frm_QLOPlayer *PlayerFixture::runMail() {
    // The result is whatever player programParts holds after the run command; TearDown allows it
    // to be null.
    command("mn_File_Run_Click");
    return programParts.player();
}

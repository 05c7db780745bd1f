/*
 * Implements the mail test fixture and its fake mail-parts dialogs. Each fake answer comes from a
 * queue the test fills, taken from the front, and the fake records what it was asked. SetUp builds
 * a program home with its four mail boxes, then the pages controller on the fake parts, then the
 * main window on that controller; TearDown takes them down in the reverse order. The answer
 * helpers must run before the command that opens the dialog, since the dialog opens and closes
 * inside that command.
 */
#include "MailFixture.h"

#include "locale/MessageCatalogue.h"
#include "picture/frm_Picture.h"
#include "text/frm_TextInput.h"
#include "util/ProgramValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// An empty queue gives -1. Only answer 0 copies the fake's subject into the parameters. For
// example, the queue {0, 2} sets Subject and returns 0, then returns 2 with the parameters
// untouched, then returns -1 because the queue is empty.
int FakeMailParts::setMailParameters(MailParameters &parameters, bool) {
    if (parameterAnswers.empty()) return -1;
    const int answer = parameterAnswers.front();
    parameterAnswers.pop_front();
    if (answer == 0) parameters.Subject = subject;
    return answer;
}

// With realOrder set, the call is passed straight through and nothing is recorded. Otherwise the
// arguments are recorded before the queue is read, so they are kept even when an empty queue
// returns nullopt.
std::optional<QList<int>> FakeMailParts::choosePageOrder(const QString &caption,
                                                         const QStringList &titles,
                                                         const QList<int> &slotNumbers,
                                                         int current) {
    if (realOrder) return realOrder->choosePageOrder(caption, titles, slotNumbers, current);
    orderCaption = caption;
    orderTitles = titles;
    orderSlots = slotNumbers;
    orderCurrent = current;
    if (orderAnswers.empty()) return std::nullopt;
    const auto answer = orderAnswers.front();
    orderAnswers.pop_front();
    return answer;
}

void MailFixture::SetUpTestSuite() {
    // The voices play and record on the silent device.
    qputenv("QUILLO_AUDIO", "null");
}

void MailFixture::SetUp() {
    // The static installs the catalogue once per process, shared by every test, but the assertion
    // still checks it in each test.
    static const bool catalogue = localization::installMessageCatalogue();
    ASSERT_TRUE(catalogue);
    // The user settings and the boxes are written before the window is created and loaded.
    home.write("User/User.INI", "[Startup]\nHideSplash=1\nHideWizard=1\n");
    for (const char *name : {"Inbox", "Outbox", "Sent Items", "Template"})
        QDir().mkpath(box(name));
    // Clears the changed flag so that no test starts with a change left over from the one before.
    ClearMailChanged();
    // The window holds a reference to *pages, so the controller must be built first.
    pages = std::make_unique<cls_Pages>(mailParts);
    window = std::make_unique<frm_Quillo>(*pages, programParts, frm_Quillo::StartFacts{});
    window->Form_Load();
    window->show();
    window->activateWindow();
    settle();
}

void MailFixture::TearDown() {
    // Unregisters while both objects still exist; the window goes before the controller it refers
    // to.
    pages->of_UnRegister();
    window.reset();
    pages.reset();
    ClearMailChanged();
    ResetDialogExchange();
    settle();
}

// In page-name mode the input field is a line edit, otherwise a plain text edit. The dialog is
// OK'd by clicking its cmd_OK button, and its result is handed back.
void MailFixture::answerText(const QString &text) {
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

void MailFixture::cancelDialog() {
    dialogs.answerModal([](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    });
}

void MailFixture::answerChooser(const QString &path) {
    dialogs.answerModal([path](QDialog &dialog) {
        auto &chooser = static_cast<frm_Picture &>(dialog);
        chooser.chooser().setChosen(path);
        chooser.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
        return dialog.result();
    });
}

void MailFixture::command(const char *name) {
    // runCommand returns false for a name it does not run, and the failure message shows that
    // name.
    ASSERT_TRUE(window->runCommand(QLatin1String(name))) << name;
    settle();
}

// Runs exactly three rounds of pending events, so events posted by the first round can still run;
// it does not wait for idle.
void MailFixture::settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString MailFixture::box(const char *name) const {
    // home.path() is joined without a separator, so it ends in a slash, and every box path ends in
    // one too.
    return home.path() + QStringLiteral("User/Mail/") + QLatin1String(name) + QLatin1Char('/');
}

QString MailFixture::writePicture(const QString &path, const QColor &color) const {
    QImage image(QSize(48, 32), QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path));
    return path;
}

// The first title answers the New command's name dialog, and each later title answers one Page
// Add. titles must not be empty, because first() is read unchecked.
void MailFixture::makeMail(const QStringList &titles) {
    answerText(titles.first());
    command("mn_file_New_Click");
    for (int i = 1; i < titles.size(); ++i) {
        answerText(titles[i]);
        command("mn_Page_Add_Click");
    }
}

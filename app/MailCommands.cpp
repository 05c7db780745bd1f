/*
 * Wraps the controller's mail operations with the main window's bookkeeping: after each one the
 * status line shows the file and its size, the hooks recompute the enabling, and the file name
 * goes into the edit history. Send saves the mail, closes it and moves it into the Outbox folder
 * before sending. The run commands save first whenever the files about to be shown would be out of
 * date.
 */
#include "app/MailCommands.h"

#include "app/cls_EditHistory.h"
#include "app/IMailController.h"
#include "app/IProgramParts.h"
#include "app/mail/cls_MailTemplate.h"
#include "app/UserFolders.h"
#include "document/cls_Profile.h"
#include "document/DeliveryRecord.h"
#include "document/MailDescription.h"
#include "platform/Messages.h"
#include "util/cls_Dir.h"
#include "util/cls_File.h"
#include "util/cls_ShellExecute.h"

#include <QFile>
#include <QFileInfo>
#include "util/ProgramValues.h"

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The start page in the work folder; runInBrowser saves when it is missing.
const QString kIndexPage = QStringLiteral("$QLO$_Index.htm");

} // namespace

MailCommands::MailCommands(IMailController &pages, IProgramParts &parts, cls_EditHistory &history,
                           Hooks hooks)
    : m_pages(pages), m_parts(parts), m_history(history), m_hooks(std::move(hooks)) {}

QString MailCommands::fileShowInfo() const {
    const QString file = m_pages.of_GetMailFileName();
    if (file.isEmpty()) return {};
    return file + QStringLiteral("  ") + cls_File().of_GetFileSizeDisplay(file);
}

void MailCommands::refresh() {
    m_hooks.showStatus(fileShowInfo());
    m_hooks.enableDisable();
}

void MailCommands::status(const char *key) {
    m_hooks.showStatus(platform::messageText(QLatin1String(key)));
}

void MailCommands::record() {
    m_history.of_Save(m_pages.of_GetMailFileName());
}

int MailCommands::save() {
    status("msg_Saving");
    // Only a successful save enters the history, yet the result is 0 either way.
    if (m_pages.of_MailSave(false) == 0) record();
    refresh();
    return 0;
}

bool MailCommands::open(const QString &file, const QString &startBox) {
    m_hooks.stop();
    status("msg_Opening");
    // The history entry below is written even when opening failed, with whatever file name the
    // controller then gives.
    const bool opened = m_pages.of_MailOpen(file, startBox) == 0;
    refresh();
    record();
    return opened;
}

bool MailCommands::openRecent(int index) {
    const QString file = m_history.of_GetFile(index);
    // An empty entry returns false without calling open.
    return !file.isEmpty() && open(file, {});
}

void MailCommands::close() {
    // Recorded before the close, while the controller still reports the mail's file name.
    record();
    status("msg_Closing");
    m_pages.of_MailClose(true, false);
    m_hooks.showStatus({});
    m_hooks.enableDisable();
}

void MailCommands::saveAs() {
    if (m_pages.of_MailSaveAs() != 0) return;
    refresh();
    record();
}

void MailCommands::send(bool connected) {
    // Without a page window nothing is saved or moved; only the Outbox is sent.
    if (m_pages.of_GetCurrentPage()) {
        if (m_pages.of_MailSave(true) != 0) return;
        const QString file = m_pages.of_GetMailFileName();
        m_history.of_Save(file);
        // A template stays where it is: it is never sent.
        if (cls_MailTemplate().of_SendTemplate(file) != -1) {
            if (m_pages.of_MailClose(true, false) != 0) return;
            const QString outbox = userfolders::mailBox(QStringLiteral("Outbox"));
            cls_Dir().of_CreateDirectory(outbox);
            // An empty result means the move failed: the mail is already closed, so only the
            // status is refreshed and nothing is sent.
            const QString queued = cls_File().of_MoveFile(file, outbox, true, false);
            if (queued.isEmpty()) {
                refresh();
                return;
            }
            // A record left by an earlier mail of this name would pass its recipients over.
            QFile::remove(DeliveryRecord::pathFor(queued));
        }
    }
    status("msg_Sending");
    if (connected) m_parts.sendOutbox();
    refresh();
    // Unsent, the mail says that it waits, in place of the line's usual text.
    if (!connected) m_parts.tellMailWaits();
}

bool MailCommands::descriptionIsOld() const {
    cls_Profile description;
    description.of_Register(m_pages.of_GetWorkDir() + MailDescription::FileName);
    // Only a Mail/Version value of exactly "1.01" counts as old; any other value, or none, does
    // not.
    return description.of_Read(QStringLiteral("Mail"), QStringLiteral("Version")) ==
           QLatin1String("1.01");
}

bool MailCommands::saveBeforeShowing(bool needsSave) {
    if (!needsSave) return true;
    // Only a mail without a file name asks first, and No refuses; a mail that has a file is saved
    // without asking.
    if (m_pages.of_GetMailFileName().isEmpty() &&
        platform::showMessage(QStringLiteral("msg_NeedToSaveMail"), {}, MsgIcon::Question,
                              MsgButtons::YesNo) == platform::MsgNo)
        return false;
    return m_pages.of_MailSave(false) == 0;
}

void MailCommands::runInBrowser() {
    m_hooks.stop();
    // With audio compression the pages that play the compressed voices are in "Test/".
    const QString folder =
        m_pages.of_GetWorkDir() + (m_pages.CompressAudio() ? QStringLiteral("Test/") : QString());
    // A mail made elsewhere may come without its Web pages; saving writes them.
    const bool noPages = !QFileInfo::exists(m_pages.of_GetWorkDir() + kIndexPage);
    if (!saveBeforeShowing(IsMailChanged() || descriptionIsOld() || noPages)) return;
    // The page opened may sit in the "Test/" subfolder, while the missing-page check above looks
    // in the work folder itself.
    cls_ShellExecute().of_Run(folder + kIndexPage, true);
}

bool MailCommands::prepareForPlayer(int mode) {
    m_hooks.stop();
    // With audio compression a save happens even for an unchanged mail.
    if (!saveBeforeShowing(IsMailChanged() || m_pages.CompressAudio())) return false;
    if (mode != 1) return true;
    // The player shows the saved files, so the page's fresh voice must be among them.
    if (m_pages.CompressAudio()) return m_pages.of_MailSave(false) == 0;
    return m_pages.of_SoundSave() == 0;
}

bool MailCommands::mayEndProgram() {
    // Only -1 keeps the program; any other result goes on.
    if (m_pages.of_MailClose(true, false) == -1) return false;
    // Answering No keeps the program running, although the mail has already been closed.
    if (userfolders::outboxHasMail() &&
        platform::showMessage(QStringLiteral("msg_MailInOutbox"), {}, MsgIcon::Question,
                              MsgButtons::YesNo) == platform::MsgNo)
        return false;
    return true;
}

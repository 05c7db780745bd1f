/*
 * Controls the open mail through its whole life: creating it, creating it from a template,
 * opening, saving, autosave, recovery, closing and deleting. All of this works on the work folder
 * that m_ioMail creates or opens. Opening and creating first stop the sound and close the current
 * mail, which may ask to save, and then reset the slots and the order. A save writes the pages in
 * order, then the slideshow HTML, then the mail package. The flags m_template, m_editedCopy,
 * m_ownMail and m_othersContent decide where a save must go and whether the content counts as
 * received. Autosave reads its state through writeForAutoSave and m_mailFile, and is discarded
 * once the user's file holds everything or the mail closes.
 */
#include "app/mail/cls_Pages.h"

#include "app/mail/cls_MailTemplate.h"
#include "app/mail/IMailParts.h"
#include "app/mail/MailBoxes.h"
#include "app/mail/RecoveryQuestion.h"
#include "document/cls_IOExtData.h"
#include "document/cls_ProductInfo.h"
#include "document/MailDescription.h"
#include "document/OwnMailRecord.h"
#include "document/RunnerPackage.h"
#include "html/cls_HTMLSlide.h"
#include "page/EditCommands.h"
#include "page/frm_Page.h"
#include "picture/ChoosePicture.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "send/cls_MailCompress.h"
#include "send/frm_SoundCompress.h"
#include "sound/cls_MCI.h"
#include "sound/cls_Music.h"
#include "sound/frm_sound.h"
#include "sound/IPageMusic.h"
#include "sound/ISoundPad.h"
#include "util/cls_File.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The busy pointer for the length of one long operation, whichever way it ends.
class BusyCursor {
public:
    // Qt stacks override cursors, so each set here is matched by exactly one restore in the
    // destructor. Copying is deleted so a second restore can never happen.
    explicit BusyCursor(const QCursor &cursor) { QApplication::setOverrideCursor(cursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

const QString kOutboxWarning =
    QStringLiteral("A mail can not be saved into the Outbox directly.") +
    QStringLiteral("  Please choose a different location to save the mail and later use Send "
                   "to send the") +
    QStringLiteral(" mail to the Outbox.");

QString mailChooser(const QString &request, const QString &workFolder) {
    return choosePicture(request, workFolder, false);
}

// The Outbox and Sent Items hold what Send made, and a runner mail is a program with the
// package inside: a mail opened from any of them is saved elsewhere.
bool savedElsewhere(const QString &file) {
    // A file found by runnerpackage::locate counts as a runner mail.
    return mailboxes::liesIn(file, QStringLiteral("Outbox")) ||
           mailboxes::liesIn(file, QStringLiteral("Sent Items")) ||
           runnerpackage::locate(file).has_value();
}

// The Outbox is filled by Send only: a mail saved there would be sent unfinished.
bool refusedForOutbox(const QString &file) {
    // The boolean tells callers to abandon the save after the warning has been shown. False means
    // the file may be used.
    if (!mailboxes::liesIn(file, QStringLiteral("Outbox"))) return false;
    platform::showText(kOutboxWarning, MsgIcon::Exclamation);
    return true;
}

} // namespace

cls_Pages::cls_Pages(IMailParts &parts, media::IMediaControl *media)
    : m_parts(parts), m_owner(parts), m_sound(media) {
    // The sound card is queried once, here. of_MailClose later relies on this flag to decide
    // whether to close the sound.
    m_soundCard = m_sound.device().of_HasSoundCard();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // When there is no primary screen, a 1024x768 size is assumed.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    // Five cascade offsets, each a fiftieth of the screen per step. On 1920x1080, step 1 is
    // (38,21) and step 4 is (153,86), since integer division truncates 7680/50 and 4320/50.
    for (int k = 0; k < 5; ++k)
        m_cascade[k] = QPoint(k * size.width() / 50, k * size.height() / 50);
    // The hooks capture this, so they belong to a member that lives exactly as long as the
    // controller.
    m_ioMail.setHooks(storageHooks());
    // Autosave gets two sources: the writer, and the current mail file name it records alongside
    // the package.
    m_autoSave.setSources([this] { return writeForAutoSave(); }, [this] { return m_mailFile; });
}

cls_Pages::~cls_Pages() {
    of_UnRegister();
}

MailHooks cls_Pages::storageHooks() {
    MailHooks hooks;
    hooks.chooseMailFile = [this]() -> QString {
        const QString file = mailChooser(QStringLiteral("MailInbox;Save"), m_workFolder);
        // An empty name tells storage that no file was chosen, both on cancel and when the Outbox
        // was refused.
        return refusedForOutbox(file) ? QString() : file;
    };
    hooks.restoreAudio = [](const QString &folder) {
        // A new cls_MailCompress is made for each call, so nothing is kept between restores.
        return cls_MailCompress().of_RestoreMail(folder);
    };
    hooks.refreshCompressed = [](const QString &folder) {
        return cls_MailCompress().of_RefreshMail(folder);
    };
    // Undo survives a save: what the pages' edits may bring back stays.
    hooks.keptFiles = [this] {
        QStringList names;
        for (const Slot &slot : m_slots)
            if (slot.page) names += filesOnStack(slot.page->undoStack());
        return names;
    };
    return hooks;
}

// ---- Registration

int cls_Pages::of_Register(QWidget *owner, bool clearChanged) {
    // The window is set before the pads are created, because they are registered with that same
    // owner.
    m_owner.setWindow(owner);
    for (const Slot &slot : m_slots)
        if (slot.page) slot.page->of_SetPageHandler(this);
    // The pads are created only on the first registration. A later registration keeps the existing
    // ones.
    if (!m_formatPad.padForm()) m_formatPad.of_Register(owner, m_parts.createPad(true), true);
    if (!m_audioPad.padForm()) {
        QWidget *audioPad = m_parts.createPad(false);
        m_audioPad.of_Register(owner, audioPad, false);
        // The audio pad shows and edits the sound the controller opens.
        m_sound.of_SetSoundPad(dynamic_cast<ISoundPad *>(audioPad));
        if (auto *pad = dynamic_cast<frm_sound *>(audioPad)) pad->of_SetHost(this);
    }
    if (clearChanged) m_sound.of_Register();
    // Without a work folder, storage registration must return one, otherwise the call fails before
    // autosave is started.
    if (m_workFolder.isEmpty() && m_ioMail.of_Register().isEmpty()) return -1;
    if (clearChanged) ClearMailChanged();
    // Autosave starts only after registration succeeded, using the interval from the settings.
    m_autoSave.start(cls_AutoSave::intervalFromSettings());
    return 0;
}

void cls_Pages::of_UnRegister() {
    m_autoSave.start(0);
    // The sound is closed and its pad detached before the sound itself is unregistered.
    m_sound.of_Close();
    m_sound.of_SetSoundPad(nullptr);
    m_sound.of_UnRegister();
    m_formatPad.of_UnRegister();
    m_audioPad.of_UnRegister();
    for (Slot &slot : m_slots) {
        if (!slot.page) continue;
        // Each page loses its handler before it is deleted, so it can no longer reach this
        // controller while it goes away.
        slot.page->of_SetPageHandler(nullptr);
        slot.page->of_Delete();
    }
    m_slots.clear();
    m_order.Reset();
    m_current = -1;
    m_owner.setWindow(nullptr);
}

IPageOwner *cls_Pages::of_GetOwnerForm() const {
    // Null while no window is registered.
    return m_owner.window() ? &m_owner : nullptr;
}

// ---- Mail

int cls_Pages::of_MailNew() {
    of_Stop();
    // Closing with a question that offers Cancel. A cancel, or a save that fails, keeps the
    // current mail and stops here.
    if (of_MailClose(true, false) == -1) return -1;
    reset();
    m_workFolder = m_ioMail.of_Create();
    // A failed creation leaves no mail open; only the caption is refreshed.
    if (m_workFolder.isEmpty()) {
        updateCaption();
        return -1;
    }
    m_ownMail = true;
    // of_PageNew returns a slot index, so any value of 0 or more means the first page exists.
    const int result = of_PageNew({}) >= 0 ? 0 : -1;
    m_parameters = MailParameters();
    // m_firstTime marks the next parameter dialog as the first one for this mail. of_MailParmSet
    // clears it after a success.
    m_firstTime = true;
    updateCaption();
    return result;
}

int cls_Pages::of_MailNewWithTemplate() {
    if (openMail({}, true, {}) != 0) return -1;
    m_current = -1;
    m_firstTime = true;
    return 0;
}

int cls_Pages::of_MailOpen(const QString &file, const QString &startBox) {
    return openMail(file, false, startBox);
}

int cls_Pages::openMail(const QString &given, bool forNew, const QString &startBox) {
    // Held in an optional so the busy pointer can be dropped while the user chooses a file, then
    // set again.
    std::optional<BusyCursor> busy(std::in_place, m_owner.busyCursor());
    of_Stop();
    // Only a mail that can be edited is offered a save before it closes.
    if (of_MailClose(!of_IsPlayOnly(), false) == -1) return -1;
    reset();

    QString file = forNew ? QString() : given;
    if (file.isEmpty()) {
        // The busy pointer is removed while the chooser is shown. Templates are chosen from
        // TemplateLife; other mails from startBox, or MailInbox when startBox is empty.
        busy.reset();
        const QString box = forNew ? QStringLiteral("TemplateLife")
                                   : (startBox.isEmpty() ? QStringLiteral("MailInbox") : startBox);
        file = mailChooser(box, m_workFolder);
        // The mail counts as a template only once a file was actually chosen.
        if (!file.isEmpty()) m_template = forNew;
        busy.emplace(m_owner.busyCursor());
    }
    if (file.isEmpty()) {
        updateCaption();
        m_owner.enableDisable();
        return -1;
    }

    // A mail made from a template is as much the user's own as the template is.
    m_ownMail = OwnMailRecord().isOwn(file);
    bool compressed = false;
    // of_Open fills m_parameters and sets compressed; an empty folder means the open failed.
    m_workFolder = m_ioMail.of_Open(file, m_parameters, forNew, compressed);
    if (m_workFolder.isEmpty()) {
        // This reset also clears m_template, which may have been set before the open failed.
        reset();
        m_owner.enableDisable();
        return -1;
    }
    m_mailFile = file;
    const int loaded = loadPages();
    updateCaption();
    busy.reset();

    // A mail made from a template asks for the first page's title with that page as current, then
    // has no current page. It is marked changed so that closing it asks to save.
    if (m_template) {
        m_current = m_order.Value(0);
        of_ChangeTitle();
        m_current = -1;
        MarkMailChanged();
        return loaded;
    }
    if (compressed) {
        // The work folder holds the restored voices: the mail is stored that way at once,
        // but for a record of what Send made, which stays as it is.
        m_parameters.CompressAudio = 0;
        // of_MailSave(false) stores the mail either in place or through Save As, following its
        // usual rules.
        if (!savedElsewhere(m_mailFile)) of_MailSave(false);
    }
    ClearMailChanged();
    // Pending events run before the template warning's box appears.
    QCoreApplication::processEvents();
    cls_MailTemplate().of_ShowOpenMessage(m_mailFile);
    return loaded;
}

int cls_Pages::loadPages() {
    const QStringList names = MailDescription::pages(m_workFolder);
    for (int i = 0; i < names.size(); ++i) {
        // Progress counts from 1. With 3 pages it reports 1/3, 2/3 and 3/3, and only the third
        // page is loaded as the last one.
        m_owner.loadProgress(i + 1, int(names.size()));
        // An empty name is one that does not name a file of the work folder.
        if (names[i].isEmpty() || loadPage(m_workFolder + names[i], i == names.size() - 1) != 0)
            return -1;
    }
    return 0;
}

int cls_Pages::loadPage(const QString &pageFile, bool last) {
    const int slot = of_PageNew(pageFile);
    // of_PageNew gives the slot index, or a negative value when no page could be made.
    if (slot < 0) return -1;
    frm_Page *page = m_slots[slot].page;
    if (page->of_Load(pageFile) != 0) return -1;
    // In play-only mode pages are loaded but are not shown or activated here.
    if (of_IsPlayOnly()) return 0;
    // Every page except the last stays in its loading state.
    page->of_SetLoading(!last);
    page->show();
    // The last page shown is the one the user works on, also where no window manager
    // reports its activation.
    if (last) of_PageActivate(*page);
    return 0;
}

int cls_Pages::of_MailSave(bool toOutbox) {
    if (toOutbox) {
        // A template sent from the Outbox starts with no recipients and no subject.
        if (m_template) {
            m_parameters.SendTo.clear();
            m_parameters.Subject.clear();
        }
        // m_sending stays true only while the parameter dialog runs and is restored on every
        // return, including -1.
        const QScopedValueRollback<bool> sending(m_sending, true);
        if (of_MailParmSet() == -1) return -1;
    }
    // A file is read-only only when it exists. Each case in the next condition sends the save to
    // Save As instead.
    const bool readOnly = !m_mailFile.isEmpty() && QFile::exists(m_mailFile) &&
                          cls_File().of_IsReadOnly(m_mailFile, true);
    if (!of_HasMail() || m_template || m_editedCopy || readOnly || savedElsewhere(m_mailFile))
        return of_MailSaveAs();
    return savePlain();
}

int cls_Pages::savePlain() {
    BusyCursor busy(m_owner.busyCursor());
    of_Stop();
    of_SoundSave();
    const QString extraData = m_workFolder + cls_IOExtData::FileName;
    // The extra data file must be gone before saving. A failed removal does not stop the save, but
    // it turns the final result into -1.
    const bool extraDataFailed = QFile::exists(extraData) && !QFile::remove(extraData);
    // The first save of a new mail sets the slideshow to interval 15, with random order and auto
    // run both off.
    if (m_mailFile.isEmpty()) {
        m_parameters.SlideAutoInterval = 15;
        m_parameters.SlideAutoRandom = 0;
        m_parameters.SlideAutoRun = 0;
    }

    QStringList pageFiles;
    // Pages, then the slideshow HTML, then the package. The first failure returns -1 and leaves
    // the flags and the changed mark as they were.
    if (writePages(pageFiles) != 0) return -1;
    if (cls_HTMLSlide::of_Create(m_workFolder, m_parameters, m_order.Count()) != 0) return -1;
    if (m_ioMail.of_Save(m_workFolder, m_mailFile, m_parameters, pageFiles) != 0) return -1;
    // Saving a received mail does not make its contents the user's own.
    if (m_ownMail) OwnMailRecord().remember(m_mailFile);
    m_template = false;
    m_editedCopy = false;
    updateCaption();
    ClearMailChanged();
    // The user's file now holds all the changes.
    m_autoSave.discard();
    // When the extra data file could not be removed, the result is -1 even though the mail was
    // saved.
    return extraDataFailed ? -1 : 0;
}

int cls_Pages::writePages(QStringList &pageFiles) {
    const int count = m_order.Count();
    // Whether the pages are written as a slideshow depends on the page count and is fixed before
    // any page is written.
    m_html.setSlideShow(cls_HTMLSlide::isOn(m_parameters, count));
    for (int p = 0; p < count; ++p) {
        // Order position p maps to a slot index through m_order. File names are collected in page
        // order.
        Slot &slot = m_slots[m_order.Value(p)];
        pageFiles.append(slot.file);
        if (m_ioPage.of_Save(m_workFolder, slot.file).isEmpty()) return -1;
        // Each page gets its position and the last position, count - 1.
        if (!slot.page || slot.page->of_Save(p, count - 1, slot.file) != 0) return -1;
    }
    return 0;
}

QString cls_Pages::writeForAutoSave() {
    // Empty means there is nothing for autosave to store.
    if (!of_HasMail() || !IsMailChanged() || of_IsPlayOnly()) return {};
    // A voice being played or recorded is left as it is until it stops.
    const int mode = m_sound.of_GetMode();
    // While playing or recording the sound is not saved, but the pages are still written.
    if (mode != cls_MCI::ModePlaying && mode != cls_MCI::ModeRecording && of_SoundSave() != 0)
        return {};
    QStringList pageFiles;
    // Only the work folder's description is written, so the user's mail file stays as it was.
    if (writePages(pageFiles) != 0 ||
        MailDescription::write(m_workFolder, m_parameters, pageFiles) != 0)
        return {};
    return m_workFolder;
}

int cls_Pages::of_OfferRecovery() {
    // Opening a left mail would close the one the user is working on.
    if (of_HasMailFile() || IsMailChanged()) return 0;
    bool recovered = false;
    // Once one mail has been recovered, every remaining package is released without asking.
    for (const RecoveryPackage &left : m_autoSave.takeLeftOver()) {
        if (recovered) {
            m_autoSave.release(left);
            continue;
        }
        switch (askRecovery(left)) {
        case RecoveryAnswer::Recover:
            recovered = of_MailRecover(left) == 0;
            if (!recovered) m_autoSave.release(left);
            break;
        case RecoveryAnswer::Discard:
            m_autoSave.remove(left);
            break;
        case RecoveryAnswer::Later:
            m_autoSave.release(left);
            break;
        }
    }
    // 1 when a mail was recovered, 0 otherwise.
    return recovered ? 1 : 0;
}

int cls_Pages::of_MailRecover(const RecoveryPackage &left) {
    if (openMail(left.package, false, {}) != 0) return -1;
    m_autoSave.adopt(left);
    // The package was only the source. Saves go to the file it was autosaved for, which is empty
    // for a new mail.
    m_mailFile = left.mailFile;
    // The recovery package is this program's; its contents are the user's own when the
    // mail was new or its file is.
    m_ownMail = m_mailFile.isEmpty() || OwnMailRecord().isOwn(m_mailFile);
    updateCaption();
    MarkMailChanged();
    m_owner.enableDisable();
    return 0;
}

int cls_Pages::of_MailEditCopy() {
    if (!of_HasMail()) return -1;
    // The copy is the user's own to save; the received file stays as it came. Its click
    // actions are still the sender's, so they keep asking until the mail is closed.
    m_mailFile.clear();
    m_editedCopy = true;
    m_ownMail = true;
    m_othersContent = true;
    m_template = false;
    updateCaption();
    MarkMailChanged();
    m_owner.enableDisable();
    return 0;
}

int cls_Pages::of_MailSaveAs() {
    const QString chosen =
        mailChooser(QStringLiteral("MailInbox;SaveAs;") + m_mailFile, m_workFolder);
    if (chosen.isEmpty()) return -1;
    if (refusedForOutbox(chosen)) return -1;
    // A template is passed with an empty old file instead of its own path.
    if (cls_MailTemplate().of_SaveToTemplate(m_template ? QString() : m_mailFile, chosen) != 0)
        return -1;
    m_mailFile = chosen;
    return savePlain();
}

int cls_Pages::of_MailClose(bool editable, bool forced) {
    if (!of_HasMail()) {
        // Without a mail there is nothing to save; the state is only reset.
        reset();
        return 0;
    }
    if (editable && IsMailChanged()) {
        const int answer = platform::showMessage(
            QStringLiteral("msg_SaveMailBeforeContinue"), {}, MsgIcon::Question,
            forced ? MsgButtons::YesNo : MsgButtons::YesNoCancel);
        if (answer == platform::MsgCancel) return -1;
        if (answer == platform::MsgYes && of_MailSave(false) != 0) return -1;
    }
    if (m_soundCard) of_SoundClose();
    // The work folder is closed before the autosave is discarded and the state reset.
    m_ioMail.of_Close(m_workFolder);
    m_autoSave.discard();
    reset();
    ClearMailChanged();
    m_formatPad.of_ReleasePage();
    return 0;
}

void cls_Pages::reset() {
    // Slots are deleted from the last order position back to the first, with m_current set to each
    // slot in turn.
    for (int p = m_order.LastIndex(); p >= 0; --p) {
        m_current = m_order.Value(p);
        deleteSlot(m_current);
    }
    // Page windows of this controller that are not in any slot are deleted too.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *page = qobject_cast<frm_Page *>(window);
        if (page && page->of_GetController() == this) {
            page->of_SetPageHandler(nullptr);
            page->of_Delete();
        }
    }
    m_cascadeIndex = 0;
    m_current = -1;
    m_workFolder.clear();
    m_mailFile.clear();
    m_slots.clear();
    m_order.Reset();
    m_template = false;
    m_editedCopy = false;
    m_othersContent = false;
    updateCaption();
    ClearMailChanged();
}

int cls_Pages::of_MailDelete() {
    const QString text =
        QStringLiteral("Sure to delete ") +
        (cls_MailTemplate::of_IsMailTemplate(m_mailFile) ? QStringLiteral("template ''")
                                                         : QStringLiteral("mail ''")) +
        m_mailFile + QStringLiteral("''?");
    // Only Yes deletes the file.
    if (platform::showText(text, MsgIcon::Critical, MsgButtons::YesNo, 2) != platform::MsgYes)
        return -1;
    return of_MailDeleteIt(true);
}

int cls_Pages::of_MailDeleteIt(bool closeFirst) {
    // The name is kept here because closing the mail resets m_mailFile.
    const QString file = m_mailFile;
    // The close, and its offer to save, happens only when the file exists. The delete below runs
    // in either case.
    if (closeFirst && QFile::exists(file) && of_MailClose(true, false) == -1) return -1;
    const int result = cls_File().of_Delete(file, false);
    m_template = false;
    updateCaption();
    reset();
    return result;
}

int cls_Pages::of_MailParmSet() {
    const int result = m_parts.setMailParameters(m_parameters, m_firstTime);
    // m_firstTime is cleared only after the dialog succeeded.
    if (result == 0) m_firstTime = false;
    updateCaption();
    return result;
}

int cls_Pages::of_SlideshowSet() {
    return m_parts.setSlideShow(m_parameters);
}

int cls_Pages::of_SetSlideShow(MailParameters &parameters) {
    return m_parts.setSlideShow(parameters);
}

int cls_Pages::of_SetReplyMailName(bool isForward) {
    // The name is built from the current file, reply or forward, and the current time.
    const std::optional<QString> name =
        mailboxes::replyMailName(m_mailFile, isForward, QDateTime::currentDateTime());
    if (!name) {
        platform::MessageBoxRequest request;
        request.key = QStringLiteral("msg_FailedConstractFileName");
        request.text = platform::messageText(request.key) + QLatin1Char(' ') +
                       platform::messageText(isForward ? QStringLiteral("msg_MailForward")
                                                       : QStringLiteral("msg_MailReply")) +
                       platform::messageText(QStringLiteral("msg_useOriginalMail"));
        request.title = platform::programTitle();
        request.icon = MsgIcon::Exclamation;
        platform::messageBox().show(request);
        return -1;
    }
    m_mailFile = *name;
    return 0;
}

bool cls_Pages::of_HasMailFile() const {
    // Also requires the file to exist on disk.
    return of_HasMail() && !m_mailFile.isEmpty() && QFile::exists(m_mailFile);
}

void cls_Pages::showSoundCompress(const QString &recording) {
    frm_SoundCompress dialog(recording, *this, &m_sound, m_owner.window());
    platform::dialogs().execModal(dialog);
}

QString cls_Pages::chooseMedia(const QString &request, const QString &workFolder) {
    return mailChooser(request, workFolder);
}

void cls_Pages::setCompressAudio(bool compress) {
    // An unchanged value does not mark the mail changed.
    if (CompressAudio() == compress) return;
    m_parameters.CompressAudio = compress ? 1 : 0;
    MarkMailChanged();
}

void cls_Pages::updateCaption() {
    QString caption;
    if (!m_mailFile.isEmpty()) {
        // The path is shortened for display to 60 characters, and templates get a suffix.
        caption = cls_File().of_ToShortDisplay(m_mailFile, 60);
        if (m_template) caption += QStringLiteral("[Template] ");
    } else {
        caption =
            cls_ProductInfo::ProductVersion() + QLatin1Char(' ') + cls_ProductInfo::ProductName();
    }
    m_owner.setCaption(caption);
}

bool cls_Pages::of_IsReceivedMail() const {
    // A mail counts as received when it was not made here, or when it is an edited copy of someone
    // else's mail.
    return !m_ownMail || m_othersContent;
}

bool cls_Pages::of_PlaysRestoredVoices() const {
    return of_IsPlayOnly() && CompressAudio();
}

void cls_Pages::markMailChanged() {
    MarkMailChanged();
}

void cls_Pages::clearMailChanged() {
    ClearMailChanged();
}

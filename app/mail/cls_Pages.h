#pragma once

#include "app/IMailController.h"
#include "app/mail/cls_AutoSave.h"
#include "app/mail/cls_OrderIndex.h"
#include "app/mail/cls_ToolPad.h"
#include "app/mail/OwnerWindow.h"
#include "document/cls_IOMail.h"
#include "document/cls_IOPage.h"
#include "document/MailParameters.h"
#include "html/PageHtmlOutput.h"
#include "page/IPageController.h"
#include "player/IPlayerMail.h"
#include "send/IMailParmHost.h"
#include "send/ISoundCompressMail.h"
#include "sound/cls_Sound.h"
#include "sound/ISoundMailState.h"
#include "sound/ISoundPadHost.h"

#include <memory>
#include <optional>
#include <QPoint>
#include <QPointer>
#include <vector>

class frm_Page;
class IMailParts;
class IPageMusic;

// The mail controller: it owns the open mail (work folder, file, parameters), its page
// windows in their slots and order, the current page, the program-wide sound and the two
// floating pads. The main window routes every mail and page command here; the pages report
// their activation and closing here. Results: 0 done, -1 failed or cancelled.
class cls_Pages final : public IMailController,
                        public IPageController,
                        public ISoundMailState,
                        public IPlayerMail,
                        public IMailParmHost,
                        public ISoundPadHost,
                        public ISoundCompressMail {
public:
    // media: the media layer for the sound; null means the program-wide one.
    explicit cls_Pages(IMailParts &parts, media::IMediaControl *media = nullptr);
    ~cls_Pages() override;
    cls_Pages(const cls_Pages &) = delete;
    cls_Pages &operator=(const cls_Pages &) = delete;

    // ---- Mail
    int of_Register(QWidget *owner, bool clearChanged) override;
    void of_UnRegister() override;
    int of_MailNew() override;
    int of_MailNewWithTemplate() override;
    int of_MailOpen(const QString &file, const QString &startBox) override;
    int of_MailSave(bool toOutbox) override;
    int of_MailSaveAs() override;
    int of_MailClose(bool editable, bool forced) override;
    int of_MailDelete() override;
    int of_MailDeleteIt(bool closeFirst);
    int of_MailParmSet() override;
    int of_SlideshowSet() override;
    MailParameters &of_MailGetParm() override { return m_parameters; }
    // Renames the unsaved mail for a reply or a forward.
    int of_SetReplyMailName(bool isForward) override;
    int of_PageUbound() const override { return of_GetPageCount(); }
    int of_SetSlideShow(MailParameters &parameters) override;
    bool of_IsSending() const override { return m_sending; }
    int of_OfferRecovery() override;
    // Opens an autosaved mail as it was, under the user's own file, marked changed. 0 or -1.
    int of_MailRecover(const RecoveryPackage &left);
    int of_MailEditCopy() override;
    cls_AutoSave &autoSave() { return m_autoSave; }

    QString of_GetMailFileName() const override { return m_mailFile; }
    QString of_GetWorkDir() const override { return m_workFolder; }
    QString of_GetMailSubject() const override { return m_parameters.Subject; }
    bool of_HasMail() const { return !m_workFolder.isEmpty(); }
    bool of_HasMailFile() const override;
    bool of_IsTemplate() const { return m_template; }
    bool of_HasSoundCard() const override { return m_soundCard; }
    bool CompressAudio() const override { return m_parameters.CompressAudio != 0; }
    void setCompressAudio(bool compress) override;

    // ---- Pages
    int of_PageNew(const QString &pageFile) override;
    int of_PageDelete(bool confirm) override;
    int of_PageChangeOrder() override;
    int of_ChangeTitle() override;
    int of_PageGetUBound() const { return m_order.Count() - 1; }
    int of_GetPageCount() const override;
    // The page at an order position; null when outside.
    frm_Page *of_GetPage(int orderPosition) const override;
    QWidget *of_GetCurrentPage() const override;
    int of_GetCurrentPageIndex() const { return m_current; }
    void of_SetCurrentPageIndex(const QWidget *page);
    QList<QWidget *> pagesInOrder() const override;
    // The page titles in page order.
    QStringList pageTitles() const override;
    const cls_OrderIndex &order() const { return m_order; }
    void of_PageDeActivate() {}
    void of_RestoreWindow();
    void of_WindowState(bool minimized) override;
    void of_Stop();

    // ---- Sound and pads
    int of_SoundSave() override;
    int of_SoundPlay(bool continuePlaying) override;
    bool of_SoundIsPlaying() override { return m_sound.of_IsPlaying(); }
    int of_SoundGetMode();
    void of_ToggleFormatPad(bool show) override;
    void of_ToggleAudioPad(bool show) override;
    bool of_HasFormatPad() const { return m_formatPad.isUsed(); }
    bool of_HasAudioPad() const { return m_audioPad.isUsed(); }
    void of_SetFormatPadCaption() { m_formatPad.of_WindowCaption(); }
    void of_SetAudioPadCaption() { m_audioPad.of_WindowCaption(); }
    cls_ToolPad &formatPad() { return m_formatPad; }
    cls_ToolPad &audioPad() { return m_audioPad; }
    // What the audio pad and its music dialog ask of the mail.
    void showSoundCompress(const QString &recording) override;
    void showHelp(const QString &topic) override { m_owner.showHelp(topic); }
    QString chooseMedia(const QString &request, const QString &workFolder) override;
    void keyDown(int key, Qt::KeyboardModifiers modifiers) override {
        m_owner.of_KeyDown(key, modifiers, false);
    }
    cls_Sound &sound() { return m_sound; }

    // ---- IPageController
    IPageOwner *of_GetOwnerForm() const override;
    bool of_IsPlayOnly() const override { return m_owner.isPlayOnly(); }
    void of_PageActivate(frm_Page &page) override;
    int of_PageUnload(frm_Page &page) override;
    void of_FormatText(QWidget *control) override { m_formatPad.of_FormatText(control); }
    bool runMaximized() const override { return m_parameters.RunMaximized != 0; }
    int of_SoundOpen(const QString &file, bool editOnly) override;
    int of_SoundClose() override;
    void of_SoundStop() override;
    int of_SoundGetlength() override { return m_sound.of_GetLength(); }
    int of_SoundCopyInitialFile(const QString &target) override;
    cls_Sound *of_GetSound() override { return &m_sound; }
    const ISoundMailState *of_GetSoundMailState() const override { return this; }
    bool of_IsReceivedMail() const override;
    void markMailChanged() override;
    void clearMailChanged() override;

    // ---- ISoundMailState
    bool of_PlaysRestoredVoices() const override;
    QString of_GetWorkFolder() const override { return m_workFolder; }

private:
    // Gives the audio pad the sound and the current page's music list.
    void bindAudioPad();
    struct Slot {
        QPointer<frm_Page> page;
        bool inUse = false;
        QString file;
        std::unique_ptr<IPageMusic> music;
    };

    int openMail(const QString &file, bool forNew, const QString &startBox);
    int loadPages();
    int loadPage(const QString &pageFile, bool last);
    int savePlain();
    // Writes every page's description and objects in page order. 0 or -1.
    int writePages(QStringList &pageFiles);
    // Puts the unsaved state into the work folder for an autosave: the folder, or empty
    // when there is nothing unsaved.
    QString writeForAutoSave();
    void reset();
    void updateCaption();
    // The title the user gives; nothing when cancelled (or, for a new page, left empty).
    std::optional<QString> askTitle(const QString &current, bool isNew);
    int freeSlot();
    int slotOf(const QWidget *page) const;
    frm_Page *currentPage() const;
    void deleteSlot(int slot);
    void cascade(QWidget *page);
    void showPagesInOrder();
    MailHooks storageHooks();

    IMailParts &m_parts;
    mutable OwnerWindow m_owner;
    QString m_mailFile;
    QString m_workFolder;
    bool m_template = false;
    // The open mail was made here: new, or a package this user saved (OwnMailRecord).
    bool m_ownMail = true;
    // A received mail the user chose to edit: it is saved under a new name.
    bool m_editedCopy = false;
    // The open mail is an edited copy of someone else's: its actions ask before they start.
    bool m_othersContent = false;
    bool m_soundCard = false;
    bool m_minimized = false;
    bool m_firstTime = false;
    // The parameters dialog is open for Send.
    bool m_sending = false;
    std::vector<Slot> m_slots;
    int m_current = -1;
    cls_OrderIndex m_order;
    QPoint m_cascade[5];
    int m_cascadeIndex = 0;
    MailParameters m_parameters;
    cls_Sound m_sound;
    cls_ToolPad m_formatPad;
    cls_ToolPad m_audioPad;
    cls_IOMail m_ioMail;
    cls_IOPage m_ioPage;
    // Every page writes its Web pages through it in the same pass as its description.
    PageHtmlOutput m_html;
    cls_AutoSave m_autoSave;
};

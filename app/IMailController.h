#pragma once

#include <QList>
#include <QString>

class QWidget;

// What the main window asks of the mail controller, the owner of the open mail and its
// page windows. Results: 0 done, -1 failed or cancelled.
//
// The main window reaches a page window's own operations by name, as the page windows
// are no type it knows: "of_Go"(int state, int x, int y) runs or stops the page and
// "of_ProcessDragDrop"(QWidget *source, int x, int y) adds the object that source stands
// for. A page without the member skips the call.
class IMailController {
public:
    virtual ~IMailController() = default;

    // Binds the controller to its owner window (which it tells of caption, enabling and
    // progress by name); makes the first work folder.
    virtual int of_Register(QWidget *owner, bool clearChanged) = 0;
    virtual void of_UnRegister() = 0;

    virtual int of_MailNew() = 0;
    virtual int of_MailNewWithTemplate() = 0;
    // With an empty file the mail chooser opens in startBox ("MailInbox!", ...).
    virtual int of_MailOpen(const QString &file, const QString &startBox) = 0;
    virtual int of_MailSave(bool toOutbox) = 0;
    virtual int of_MailSaveAs() = 0;
    virtual int of_MailClose(bool editable, bool forced) = 0;
    virtual int of_MailDelete() = 0;
    virtual int of_MailParmSet() = 0;
    virtual int of_SlideshowSet() = 0;
    // Offers the mails that a program which ended without closing them autosaved, while no
    // mail of the user's is open. 1 when one was recovered, else 0.
    virtual int of_OfferRecovery() { return 0; }

    virtual QString of_GetMailFileName() const = 0;
    virtual QString of_GetWorkDir() const = 0;
    // A mail is open and its file exists.
    virtual bool of_HasMailFile() const = 0;
    // The open mail came from someone else: it opens in the player first.
    virtual bool of_IsReceivedMail() const { return false; }
    virtual bool of_HasSoundCard() const = 0;
    // The mail's audio compression choice.
    virtual bool CompressAudio() const = 0;

    virtual int of_PageNew(const QString &pageFile) = 0;
    virtual int of_PageDelete(bool confirm) = 0;
    virtual int of_PageChangeOrder() = 0;
    virtual int of_ChangeTitle() = 0;
    virtual int of_GetPageCount() const = 0;
    // The current page window, nullptr when there is none.
    virtual QWidget *of_GetCurrentPage() const = 0;
    // Every page window in page order.
    virtual QList<QWidget *> pagesInOrder() const = 0;

    // Saves the current page's voice.
    virtual int of_SoundSave() = 0;
    virtual void of_ToggleFormatPad(bool show) = 0;
    virtual void of_ToggleAudioPad(bool show) = 0;
    // Hides or restores the page windows and pads as the main window is minimised or not.
    virtual void of_WindowState(bool minimized) = 0;
};

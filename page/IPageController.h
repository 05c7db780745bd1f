#pragma once

#include <QString>

class cls_Sound;
class IPageOwner;
class ISoundMailState;
class QWidget;
class frm_Page;

// What a page window asks of the one that manages it: the mail controller while editing,
// the player while playing. Results: 0 done, -1 failed or refused.
class IPageController {
public:
    virtual ~IPageController() = default;

    // The owner window (the main window, or the player); may be null.
    virtual IPageOwner *of_GetOwnerForm() const = 0;
    virtual bool of_IsPlayOnly() const = 0;
    virtual QString of_GetWorkDir() const = 0;

    virtual void of_PageActivate(frm_Page &page) = 0;
    // -1 refuses the close.
    virtual int of_PageUnload(frm_Page &page) = 0;
    virtual int of_ChangeTitle() = 0;
    // Hands the object control to the format pad while the pad is in use.
    virtual void of_FormatText(QWidget *control) = 0;
    virtual bool of_HasSoundCard() const = 0;
    // The mail parameter RunMaximized.
    virtual bool runMaximized() const = 0;

    // The program-wide sound object.
    virtual int of_SoundOpen(const QString &file, bool editOnly) = 0;
    virtual int of_SoundClose() = 0;
    virtual void of_SoundStop() = 0;
    virtual int of_SoundSave() = 0;
    // Milliseconds of the sound now open.
    virtual int of_SoundGetlength() = 0;
    // Puts the empty starting recording at target.
    virtual int of_SoundCopyInitialFile(const QString &target) = 0;
    // The program-wide sound itself, for click actions that play around the page voice.
    virtual cls_Sound *of_GetSound() = 0;
    virtual const ISoundMailState *of_GetSoundMailState() const = 0;
    // The open mail came from someone else (opened from the Inbox or a runner, or shown
    // play-only): what its click actions start is confirmed first.
    virtual bool of_IsReceivedMail() const = 0;

    // The program-wide mail-changed flag.
    virtual void markMailChanged() = 0;
    virtual void clearMailChanged() = 0;
};

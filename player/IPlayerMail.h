#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class frm_Page;
struct MailParameters;

// What the player asks of the mail controller it borrows while it plays. Results: 0 done,
// -1 failed (the controller has told the user).
class IPlayerMail {
public:
    virtual ~IPlayerMail() = default;

    // Makes window the owner the controller and its pages report to.
    virtual int of_Register(QWidget *owner, bool clearChanged) = 0;
    virtual int of_MailOpen(const QString &file, const QString &startBox) = 0;
    virtual int of_MailClose(bool editable, bool forced) = 0;
    virtual QString of_GetMailFileName() const = 0;
    virtual QString of_GetMailSubject() const = 0;
    virtual MailParameters &of_MailGetParm() = 0;
    // The page titles in page order.
    virtual QStringList pageTitles() const = 0;
    // The page at an order position; null when outside.
    virtual frm_Page *of_GetPage(int orderPosition) const = 0;
    virtual QList<QWidget *> pagesInOrder() const = 0;
    // The page the editor works on, nullptr when there is none.
    virtual QWidget *of_GetCurrentPage() const = 0;
    virtual bool of_HasSoundCard() const = 0;
    // The open mail came from someone else: it is only played unless the user asks to edit
    // a copy.
    virtual bool of_IsReceivedMail() const = 0;
    // Makes the open received mail the user's own new mail, without a file yet. 0 or -1.
    virtual int of_MailEditCopy() = 0;

    // The program-wide sound.
    virtual int of_SoundOpen(const QString &file, bool editOnly) = 0;
    virtual int of_SoundClose() = 0;
    virtual void of_SoundStop() = 0;
    virtual int of_SoundPlay(bool continuePlaying) = 0;
    virtual bool of_SoundIsPlaying() = 0;
};

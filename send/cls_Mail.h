#pragma once

#include "send/cls_FIFO.h"
#include "send/cls_MailConnectionParm.h"
#include "send/cls_MailParm.h"

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class IOutgoingFile;
class IPagePicture;
class SmtpTransport;
struct MailMessage;

// The Outbox and the SMTP sender: each package goes out over one connection per batch
// and moves to Sent Items only once the server accepted it for every recipient.
class cls_Mail {
public:
    explicit cls_Mail(IOutgoingFile &outgoing);
    ~cls_Mail();
    cls_Mail(const cls_Mail &) = delete;
    cls_Mail &operator=(const cls_Mail &) = delete;

    static QString outboxFolder();
    static QString sentItemsFolder();
    // Where Web-page mails for the desktop's mail program are written: a folder of the
    // private work root, private itself; empty when none can be had.
    static QString mailFileFolder();

    cls_MailConnectionParm connection;
    // Hand each package to the desktop's mail program instead of the SMTP server.
    bool viaMapi = false;
    // Draws the first page for Web-page mail; none (no window to draw in) leaves the page
    // picture out.
    IPagePicture *pagePicture = nullptr;
    // When not empty, the recipients of every package instead of its own lists.
    QString overrideTo;
    // The status line; an empty text puts back what it showed before.
    std::function<void(const QString &)> onStatus;

    // Reaches the server and logs in with the connection as it stands. 0, or -1 after
    // msg_FailedToConnect.
    int of_Connect();

    // Sends the package, or every "*.qlo" of the Outbox when it is empty; with confirm
    // asks first. As of_SendList.
    int of_Send(const QString &package, bool confirm);
    // Sends the packages in turn; those in the Outbox that went out whole move to Sent Items.
    // 0 when all went out, -1 when the batch stopped, -2 when some recipients were passed over.
    int of_SendList(const QStringList &packages);
    // 0 when every recipient got the package, -1 when the batch stops, -2 when a
    // recipient failed and the user chose to go on.
    int of_SendPackage(const QString &package, bool last);

    void of_MailDebugEvent(const QString &text) { m_log.Add(text); }
    const cls_FIFO &activityLog() const { return m_log; }
    // The log for technical support; msg_NoLog when empty.
    void of_ShowStatus();

private:
    int sendThroughMapi(const cls_MailParm &mail, const QString &attachment, bool runner);
    int sendOne(cls_MailParm &mail, const QString &attachment, bool runner, const QString &sentTime,
                const QString &prefix, bool last);
    // The failure dialog: 0 to go on, -1 to stop.
    MailMessage messageFor(const MailParameters &p, const QString &sentTime) const;
    // Composes and sends one message; as sendOne.
    int transmit(const MailMessage &message, const QString &what, const QString &prefix, bool last);
    // Send types 1 and 2: the first page in the body. As of_SendPackage.
    int sendWebPage(const QString &package, cls_MailParm &mail, const QStringList &recipients,
                    const QString &sentTime, bool last);
    // Writes the message as an unsent ".eml" draft and opens it with the desktop's program.
    int handToMailProgram(MailMessage message);
    // Drafts are left for the mail program to read; those older than a day in the folder of
    // keep go, never keep.
    void removeOldDrafts(const QString &keep);
    int failure(const QString &what, const QString &error, bool last, const MailMessage &message);
    void status(const QString &text);
    bool moveToSentItems(const QString &package);

    IOutgoingFile &m_outgoing;
    cls_FIFO m_log;
    std::unique_ptr<SmtpTransport> m_transport;
    bool m_toldAboutMailFile = false;
};

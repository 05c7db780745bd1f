#pragma once

#include "send/cls_FIFO.h"
#include "send/cls_MailConnectionParm.h"
#include "send/cls_MailParm.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <QString>
#include <QStringList>

class DeliveryRecord;
class IOutgoingFile;
class IPagePicture;
class SmtpTransport;
struct MailMessage;

// Where a send stands: the message to the recipient-th of recipients, bytes of it handed
// to the server so far.
struct SendProgress {
    int recipient = 0;
    int recipients = 0;
    qint64 bytesSent = 0;
    qint64 bytesTotal = 0;
};

// The Outbox and the SMTP sender: each package goes out over one connection per batch
// and moves to Sent Items only once the server accepted it for every recipient. What was
// accepted is kept beside the package (DeliveryRecord), so a retry skips those recipients.
// Each message is uploaded on a worker thread while the caller's event loop keeps running.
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
    // Called on the caller's thread at each message and about ten times a second during it.
    std::function<void(const SendProgress &)> onProgress;
    // Stops the batch after the message being sent; callable from any thread.
    void cancel() { m_cancelled = true; }

    // Reaches the server and logs in with the connection as it stands, on a worker thread
    // while the caller's events are handled. 0, or -1 after msg_FailedToConnect saying what
    // failed.
    int of_Connect();

    // Sends the package, or every "*.qlo" of the Outbox when it is empty; with confirm
    // asks first. As of_SendList.
    int of_Send(const QString &package, bool confirm);
    // Sends the packages in turn; those in the Outbox that went out whole move to Sent Items.
    // 0 when all went out, -1 when the batch stopped, -2 when some recipients were passed over.
    int of_SendList(const QStringList &packages);
    // 0 when every recipient got the package, -1 when the batch stops, -2 when a
    // recipient was refused or the package failed and the user chose to go on.
    int of_SendPackage(const QString &package, bool last);

    void of_MailDebugEvent(const QString &text) { m_log.Add(text); }
    const cls_FIFO &activityLog() const { return m_log; }
    // The log for technical support; msg_NoLog when empty.
    void of_ShowStatus();

private:
    int sendThroughMapi(const cls_MailParm &mail, const QString &attachment, bool runner);
    // 0 sent, 1 this recipient refused (go on with the next), -2 the package failed and the
    // user chose to go on with the other packages, -1 the batch stops.
    int sendOne(cls_MailParm &mail, const QString &attachment, bool runner, const QString &sentTime,
                const QString &prefix, bool last);
    MailMessage messageFor(const MailParameters &p, const QString &sentTime) const;
    // Composes and sends one message, once more over a new connection when the old one
    // dropped; as sendOne.
    int transmit(const MailMessage &message, const QString &what, const QString &prefix, bool last);
    // Runs the upload on a worker thread, reporting progress, while this thread's events
    // are handled.
    bool deliver(const QStringList &recipients, const QByteArray &bytes, QString &error);
    // Whether the recipient still waits for the package (not accepted before); when it does,
    // reports the message to it as the index-th of count.
    bool awaits(const DeliveryRecord &record, const QString &recipient, qsizetype index,
                qsizetype count);
    // Records what one recipient's message came to; the result of sendOne passed on.
    int recordResult(DeliveryRecord &record, const QString &recipient, int sent);
    // The batch stops at the user's word; the record keeps what went out.
    int stopCancelled(DeliveryRecord &record);
    void reportProgress();
    void makeTransport();
    // Moves the transport's notes to the log.
    void flushTrace();
    // Send types 1 and 2: the first page in the body. As of_SendPackage.
    int sendWebPage(const QString &package, cls_MailParm &mail, const QStringList &recipients,
                    DeliveryRecord &record, const QString &sentTime, bool last);
    // Writes the message as an unsent ".eml" draft and opens it with the desktop's program.
    int handToMailProgram(MailMessage message);
    // Drafts are left for the mail program to read; those older than a day in the folder of
    // keep go, never keep.
    void removeOldDrafts(const QString &keep);
    // The failure dialog, with advice on what to do: 0 to go on, -1 to stop.
    int failure(const QString &what, const QString &error, const QString &advice, bool last,
                const MailMessage &message);
    void status(const QString &text);
    bool moveToSentItems(const QString &package);

    IOutgoingFile &m_outgoing;
    cls_FIFO m_log;
    std::unique_ptr<SmtpTransport> m_transport;
    bool m_toldAboutMailFile = false;
    std::atomic<bool> m_cancelled{false};
    SendProgress m_progress;
    // Recipients the server refused in this batch, with its reply, for the closing message.
    QStringList m_refused;
    // What the last failed message came to, for the record.
    QString m_lastError;
    // The transport's notes from the worker thread, moved to the log after each message.
    std::mutex m_traceMutex;
    QStringList m_trace;
};

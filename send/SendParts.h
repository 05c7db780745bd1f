#pragma once

#include "send/cls_Mail.h"
#include "send/cls_MailDestination.h"
#include "send/OutgoingPackage.h"

class IPagePicture;

// What the main window asks of sending: the connection, the Outbox and the activity log.
class SendParts {
public:
    SendParts() : m_mail(m_outgoing) {}

    void loadMailDestination() { m_destination.LoadValue(); }
    // Connecting asks for the connection parameters (the password stays in memory), reaches
    // the server and then offers to send the Outbox. False when the user cancelled or the
    // server could not be reached.
    bool setConnected(bool connect);
    // Where sending reports its steps; an empty text puts back the line's usual text.
    void setStatusLine(std::function<void(const QString &)> show) {
        m_mail.onStatus = std::move(show);
    }
    // Where sending shows how far the batch has come: done of total.
    void setProgress(std::function<void(int done, int total)> show);
    // Sends the Outbox without asking, when connected or sending through the mail program;
    // does nothing while a send runs (its events let the user ask again).
    void sendOutbox();
    // Says on the status line that mails wait in the Outbox, unsent, and the first time in
    // a message too; nothing when the Outbox is empty.
    void tellMailWaits();
    // Stops sending after the message being sent; nothing when no send runs.
    void cancelSend() { m_mail.cancel(); }
    void showMailActivity() { m_mail.of_ShowStatus(); }
    // Where Web-page mail gets its picture of the first page.
    void setPagePicture(IPagePicture *picture) { m_mail.pagePicture = picture; }
    // Connected, and (unless the mail program sends) the computer is online.
    bool isConnected() const;

private:
    // Sends the Outbox once at a time.
    void send(bool confirm);

    OutgoingPackageFile m_outgoing;
    cls_Mail m_mail;
    cls_MailDestination m_destination;
    bool m_connected = false;
    bool m_sending = false;
    bool m_toldMailWaits = false;
};

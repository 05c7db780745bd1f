#pragma once

#include "send/cls_Mail.h"
#include "send/cls_MailDestination.h"
#include "send/OutgoingPackage.h"

// What the main window asks of sending: the connection, the Outbox and the activity log.
class SendParts {
public:
    SendParts() : m_mail(m_outgoing) {}

    void loadMailDestination() { m_destination.LoadValue(); }
    // Connecting asks for the connection parameters (the password stays in memory) and then
    // offers to send the Outbox. False when the user cancelled.
    bool setConnected(bool connect);
    // Sends the Outbox without asking, when connected or sending through the mail program.
    void sendOutbox();
    void showMailActivity() { m_mail.of_ShowStatus(); }

private:
    OutgoingPackageFile m_outgoing;
    cls_Mail m_mail;
    cls_MailDestination m_destination;
    bool m_connected = false;
};

#pragma once

#include <QString>

// Why the SMTP server did not take a message, sorted so that the user is told what failed
// and what to do, and so that the Outbox knows whether to go on with the next recipient.
struct SendFailure {
    enum Kind {
        None,
        Settings,           // the settings allow no connection
        ServerNotFound,     // the server's name does not resolve
        ConnectionRefused,  // nothing answers at that port
        SecureConnection,   // TLS could not be set up (no STARTTLS, wrong port for TLS)
        CertificateRefused, // the server's certificate is not trusted
        LoginRefused,       // the user name or password was not accepted
        SenderRefused,      // MAIL FROM refused
        AddressRefused,     // RCPT TO refused: address names which
        MessageRefused,     // the message itself refused after DATA
        ConnectionDropped,  // the connection closed or stopped answering part-way
        Other
    };

    Kind kind = None;
    // The refused address, for SenderRefused and AddressRefused.
    QString address;
    // The server's last reply, or libcurl's words when the server said nothing.
    QString reply;

    // From libcurl's result and the last command and reply of the conversation.
    static SendFailure classify(int curlCode, const QString &lastCommand, const QString &lastReply,
                                const QString &curlText);
    // Only this recipient failed; the connection can serve the next one.
    bool recipientOnly() const { return kind == AddressRefused; }
    // What failed, in one sentence, and what to do about it.
    QString explanation(const QString &server) const;
};

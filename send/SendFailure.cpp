/*
 * Turns the end of a libcurl SMTP transfer into a SendFailure kind and a sentence for the user.
 * classify first checks libcurl's own codes for name lookup, connection, TLS and login. It then
 * reads the server's last three-digit reply against the last command sent. Only when the server
 * refused nothing does it treat transport errors as a dropped connection. explanation turns the
 * kind, the address and the reply into text that names the server.
 */
#include "send/SendFailure.h"

#include <curl/curl.h>

namespace {

// Reads the first three characters as a number: "550 no such user" gives 550, and a reply that
// does not start with digits gives 0.
int replyCode(const QString &reply) {
    bool ok = false;
    const int code = reply.left(3).toInt(&ok);
    return ok ? code : 0;
}

} // namespace

SendFailure SendFailure::classify(int curlCode, const QString &lastCommand,
                                  const QString &lastReply, const QString &curlText) {
    SendFailure f;
    // The server's reply is kept only when it was a refusal of 400 or more; otherwise libcurl's
    // text describes the failure.
    f.reply = replyCode(lastReply) >= 400 ? lastReply : curlText;
    // These libcurl codes decide the kind before any server reply is looked at.
    switch (CURLcode(curlCode)) {
    case CURLE_OK:
        f.kind = None;
        return f;
    case CURLE_COULDNT_RESOLVE_HOST:
        f.kind = ServerNotFound;
        return f;
    case CURLE_COULDNT_CONNECT:
        f.kind = ConnectionRefused;
        return f;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        f.kind = CertificateRefused;
        return f;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
        f.kind = SecureConnection;
        return f;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        f.kind = LoginRefused;
        return f;
    default:
        break;
    }
    // A refusal is the server's 4xx or 5xx answer to the command just sent; 421 closes the
    // connection whatever the command (servers that allow so many mails per connection).
    const int code = replyCode(lastReply);
    // 421 is checked before the command, so a 421 after RCPT counts as a dropped connection, not a
    // refused address.
    if (code == 421) {
        f.kind = ConnectionDropped;
        return f;
    }
    if (code >= 400) {
        if (lastCommand.startsWith(QLatin1String("RCPT "))) {
            f.kind = AddressRefused;
            f.address = lastCommand.mid(5);
        } else if (lastCommand.startsWith(QLatin1String("MAIL "))) {
            f.kind = SenderRefused;
            f.address = lastCommand.mid(5);
        } else if (lastCommand == QLatin1String("DATA") || lastCommand == QLatin1String(".")) {
            f.kind = MessageRefused;
        } else {
            f.kind = Other;
        }
        return f;
    }
    // No refusal came from the server, so these transport errors mean the connection ended
    // part-way.
    switch (CURLcode(curlCode)) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
        f.kind = ConnectionDropped;
        break;
    default:
        f.kind = Other;
    }
    return f;
}

QString SendFailure::explanation(const QString &server) const {
    switch (kind) {
    case None:
        return {};
    // For Settings, reply already holds the whole sentence.
    case Settings:
        return reply;
    case ServerNotFound:
        return QStringLiteral("The mail server %1 was not found. Check the server name in the "
                              "connection settings and that this computer is online.")
            .arg(server);
    case ConnectionRefused:
        return QStringLiteral("The connection to %1 was refused: nothing answers at that port. "
                              "Check the server name and port in the connection settings.")
            .arg(server);
    case SecureConnection:
        return QStringLiteral("A secure connection to %1 could not be set up. Check that the "
                              "security choice and the port match what the server offers.")
            .arg(server);
    case CertificateRefused:
        return QStringLiteral("The certificate of %1 is not trusted. Check the server name, or "
                              "give the server's certificate in the connection settings.")
            .arg(server);
    case LoginRefused:
        return QStringLiteral("The server %1 refused the login. Check the e-mail address used "
                              "to log in and the password.")
            .arg(server);
    case SenderRefused:
        return QStringLiteral("The server refused the sender address %1 (%2). Check your "
                              "e-mail address in the connection settings.")
            .arg(address, reply);
    case AddressRefused:
        return QStringLiteral("The server refused the address %1 (%2). Check this recipient's "
                              "address.")
            .arg(address, reply);
    case MessageRefused:
        return QStringLiteral("The server refused the mail itself (%1). It may be too large "
                              "for the server.")
            .arg(reply);
    case ConnectionDropped:
        return QStringLiteral("The connection to %1 was dropped part-way (%2). Send again: "
                              "recipients who already got the mail are not sent it twice.")
            .arg(server, reply);
    // Other falls through to the general sentence after the switch, which quotes the server's
    // answer.
    case Other:
        break;
    }
    return QStringLiteral("The mail server %1 answered: %2").arg(server, reply);
}

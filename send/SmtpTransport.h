#pragma once

#include "send/cls_MailConnectionParm.h"

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

typedef void CURL;

// The SMTP conversation through libcurl. One transport serves a batch: the connection
// opened by the first mail is kept for the next ones.
class SmtpTransport {
public:
    explicit SmtpTransport(const cls_MailConnectionParm &connection);
    ~SmtpTransport();
    SmtpTransport(const SmtpTransport &) = delete;
    SmtpTransport &operator=(const SmtpTransport &) = delete;

    // The server's answers and the transport's notes, for the activity log. Never the
    // password or what the client sends.
    std::function<void(const QString &)> onTrace;

    // Empty when the settings allow a connection; else why not (a password that would
    // travel without TLS to a server not named for it, an unknown security choice).
    QString problem() const;
    // The server's URL as used.
    QString url() const;
    // Opens a connection of its own as far as the login, and closes it: whether the server
    // can be reached and takes the user. 0, else the transport's error number (-1 for
    // settings that allow no connection) with the reason in error.
    int check(QString &error);
    // Hands one message to the server. True when the server accepted it; else error says
    // why.
    bool send(const QString &sender, const QStringList &recipients, const QByteArray &message,
              QString &error);

private:
    bool passwordNeedsTls() const;
    // The server, security, credentials and time-outs; false when the settings allow none.
    bool prepare(CURL *curl, QString &error);
    QString failure(int code, const char *detail) const;

    cls_MailConnectionParm m_connection;
    CURL *m_curl = nullptr;
    QByteArray m_caBundle;
};

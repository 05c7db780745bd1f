#pragma once

#include "send/cls_MailConnectionParm.h"
#include "send/SendFailure.h"

#include <atomic>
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

    // The server's replies, each after "Server: ", for the activity log. Never the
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
    // why and lastFailure() what kind of failure it was. After any failure but a refused
    // recipient the next message opens a new connection. May run on a worker thread.
    bool send(const QString &sender, const QStringList &recipients, const QByteArray &message,
              QString &error);
    const SendFailure &lastFailure() const { return m_failure; }
    // Bytes of the current message handed to the connection so far; read from any thread.
    qint64 uploaded() const { return m_uploaded.load(); }

    // For the trace callback.
    void noteConversation(bool fromServer, const QString &line);

private:
    bool passwordNeedsTls() const;
    // The server, security, credentials and time-outs; false when the settings allow none.
    bool prepare(CURL *curl, QString &error);
    QString failure(int code, const char *detail) const;
    void classify(int code, const char *detail);

    cls_MailConnectionParm m_connection;
    CURL *m_curl = nullptr;
    QByteArray m_caBundle;
    SendFailure m_failure;
    // The last command sent (its verb, or "RCPT <address>"; never what AUTH sends), the
    // first 4xx or 5xx reply of the message and the command it answered.
    QString m_lastCommand;
    QString m_refusedCommand;
    QString m_refusal;
    std::atomic<qint64> m_uploaded{0};
};

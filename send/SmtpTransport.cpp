/*
 * Carries one SMTP conversation per message through libcurl, and also a connect-only check. The
 * constructor builds the CA bundle once. prepare applies the server URL, security level, bundle,
 * credentials, time-outs and trace hook to a handle; check and send both call it after clearing
 * the per-message conversation notes. During a transfer, trace feeds each line to
 * noteConversation, which keeps the first refusal and the command it answered, and classify then
 * turns the curl result and those notes into lastFailure(). send keeps its handle in m_curl across
 * messages, while check always uses a handle of its own.
 */
#include "send/SmtpTransport.h"

#include <QFile>

#include <curl/curl.h>
#include <mutex>

namespace {

const char *const SystemBundle = "/etc/ssl/certs/ca-certificates.crt";

// Passed to readUpload through READDATA: the message and the shared count of bytes already handed
// over, which uploaded() reads from other threads.
struct Upload {
    const QByteArray *data;
    std::atomic<qint64> *offset;
};

// libcurl's read callback copies up to size*count bytes from the current offset and advances it;
// at the end it copies nothing and returns 0, which ends the upload. E.g. a 10 000-byte message
// read into a 4096-byte buffer goes out as 4096, 4096, 1808, then 0.
size_t readUpload(char *buffer, size_t size, size_t count, void *user) {
    auto *upload = static_cast<Upload *>(user);
    const qint64 offset = upload->offset->load();
    const qsizetype left = upload->data->size() - offset;
    const qsizetype chunk = qMin<qsizetype>(left, qsizetype(size * count));
    memcpy(buffer, upload->data->constData() + offset, size_t(chunk));
    upload->offset->store(offset + chunk);
    return size_t(chunk);
}

// Installed by prepare with the transport as user data; it returns 0 in every case.
int trace(CURL *, curl_infotype type, char *data, size_t size, void *user) {
    // What the client sends holds the password: it is never logged, and only its command
    // is noted, to tell what a refusal answered.
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    auto *transport = static_cast<SmtpTransport *>(user);
    // At most 4096 bytes are decoded, and trimming drops the CRLF that ends each SMTP line.
    const QString line = QString::fromUtf8(data, qsizetype(qMin<size_t>(size, 4096))).trimmed();
    if (type == CURLINFO_HEADER_OUT) {
        // Client lines go to noteConversation only, never to onTrace.
        transport->noteConversation(false, line);
        return 0;
    }
    // Only CURLINFO_TEXT reaches this test, and it is dropped unnoted.
    if (type != CURLINFO_HEADER_IN) return 0;
    transport->noteConversation(true, line);
    // The activity log is read by users: the server's replies say what happened, the
    // library's own notes only how.
    if (transport->onTrace) transport->onTrace(QStringLiteral("Server: ") + line);
    return 0;
}

} // namespace

SmtpTransport::SmtpTransport(const cls_MailConnectionParm &connection) : m_connection(connection) {
    // call_once runs the global initialisation once per process, even when transports are made on
    // several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // With no CA file the bundle stays empty, and prepare then leaves libcurl's own certificate
    // store in use.
    if (!m_connection.CAFile.isEmpty()) {
        // The file is trusted besides the system's certificates, not instead of them.
        QFile system(QString::fromLatin1(SystemBundle));
        // The newline keeps the extra file's first certificate off the last system line; if the
        // system bundle cannot be read, the extra file is trusted alone.
        if (system.open(QIODevice::ReadOnly)) m_caBundle = system.readAll() + '\n';
        QFile extra(m_connection.CAFile);
        if (extra.open(QIODevice::ReadOnly)) m_caBundle += extra.readAll();
    }
}

SmtpTransport::~SmtpTransport() {
    // m_curl holds the connection kept between messages of a batch; check frees its own handles
    // itself.
    if (m_curl) curl_easy_cleanup(m_curl);
}

bool SmtpTransport::passwordNeedsTls() const {
    // True when a password is set and the server differs from PlainAuthHost, compared trimmed and
    // ignoring case; an empty PlainAuthHost makes any password on a named server need TLS.
    return !m_connection.Password.isEmpty() &&
           m_connection.PlainAuthHost.trimmed().compare(m_connection.MailHost.trimmed(),
                                                        Qt::CaseInsensitive) != 0;
}

QString SmtpTransport::problem() const {
    static const QStringList known = {QStringLiteral("auto"), QStringLiteral("starttls"),
                                      QStringLiteral("tls"), QStringLiteral("none")};
    // Checked in order, so only the first problem is reported; the comparison is case-sensitive,
    // so "TLS" is refused.
    if (!known.contains(m_connection.Security))
        return QStringLiteral("The connection's Security must be auto, starttls, tls or none, "
                              "not '%1'.")
            .arg(m_connection.Security);
    if (m_connection.MailHost.trimmed().isEmpty()) return QStringLiteral("No SMTP server is set.");
    // Plain text with a password is allowed only toward the host named in PlainAuthHost.
    if (m_connection.Security == QLatin1String("none") && passwordNeedsTls())
        return QStringLiteral("The password would travel without encryption to %1. Choose a "
                              "secure connection or allow this server by name.")
            .arg(m_connection.MailHost);
    if (!m_connection.CAFile.isEmpty() && !QFile::exists(m_connection.CAFile))
        return QStringLiteral("The certificate file %1 does not exist.").arg(m_connection.CAFile);
    return {};
}

QString SmtpTransport::url() const {
    const bool implicitTls = m_connection.Security == QLatin1String("tls");
    const int port = m_connection.port();
    return (implicitTls ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) +
           m_connection.MailHost.trimmed() + QLatin1Char(':') + QString::number(port);
}

bool SmtpTransport::prepare(CURL *curl, QString &error) {
    // problem() runs before the null check, so a settings fault is reported even when no handle
    // could be made.
    error = problem();
    if (!error.isEmpty()) return false;
    if (!curl) {
        error = QStringLiteral("The mail transport could not start.");
        return false;
    }
    const QByteArray address = url().toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    // The handle may only speak the two SMTP schemes, whatever the URL holds.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops answering fails the mail instead of hanging the batch.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    // Together with the next line, a transfer that moves less than 1 byte per second for 30
    // seconds is aborted.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    // Keeps libcurl from using signals for its time-outs, which matters when send runs on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // With a password in play, TLS is required unless this server is named for plain text.
    const QString &security = m_connection.Security;
    // TRY encrypts when the server offers it and goes on in plain text otherwise. It stays only
    // for "auto" without a password needing TLS; with one, a server lacking STARTTLS fails instead
    // of receiving the password.
    long useSsl = CURLUSESSL_TRY;
    if (security == QLatin1String("starttls") || security == QLatin1String("tls") ||
        (security == QLatin1String("auto") && passwordNeedsTls()))
        useSsl = CURLUSESSL_ALL;
    else if (security == QLatin1String("none"))
        useSsl = CURLUSESSL_NONE;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, useSsl);
    if (!m_caBundle.isEmpty()) {
        // NOCOPY makes libcurl read m_caBundle in place; the bundle lives as long as the
        // transport.
        curl_blob blob{m_caBundle.data(), size_t(m_caBundle.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    // libcurl keeps copies of the texts it is given.
    const QByteArray user = m_connection.UserEMail.toUtf8();
    const QByteArray password = m_connection.Password.toUtf8();
    // Without a password no login is attempted, and the user name is not given either.
    if (!password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, trace);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    // VERBOSE is what makes libcurl call the debug callback at all.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    return true;
}

QString SmtpTransport::failure(int code, const char *detail) const {
    // Prefers curl's error buffer, which names the specific cause, falling back to the generic
    // text of the code; the URL follows in parentheses.
    return QStringLiteral("%1 (%2)").arg(
        QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(CURLcode(code))), url());
}

void SmtpTransport::noteConversation(bool fromServer, const QString &line) {
    if (fromServer) {
        // The first refusal is the reason; curl's QUIT after it is not.
        const int code = line.left(3).toInt();
        // Only the first 4xx or 5xx of a conversation is kept; check and send clear these fields
        // before each one.
        if (code >= 400 && m_refusal.isEmpty()) {
            m_refusal = line;
            m_refusedCommand = m_lastCommand;
        }
        return;
    }
    // What the client sends holds the password: only the verb is kept, and the address of
    // MAIL and RCPT to name what the server refused.
    const QString verb = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    if (verb.compare(QLatin1String("RCPT"), Qt::CaseInsensitive) == 0 ||
        verb.compare(QLatin1String("MAIL"), Qt::CaseInsensitive) == 0) {
        const qsizetype open = line.indexOf(QLatin1Char('<'));
        const qsizetype close = line.indexOf(QLatin1Char('>'), open);
        m_lastCommand =
            verb.toUpper() + QLatin1Char(' ') +
            (open >= 0 && close > open ? line.mid(open + 1, close - open - 1) : QString());
    } else {
        // A line that is no verb continues AUTH (the encoded name or password).
        static const QStringList verbs = {QStringLiteral("EHLO"),     QStringLiteral("HELO"),
                                          QStringLiteral("STARTTLS"), QStringLiteral("AUTH"),
                                          QStringLiteral("DATA"),     QStringLiteral("RSET"),
                                          QStringLiteral("QUIT"),     QStringLiteral("NOOP")};
        // A base64 continuation line, or any unknown verb, is noted as AUTH, so its text is never
        // kept.
        m_lastCommand = verbs.contains(verb.toUpper()) ? verb.toUpper() : QStringLiteral("AUTH");
    }
}

void SmtpTransport::classify(int code, const char *detail) {
    // Runs after every transfer, successes included, so lastFailure() describes the latest check
    // or send.
    m_failure = SendFailure::classify(
        code, m_refusedCommand, m_refusal,
        QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(CURLcode(code))));
}

int SmtpTransport::check(QString &error) {
    // A fresh handle each time, so check never touches the connection kept in m_curl.
    CURL *curl = curl_easy_init();
    m_lastCommand.clear();
    m_refusedCommand.clear();
    m_refusal.clear();
    if (!prepare(curl, error)) {
        if (curl) curl_easy_cleanup(curl);
        // A settings failure names no refused command; its reason is the text of problem().
        m_failure = {SendFailure::Settings, {}, error};
        return -1;
    }
    // The greeting, encryption and login belong to connecting; no mail is started.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode result = curl_easy_perform(curl);
    classify(result, detail);
    if (result != CURLE_OK) error = failure(result, detail);
    curl_easy_cleanup(curl);
    // CURLE_OK is 0, so 0 means the server was reached and took the login.
    return int(result);
}

bool SmtpTransport::send(const QString &sender, const QStringList &recipients,
                         const QByteArray &message, QString &error) {
    // The handle, and with it the open connection, carries over from the previous message unless
    // that one was dropped after a failure.
    if (!m_curl) m_curl = curl_easy_init();
    CURL *curl = m_curl;
    // Restarts the counter that uploaded() reports, for this message.
    m_uploaded = 0;
    m_lastCommand.clear();
    m_refusedCommand.clear();
    m_refusal.clear();
    if (!prepare(curl, error)) {
        m_failure = {SendFailure::Settings, {}, error};
        return false;
    }
    const QByteArray from = '<' + sender.toUtf8() + '>';
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // One list entry per recipient, freed after the transfer; no recipients leave rcpt null.
    curl_slist *rcpt = nullptr;
    for (const QString &recipient : recipients)
        rcpt = curl_slist_append(rcpt, ('<' + recipient.toUtf8() + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    // Lives on this stack frame, so it is valid only during the perform call below.
    Upload upload{&message, &m_uploaded};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    const CURLcode result = curl_easy_perform(curl);
    // The handle outlives this call, so the recipient list and the stack error buffer are unhooked
    // before they go away.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(rcpt);
    classify(result, detail);
    if (result == CURLE_OK) return true;
    error = failure(result, detail);
    // A refused recipient leaves the conversation sound; anything else starts afresh.
    if (!m_failure.recipientOnly()) {
        curl_easy_cleanup(m_curl);
        m_curl = nullptr;
    }
    return false;
}

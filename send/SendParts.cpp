#include "send/SendParts.h"

#include "platform/Messages.h"
#include "send/cls_DetectConnection.h"

#include <QDir>

#include <QScopedValueRollback>

bool SendParts::setConnected(bool connect) {
    m_connected = false;
    if (!connect) return true;
    // The choice as it stands now: the first Connect of a desktop without a mail program
    // goes to the SMTP server, through its connection dialog.
    m_destination.LoadValue();
    if (!m_destination.IsMAPI() && (m_mail.connection.of_Edit() != 0 || m_mail.of_Connect() != 0))
        return false;
    m_connected = true;
    send(true);
    return true;
}

void SendParts::setProgress(std::function<void(int, int)> show) {
    m_mail.onProgress = [show = std::move(show)](const SendProgress &progress) {
        // An empty report (the batch ended) empties the bar.
        if (progress.recipients <= 0) return show(0, 0);
        // Each recipient's message is one step, filled as its bytes reach the server.
        constexpr int kStep = 1000;
        const qint64 within =
            progress.bytesTotal > 0 ? progress.bytesSent * kStep / progress.bytesTotal : 0;
        show(int((progress.recipient - 1) * kStep + within), progress.recipients * kStep);
    };
}

void SendParts::sendOutbox() {
    if (isConnected() || m_destination.IsMAPI()) send(false);
}

void SendParts::tellMailWaits() {
    const QStringList waiting =
        QDir(cls_Mail::outboxFolder()).entryList({QStringLiteral("*.qlo")}, QDir::Files);
    if (waiting.isEmpty()) return;
    const QString text =
        QStringLiteral("Not sent yet: %1 mail(s) wait in the Outbox. Click Connect to send them.")
            .arg(waiting.size());
    if (m_mail.onStatus) m_mail.onStatus(text);
    if (m_toldMailWaits) return;
    m_toldMailWaits = true;
    platform::showText(text, platform::MsgIcon::Information);
}

void SendParts::send(bool confirm) {
    if (m_sending) return;
    const QScopedValueRollback<bool> sending(m_sending, true);
    m_mail.viaMapi = m_destination.IsMAPI();
    m_mail.of_Send(QString(), confirm);
    if (m_mail.onProgress) m_mail.onProgress({});
}

bool SendParts::isConnected() const {
    return m_connected && (m_destination.IsMAPI() || cls_DetectConnection::of_IsConnected());
}

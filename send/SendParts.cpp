#include "send/SendParts.h"

#include "send/cls_DetectConnection.h"

bool SendParts::setConnected(bool connect) {
    m_connected = false;
    if (!connect) return true;
    if (!m_destination.IsMAPI() && (m_mail.connection.of_Edit() != 0 || m_mail.of_Connect() != 0))
        return false;
    m_connected = true;
    m_mail.viaMapi = m_destination.IsMAPI();
    m_mail.of_Send(QString(), true);
    return true;
}

void SendParts::sendOutbox() {
    if (!isConnected() && !m_destination.IsMAPI()) return;
    m_mail.viaMapi = m_destination.IsMAPI();
    m_mail.of_Send(QString(), false);
}

bool SendParts::isConnected() const {
    return m_connected && (m_destination.IsMAPI() || cls_DetectConnection::of_IsConnected());
}

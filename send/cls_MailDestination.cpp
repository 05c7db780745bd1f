#include "send/cls_MailDestination.h"

#include "document/cls_Profile.h"
#include "document/MailParameters.h"
#include "platform/Messages.h"
#include "send/cls_MailConnectionParm.h"
#include "send/DesktopMail.h"

#include <QAbstractButton>
#include <QLabel>

int cls_MailDestination::LoadValue() {
    cls_Profile settings;
    settings.of_Register(cls_MailConnectionParm::settingsFile());
    // Without a choice the desktop's mail program sends, when there is one.
    m_value = desktopmail::mapiProvider().isEmpty() ? SMTP : MAPI;
    m_chosen = !settings.of_Read(QStringLiteral("Main"), QStringLiteral("SendType")).isEmpty();
    if (!m_chosen) return m_value;
    bool number = false;
    const int stored = settings.of_Read(QStringLiteral("Connection"), QStringLiteral("Destination"))
                           .toInt(&number);
    if (number && (stored == SMTP || stored == MAPI)) m_value = stored;
    return m_value;
}

int cls_MailDestination::SaveValue(int value) {
    if (!cls_MailConnectionParm::makeSettingsFolder()) return -1;
    cls_Profile settings;
    settings.of_Register(cls_MailConnectionParm::settingsFile());
    m_value = value == SMTP ? SMTP : MAPI;
    m_chosen = true;
    // LoadValue trusts the choice only once a send type was stored; without one a choice
    // made here alone would read back as MAPI.
    if (settings.of_Read(QStringLiteral("Main"), QStringLiteral("SendType")).isEmpty() &&
        settings.of_Write(QStringLiteral("Main"), QStringLiteral("SendType"),
                          QString::number(MailParameters::SendTypeAttachment)) != 0)
        return -1;
    return settings.of_Write(QStringLiteral("Connection"), QStringLiteral("Destination"),
                             QString::number(m_value));
}

bool cls_MailDestination::HasMapi(QLabel *label, QAbstractButton *mapiOption) const {
    const QString provider = desktopmail::mapiProvider();
    if (label) label->setText(provider);
    if (mapiOption) mapiOption->setEnabled(!provider.isEmpty());
    // Only a choice the user made can have been lost; the first-run default was no choice.
    if (provider.isEmpty() && IsMAPI() && m_chosen)
        platform::showText(platform::messageText(QStringLiteral("msg_MAPINoLongerAvailable")) +
                               QStringLiteral("  ") +
                               platform::messageText(QStringLiteral("msg_ClickHelpButton")),
                           platform::MsgIcon::Exclamation);
    return !provider.isEmpty();
}

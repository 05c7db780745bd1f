#include "send/cls_MailDestination.h"

#include "document/cls_Profile.h"
#include "send/cls_MailConnectionParm.h"

int cls_MailDestination::LoadValue() {
    cls_Profile settings;
    settings.of_Register(cls_MailConnectionParm::settingsFile());
    m_value = MAPI;
    if (settings.of_Read(QStringLiteral("Main"), QStringLiteral("SendType")).isEmpty())
        return m_value;
    bool number = false;
    const int stored = settings.of_Read(QStringLiteral("Connection"), QStringLiteral("Destination"))
                           .toInt(&number);
    if (number && (stored == SMTP || stored == MAPI)) m_value = stored;
    return m_value;
}

int cls_MailDestination::SaveValue(int value) {
    cls_Profile settings;
    settings.of_Register(cls_MailConnectionParm::settingsFile());
    m_value = value == SMTP ? SMTP : MAPI;
    return settings.of_Write(QStringLiteral("Connection"), QStringLiteral("Destination"),
                             QString::number(m_value));
}

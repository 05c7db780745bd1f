/*
 * Reads the partner panel from OEM.ini in the program folder's _OEM folder and derives the help's
 * support page from it. Every value is trimmed, and a panel counts as shown only when it has a
 * message.
 */
#include "app/PartnerPanel.h"

#include "document/cls_Profile.h"
#include "platform/AppFolder.h"

PartnerPanel PartnerPanel::read() {
    const QString folder = platform::appFolder() + QStringLiteral("_OEM/");
    cls_Profile profile;
    profile.of_Register(folder + QStringLiteral("OEM.ini"));
    const QString section = QStringLiteral("OEM");

    PartnerPanel panel;
    // The text is trimmed before the replacement, so "Hi vbNewLine there" becomes "Hi \n there".
    panel.message = profile.of_Read(section, QStringLiteral("Message"))
                        .trimmed()
                        .replace(QStringLiteral("vbNewLine"), QStringLiteral("\n"));
    panel.url = profile.of_Read(section, QStringLiteral("URL")).trimmed();
    const QString logo = profile.of_Read(section, QStringLiteral("Logo")).trimmed();
    // The logo is named relative to _OEM, so "logo.png" becomes the folder's path plus "logo.png".
    if (!logo.isEmpty()) panel.logoFile = folder + logo;
    return panel;
}

QString PartnerPanel::supportPage() const {
    // With no message there is no support page, even if the page exists.
    if (!isShown()) return {};
    return platform::appFolder() + QStringLiteral("_OEM/frm_OEMTechSupport.htm");
}

/*
 * Reads the three start-up options from the Startup section when constructed and writes them back
 * on of_Update. The settings file path is the only state kept between the two.
 */
#include "tray/cls_StartUp.h"

#include "document/cls_Profile.h"

namespace {

const QString kSection = QStringLiteral("Startup");

qint16 readNumber(const cls_Profile &profile, const char *key) {
    return qint16(profile.of_Read(kSection, QLatin1String(key)).trimmed().toInt());
}

} // namespace

cls_StartUp::cls_StartUp(QString settingsFile) : m_settingsFile(std::move(settingsFile)) {
    cls_Profile profile;
    profile.of_Register(m_settingsFile);
    AddToSystray = readNumber(profile, "AddToSystray");
    // HideSplash and HideWizard become 0 or 1; AddToSystray is kept as read, truncated to 16 bits.
    HideSplash = readNumber(profile, "HideSplash") != 0 ? 1 : 0;
    HideWizard = readNumber(profile, "HideWizard") != 0 ? 1 : 0;
}

int cls_StartUp::of_Update() {
    cls_Profile profile;
    if (profile.of_Register(m_settingsFile) != 0) return -1;
    // The writes stop at the first failure, and the cache is flushed only when all three
    // succeeded.
    const bool written =
        profile.of_Write(kSection, QStringLiteral("AddToSystray"), QString::number(AddToSystray)) ==
            0 &&
        profile.of_Write(kSection, QStringLiteral("HideSplash"), QString::number(HideSplash)) ==
            0 &&
        profile.of_Write(kSection, QStringLiteral("HideWizard"), QString::number(HideWizard)) == 0;
    return written && profile.of_FlushCache() == 0 ? 0 : -1;
}

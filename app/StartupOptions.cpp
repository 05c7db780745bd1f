/*
 * Reads the three start-up options from the "Startup" section of the user settings into a
 * StartupOptions; toInt turns a missing or non-numeric value into 0, i.e. SystrayAlways and both
 * flags false.
 */
#include "app/StartupOptions.h"

#include "app/UserFolders.h"
#include "document/cls_Profile.h"

namespace {

qint16 readNumber(const cls_Profile &profile, const char *key) {
    return qint16(profile.of_Read(QStringLiteral("Startup"), QLatin1String(key)).trimmed().toInt());
}

} // namespace

StartupOptions StartupOptions::read() {
    cls_Profile profile;
    profile.of_Register(userfolders::settingsFile());
    StartupOptions options;
    options.AddToSystray = readNumber(profile, "AddToSystray");
    options.HideSplash = readNumber(profile, "HideSplash") != 0;
    options.HideWizard = readNumber(profile, "HideWizard") != 0;
    return options;
}

/*
 * Reads the unpack limits from the user settings file in the program folder, falling back to the
 * default key by key.
 */
#include "document/UnpackLimits.h"

#include "document/cls_Profile.h"
#include "platform/AppFolder.h"

namespace {

// toLongLong sets ok to false for text such as "12MB", so any non-numeric, zero or negative value
// gives the fallback.
qint64 positive(const cls_Profile &settings, const char *key, qint64 fallback) {
    bool ok = false;
    const qint64 value =
        settings.of_Read(QStringLiteral("Package"), QLatin1String(key)).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

UnpackLimits UnpackLimits::fromSettings() {
    cls_Profile settings;
    settings.of_Register(platform::appFolder() + QStringLiteral("User/User.INI"));
    UnpackLimits limits;
    limits.members = positive(settings, "MaxMembers", DefaultMembers);
    // Capped so the byte count cannot overflow.
    limits.bytes =
        qMin<qint64>(positive(settings, "MaxMegabytes", DefaultMegabytes), 1 << 30) * 1024 * 1024;
    return limits;
}

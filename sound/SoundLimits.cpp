/*
 * Reads the sound file size limit from the user settings file in the program folder, anew on each
 * call.
 */
#include "sound/SoundLimits.h"

#include "document/cls_Profile.h"
#include "platform/AppFolder.h"
#include "platform/media/IMediaControl.h"

SoundLimits SoundLimits::fromSettings() {
    cls_Profile settings;
    settings.of_Register(platform::appFolder() + QStringLiteral("User/User.INI"));
    bool ok = false;
    const qint64 bytes =
        settings.of_Read(QStringLiteral("Sound"), QStringLiteral("MaxFileBytes")).toLongLong(&ok);
    // A zero, negative or unreadable value falls back to media::DefaultFileCeiling.
    return {ok && bytes > 0 ? bytes : media::DefaultFileCeiling};
}

/*
 * Keeps the font, the master and the message catalogue as function-local statics, so each is built
 * on first use and only after the object it refers to: the catalogue needs the master, and the
 * master needs the font.
 */
#include "locale/MessageCatalogue.h"

#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/cls_LOCALSwitch.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

namespace localization {

cls_LocalDefaultFont &defaultFont() {
    static cls_LocalDefaultFont font;
    return font;
}

cls_LOCALMaster &localeMaster() {
    static cls_LOCALMaster master(defaultFont());
    return master;
}

cls_LOCALSwitch &messageCatalogue() {
    static cls_LOCALSwitch catalogue(localeMaster());
    return catalogue;
}

bool installMessageCatalogue() {
    // The font is loaded first because the master's language choice reads it later.
    defaultFont().Load(cls_LocalDefaultFont::Japanese());
    const int loaded =
        messageCatalogue().of_Load(platform::appFolder() + QStringLiteral("Locale/__Message.txt"));
    platform::setCatalogue(&messageCatalogue());
    // A result of 1, meaning marked entries, still counts as read; the catalogue is installed even
    // when reading fails.
    return loaded >= 0;
}

} // namespace localization

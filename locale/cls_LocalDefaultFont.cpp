#include "locale/cls_LocalDefaultFont.h"

#include "platform/AppFolder.h"
#include "platform/RegistryStore.h"

QString cls_LocalDefaultFont::Load(const QString &localeName) {
    const QString file = platform::appFolder() + QStringLiteral("Locale/") + localeName +
                         QLatin1Char('/') + localeName + QStringLiteral(".ini");
    // The registry store reads INI files with section and item names compared without
    // regard to case, as the locale settings are written; "Setting" is a plain section.
    const platform::RegistryStore settings(file);
    m_defaultFont = settings.read(QStringLiteral("Setting"), QString(), QStringLiteral("Font"))
                        .value_or(QString());
    return m_defaultFont;
}

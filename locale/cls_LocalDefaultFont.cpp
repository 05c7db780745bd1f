#include "locale/cls_LocalDefaultFont.h"

#include "platform/AppFolder.h"
#include "platform/RegistryStore.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

QString cls_LocalDefaultFont::Load(const QString &localeName) {
    const QString file = platform::appFolder() + QStringLiteral("Locale/") + localeName +
                         QLatin1Char('/') + localeName + QStringLiteral(".ini");
    // The registry store reads INI files with section and item names compared without
    // regard to case, as the locale settings are written; "Setting" is a plain section.
    const platform::RegistryStore settings(file);
    const auto item = [&settings](const char *key) {
        return settings.read(QStringLiteral("Setting"), QString(), QLatin1String(key))
            .value_or(QString())
            .trimmed();
    };
    m_defaultFont = item("Font");
    // Fonts are known only to a program with a screen (the console tool has none).
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return m_defaultFont;
    // A desktop may carry the language's characters in another font than the designed one.
    QStringList candidates{m_defaultFont};
    for (const QString &other : item("OtherFonts").split(QLatin1Char(','), Qt::SkipEmptyParts))
        candidates.append(other.trimmed());
    for (const QString &candidate : std::as_const(candidates))
        if (!candidate.isEmpty() && QFontDatabase::hasFamily(candidate)) {
            m_defaultFont = candidate;
            break;
        }
    return m_defaultFont;
}

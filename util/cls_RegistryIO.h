#pragma once

#include "platform/RegistryStore.h"

#include <QString>
#include <QStringList>

// One value of the system settings store: set ClassKey (a root key name), SectionKey
// (the subkey path, "\" or "/" between levels) and ValueKey (the value name, empty for
// the key's default value), then read or assign Value.
class cls_RegistryIO {
public:
    explicit cls_RegistryIO(platform::RegistryStore store = platform::RegistryStore());

    // The root keys.
    static QString HKEY_CLASSES_ROOT() { return QStringLiteral("HKEY_CLASSES_ROOT"); }
    static QString HKEY_CURRENT_USER() { return QStringLiteral("HKEY_CURRENT_USER"); }
    static QString HKEY_LOCAL_MACHINE() { return QStringLiteral("HKEY_LOCAL_MACHINE"); }
    static QString HKEY_USERS() { return QStringLiteral("HKEY_USERS"); }
    static QString HKEY_CURRENT_CONFIG() { return QStringLiteral("HKEY_CURRENT_CONFIG"); }
    static QString HKEY_DYN_DATA() { return QStringLiteral("HKEY_DYN_DATA"); }
    static QString HKEY_PERFORMANCE_DATA() { return QStringLiteral("HKEY_PERFORMANCE_DATA"); }

    const QString &ClassKey() const { return m_classKey; }
    void setClassKey(const QString &key) { m_classKey = key; }
    const QString &SectionKey() const { return m_sectionKey; }
    void setSectionKey(const QString &key) { m_sectionKey = key; }
    const QString &ValueKey() const { return m_valueKey; }
    void setValueKey(const QString &key) { m_valueKey = key; }

    // The stored text, trimmed; empty when missing.
    QString Value() const;
    // Writes the text when it differs from the stored one. A failed write shows why and
    // throws InvalidPropertyValue.
    void setValue(const QString &value);

    bool KeyExists() const;
    int CreateKey();
    // The direct subkeys of the key, and the names of its values.
    QStringList EnumerateSections() const;
    QStringList EnumerateValues() const;

private:
    platform::RegistryStore m_store;
    QString m_classKey;
    QString m_sectionKey;
    QString m_valueKey;
};

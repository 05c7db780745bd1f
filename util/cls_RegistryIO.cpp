/*
 * Wraps a platform::RegistryStore addressed by the three key properties. These must be set before
 * Value, setValue or the key methods are used, since each call passes them to the store.
 */
#include "util/cls_RegistryIO.h"

#include "platform/Messages.h"
#include "util/InvalidPropertyValue.h"

cls_RegistryIO::cls_RegistryIO(platform::RegistryStore store) : m_store(std::move(store)) {}

QString cls_RegistryIO::Value() const {
    return m_store.read(m_classKey, m_sectionKey, m_valueKey).value_or(QString()).trimmed();
}

void cls_RegistryIO::setValue(const QString &value) {
    // A missing value never equals the text, so a write is attempted; an equal stored value skips
    // the write.
    if (m_store.read(m_classKey, m_sectionKey, m_valueKey) == value) return;
    if (m_store.write(m_classKey, m_sectionKey, m_valueKey, value)) return;
    const QString error = QStringLiteral("%1 cannot be written.").arg(m_store.file());
    platform::showText(QStringLiteral("Failed to set registry value: ") + error +
                       QStringLiteral("  Please try later."));
    // The message is shown before the throw, so the user has seen it by the time a caller catches.
    throw InvalidPropertyValue(error);
}

bool cls_RegistryIO::KeyExists() const {
    return m_store.keyExists(m_classKey, m_sectionKey);
}

int cls_RegistryIO::CreateKey() {
    return m_store.createKey(m_classKey, m_sectionKey) ? 0 : -1;
}

QStringList cls_RegistryIO::EnumerateSections() const {
    return m_store.subkeys(m_classKey, m_sectionKey);
}

QStringList cls_RegistryIO::EnumerateValues() const {
    return m_store.valueNames(m_classKey, m_sectionKey);
}

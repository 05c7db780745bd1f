/*
 * Loads a key/value table through plaintext::readTable and answers look-ups either by binary
 * search over lower-cased, sorted keys or by a linear scan in file order.
 */
#include "locale/LocaleTable.h"

#include "platform/Messages.h"
#include "util/PlainText.h"

#include <algorithm>

int LocaleTable::Load(const QString &file) {
    QString error;
    if (!plaintext::readTable(file, m_entries, error)) {
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {file, error},
                              platform::MsgIcon::Critical);
        return -1;
    }
    // A table kept in file order is keyed by characters whose codes matter; lower-casing
    // would turn one such character into another (U+2160 into U+2170).
    if (!m_fileOrder) {
        for (auto &entry : m_entries)
            entry.first = entry.first.toLower();
        // Stable sort keeps duplicate keys in file order, so lower_bound returns the first one
        // written.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    }
    return 0;
}

const QString *LocaleTable::find(const QString &word) const {
    // File-order tables compare keys exactly and return the first match.
    if (m_fileOrder) {
        for (const auto &entry : m_entries)
            if (entry.first == word) return &entry.second;
        return nullptr;
    }
    // Lower-casing the word matches the keys lower-cased in Load, so look-up ignores case.
    const QString key = word.toLower();
    const auto it =
        std::lower_bound(m_entries.begin(), m_entries.end(), key,
                         [](const auto &entry, const QString &k) { return entry.first < k; });
    return it != m_entries.end() && it->first == key ? &it->second : nullptr;
}

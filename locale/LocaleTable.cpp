#include "locale/LocaleTable.h"

#include "lists/PlainText.h"
#include "platform/Messages.h"

#include <algorithm>

namespace {
QString tidyField(QString field) {
    return plaintext::trimBlanks(field.replace(QLatin1Char('\t'), QLatin1Char(' ')));
}
} // namespace

int LocaleTable::Load(const QString &file) {
    m_entries.clear();
    QStringList lines;
    QString error;
    if (!plaintext::readLines(file, lines, error)) {
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {file, error},
                              platform::MsgIcon::Critical);
        return -1;
    }
    for (const QString &raw : lines) {
        const QString line = plaintext::trimBlanks(raw);
        if (line.isEmpty()) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A table kept in file order is keyed by characters whose codes matter; lower-casing
        // would turn one such character into another (U+2160 into U+2170).
        QString key = tidyField(tab < 0 ? line : line.left(tab));
        if (!m_fileOrder) key = key.toLower();
        const QString value = tab < 0 ? QString() : tidyField(line.mid(tab + 1));
        m_entries.emplace_back(key, value);
    }
    if (!m_fileOrder)
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    return 0;
}

const QString *LocaleTable::find(const QString &word) const {
    if (m_fileOrder) {
        for (const auto &entry : m_entries)
            if (entry.first == word) return &entry.second;
        return nullptr;
    }
    const QString key = word.toLower();
    const auto it =
        std::lower_bound(m_entries.begin(), m_entries.end(), key,
                         [](const auto &entry, const QString &k) { return entry.first < k; });
    return it != m_entries.end() && it->first == key ? &it->second : nullptr;
}

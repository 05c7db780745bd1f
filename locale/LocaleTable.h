#pragma once

#include <QString>
#include <utility>
#include <vector>

// A table file of the double-byte services: one "key TAB value" entry per line, keys
// lower-cased. Kept sorted by key for exact look-up, or in file order (keys as written).
class LocaleTable {
public:
    explicit LocaleTable(bool fileOrder = false) : m_fileOrder(fileOrder) {}

    // 0, or -1 after telling the user (msg_FailedToOpenFile) when the file cannot be read;
    // the table is then empty.
    int Load(const QString &file);
    void Clear() { m_entries.clear(); }

    // The value whose key equals the word (lower-cased in a sorted table); nullptr when none.
    const QString *find(const QString &word) const;
    const std::vector<std::pair<QString, QString>> &entries() const { return m_entries; }

private:
    bool m_fileOrder;
    std::vector<std::pair<QString, QString>> m_entries;
};

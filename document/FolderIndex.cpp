/*
 * Caches, for each folder, a map from lower-cased entry names to their spelling on disk. A folder
 * is listed once, on first use; later additions are recorded by add, not by listing it again.
 */
#include "document/FolderIndex.h"

#include <QDir>

QHash<QString, QString> &FolderIndex::names(const QString &folder) {
    auto found = m_folders.find(folder);
    if (found != m_folders.end()) return *found;
    QHash<QString, QString> entries;
    const QStringList list = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                    QDir::NoDotAndDotDot);
    for (const QString &entry : list)
        entries.insert(entry.toLower(), entry);
    return *m_folders.insert(folder, entries);
}

QString FolderIndex::resolve(const QString &folder, const QString &name) {
    // A name with no match comes back unchanged.
    return names(folder).value(name.toLower(), name);
}

void FolderIndex::add(const QString &folder, const QString &name) {
    names(folder).insert(name.toLower(), name);
}

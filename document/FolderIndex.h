#pragma once

#include <QHash>
#include <QString>

// Finds the names already present in folders without regard to letter case, so that a
// member "PIC.GIF" overwrites an existing "pic.gif" as it would on the systems mail
// packages come from.
class FolderIndex {
public:
    // The existing entry of folder whose name equals name in any letter case, else name.
    QString resolve(const QString &folder, const QString &name);
    // Records that name now exists in folder.
    void add(const QString &folder, const QString &name);

private:
    QHash<QString, QString> &names(const QString &folder);

    QHash<QString, QHash<QString, QString>> m_folders;
};

#pragma once

#include <QString>
#include <QStringList>

// Removes from a work folder every file that no description refers to any more.
class cls_IORemoveOldResource {
public:
    // Reads every file with the extension (the mail and page descriptions) and deletes
    // every file that is not internal and that no value of theirs names, whatever its key
    // (files named by items of other writers stay too). 0, or -1 when the folder is not a
    // mail's work folder or a description cannot be read (then nothing is deleted), or when
    // a file cannot be deleted. Files of the names in keep (bare names, any letter case)
    // stay too: edits that can still be undone need them.
    int of_Remove(const QString &workFolder, const QString &extension,
                  const QStringList &keep = {});
};

#pragma once

#include <QString>

// Removes from a work folder every file that no description refers to any more.
class cls_IORemoveOldResource {
public:
    // Reads every file with the extension (the mail and page descriptions), collects the
    // file names their PICTURE, SOUND, APPLICATION and MUSIC... items name, and deletes
    // every other file that is not internal. 0, or -1 when a description cannot be read
    // (then nothing is deleted) or a file cannot be deleted.
    int of_Remove(const QString &workFolder, const QString &extension);
};

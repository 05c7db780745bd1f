#pragma once

#include <optional>
#include <QString>

// Checks the file names that a mail's descriptions give before any of them is used: the
// page list of the mail description, and in every page description the picture, sound,
// music and attached-file items and "[File]" tags, in any section.
class DescriptionNames {
public:
    // The first description of the work folder that names a file by anything but a bare
    // name of a file in that folder, or nothing when every name is sound.
    static std::optional<QString> firstRefused(const QString &workFolder);

    // True when every file name of the page description is a bare name of a file in the
    // work folder.
    static bool pageAcceptable(const QString &workFolder, const QString &pageFile);

    // True when the item names a file of the work folder (whatever the key's letter case).
    static bool namesFile(const QString &key, const QString &value);
};

#pragma once

#include <optional>
#include <QString>

// The rules for names that a mail's descriptions give: a mail may come from anyone, so a
// name is only ever the bare name of a file in the mail's own work folder.
class WorkFolderName {
public:
    // No folder part (neither "/" nor "\"), not "." or "..", not empty.
    static bool isBare(const QString &name);

    // The path in workFolder of the file that name names, its existing entry found in any
    // letter case (packages come from systems that ignore it). Nothing for a name that is
    // not bare, or whose entry is a folder or a link.
    static std::optional<QString> resolve(const QString &workFolder, const QString &name);

    // True for a real folder directly under the program's work root whose name marks it as
    // a mail's work folder: the only folders whose files the program removes wholesale.
    static bool isWorkFolder(const QString &folder);
};

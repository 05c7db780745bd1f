#pragma once

#include <QString>

// Background pictures get names that are safe in HTML and archives: "$Base64$_" + the
// Base64 form of the name without extension + "." + the extension.
namespace backgroundpicture {

inline const QString Prefix = QStringLiteral("$Base64$_");

// The safe name for a file name (no folder). The Base64 alphabet's "/" and "+" become "_"
// and "-": a "/" could not stand in a file name at all.
QString safeName(const QString &fileName);

// Renames the file in its folder to its safe name, replacing a file of that name; a name
// that is safe already stays. The new path, or empty when the rename failed.
QString rename(const QString &path);

// As rename, but the file stays for whatever else names it and a copy takes the safe name.
QString copyAs(const QString &path);

} // namespace backgroundpicture

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The icon the desktop shows for a file's type: the freedesktop MIME database names the
// type from the file name, the icon theme draws it.
namespace documenticons {

enum class Kind {
    Program,      // a program file: the executable icon
    Document,     // a type the MIME database knows
    Unregistered, // the MIME database does not know the name's extension
};

struct TypeIcon {
    Kind kind = Kind::Unregistered;
    QString mimeType;
    // Null when the icon theme has no icon for the type.
    QIcon icon;
};

TypeIcon lookup(const QString &file);

// The program's own stand-in for a file whose type has no icon: the interface picture
// "Icon_DefaultAttachment" for the sharpest screen; null when its file is missing.
QPixmap defaultAttachmentIcon();

// Without a desktop session (no platform theme names one) Qt searches no icon theme at
// all; then the installed themes are used, preferring complete ones over "hicolor".
void ensureIconTheme();

} // namespace documenticons

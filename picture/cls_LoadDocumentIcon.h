#pragma once

#include <QString>

class QObject;

// Builds the picture that stands for an attached file on a page: the icon the desktop
// shows for the file's type (a program file gets the executable icon; a name without
// extension, a type the MIME database does not know and a type without an icon in the
// theme get the default attachment picture) with the label written under it.
class cls_LoadDocumentIcon {
public:
    // label "[FileName]" (any case) writes the file's name. The control gives the width,
    // the font and the colours (BackColor/ForeColor, else its palette); it gets the
    // picture as its Picture and is made as high as the picture.
    // 0 done; -1 on any failure (the picture may still have been drawn in part).
    int of_Load(const QString &file, QString label, QObject &control) const;
};

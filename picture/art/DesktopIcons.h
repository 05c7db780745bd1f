#pragma once

#include "ArtBook.h"

#include <QString>
#include <QTextStream>

// The program's icon for the desktop's icon theme: the mark drawn as PNG files of the
// usual sizes and as a scalable SVG, under folder + "hicolor/".
bool writeDesktopIcons(const Artwork &mark, const QString &folder, const QString &name,
                       QTextStream &err);

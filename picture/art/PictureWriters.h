#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// The file formats the interface pictures are kept in, written from ARGB images.
namespace picturewriters {

// A 32-bit bitmap with an alpha channel (a version 5 header with bit fields), which
// readers without alpha support show on black.
QByteArray bitmap(const QImage &image);

// A GIF of one or more frames (looping). Pixels under half opacity become the transparent
// colour; the rest are laid on the matte colour, so soft edges suit a background like it.
QByteArray gif(const QList<QImage> &frames, int delay, const QColor &matte);

// An icon file with one entry per image (32-bit with alpha and an AND mask); as a cursor
// file every entry takes its centre as the hot spot.
QByteArray icon(const QList<QImage> &images, bool cursor);

} // namespace picturewriters

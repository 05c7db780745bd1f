#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>

// Writes small GIF89a files for the tests and benchmarks: every frame exactly as given
// (position, delay, disposal, transparent index), pixels stored as uncompressed LZW codes.
struct GifFrame {
    QRect rect;          // position and size on the logical screen
    QList<quint8> index; // colour indices, row by row
    int delay = 0;       // hundredths of a second
    int transparent = -1;
    int disposal = 0;
};

class GifWriter {
public:
    // A frame of one colour index over the whole rectangle.
    static GifFrame filled(const QRect &rect, quint8 index, int delay = 0);
    static QByteArray encode(int screenWidth, int screenHeight, const QList<QRgb> &palette,
                             const QList<GifFrame> &frames);
    static bool write(const QString &path, int screenWidth, int screenHeight,
                      const QList<QRgb> &palette, const QList<GifFrame> &frames);
};

#pragma once

#include <QString>

class QObject;

// Saves the image of a picture control as a JPEG file, by way of a bitmap file beside it
// (the bitmap is left for the caller to keep or delete).
// Results: 0 done; -1 the bitmap was not written or the old JPEG could not be removed;
// -2 the conversion gave no JPEG (none is left behind).
class cls_BMP2JPG {
public:
    // The control's Image (else its Picture) goes to the JPEG path with extension "bmp".
    int of_SaveControl(const QObject &control, const QString &jpegPath) const;
    int of_SaveFile(const QString &bitmapPath, const QString &jpegPath,
                    bool confirmOverwrite) const;
};

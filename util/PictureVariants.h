#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

// One interface picture file read with its sharper variants: the entries of an icon file
// that are whole multiples of its first entry, or a "name@2x.ext" file beside it (unless
// that is clearly older than the picture, which was then replaced without it).
// Every image carries its device pixel ratio, so it shows at the same logical size.
class PictureVariants {
public:
    // Empty when the file is missing or no reader accepts it.
    static PictureVariants read(const QString &file);

    bool isNull() const { return m_images.isEmpty(); }
    QString file() const { return m_file; }
    // The variant for a screen of that pixel ratio: the least sharp one that is sharp
    // enough, else the sharpest.
    QImage image(qreal screenRatio) const;
    QPixmap pixmap(qreal screenRatio) const { return QPixmap::fromImage(image(screenRatio)); }
    // All variants, for widgets that pick their own.
    QIcon icon() const;
    // The ratios held, lowest first.
    QList<qreal> ratios() const;

    // The "@2x" partner of a file: "a/b.bmp" -> "a/b@2x.bmp".
    static QString sharperFile(const QString &file);

private:
    QString m_file;
    QList<QImage> m_images; // lowest ratio first
};

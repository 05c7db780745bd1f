#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

// The picture that stands for an attached file on a page: its 32x32 icon centred one
// pixel from the top, the label wrapped and centred from 34 pixels down, and one pixel of
// space below the text. Long words are broken where they do not fit the width.
struct AttachmentPicture {
    QImage image;
    // False when a label was given but no line of it could be laid out.
    bool labelDrawn = true;

    static constexpr int kIconSize = 32;
    static constexpr int kLabelTop = 34;

    // A null icon leaves its place empty. The text may take at most ten times the width.
    static AttachmentPicture draw(const QPixmap &icon, const QString &label, int width,
                                  const QFont &font, const QColor &back, const QColor &fore);
};

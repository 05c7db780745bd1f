/*
 * Draws the picture for an attachment. The label is laid out first so that its height can size the
 * image. Then the background is filled, the icon is drawn near the top, and the laid-out lines are
 * drawn from kLabelTop down.
 */
#include "picture/AttachmentPicture.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

// Lays the label out into lines of the given width and returns the height they take,
// stopping at maxHeight.
qreal layOut(QTextLayout &layout, int width, int maxHeight) {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A line that would pass maxHeight ends the layout. With zero columns it holds no text, so
        // the draw below leaves it out.
        if (height + line.height() > maxHeight) {
            line.setNumColumns(0); // the rest does not fit: leave it out
            break;
        }
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

AttachmentPicture AttachmentPicture::draw(const QPixmap &icon, const QString &label, int width,
                                          const QFont &font, const QColor &back,
                                          const QColor &fore) {
    AttachmentPicture result;
    width = qMax(width, 0);
    // Caps the text at ten times the width less the label top: a width of 80 gives 766 pixels. A
    // width of 0 gives 0, so no line fits.
    const int maxTextHeight = qMax(0, 10 * width - kLabelTop);

    QTextLayout layout(label, font);
    int textHeight = 0;
    if (!label.isEmpty()) {
        textHeight = qCeil(layOut(layout, width, maxTextHeight));
        // False when even the first line is taller than the cap.
        result.labelDrawn = textHeight > 0;
    }

    // The width is at least 1, so a zero width still gives a usable image. The height is 34 + text
    // + 1, so no label gives 35.
    result.image = QImage(qMax(width, 1), kLabelTop + textHeight + 1, QImage::Format_RGB32);
    result.image.fill(back);
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!icon.isNull())
        painter.drawPixmap(QRect((width - kIconSize) / 2, 1, kIconSize, kIconSize), icon);
    if (textHeight > 0) {
        painter.setPen(fore);
        layout.draw(&painter, QPointF(0, kLabelTop));
    }
    return result;
}

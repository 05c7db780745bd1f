/*
 * Draws a source image into a box of a target with QPainter, as one scaled cell, a grid of
 * unscaled tiles or one unscaled centred cell. Copy first works out the cell size and the grid,
 * then decides whether the target must be erased, makes a mirrored or inverted copy when needed,
 * and paints every cell.
 */
#include "controls/cls_CopyImage.h"

#include <QPainter>

int cls_CopyImage::Copy(const QImage &source, QImage &target, const QRect &box, bool clearPicture,
                        const QColor &clearColor) const {
    int sourceWidth = source.width();
    int sourceHeight = source.height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || target.isNull()) return -1;
    int x = box.x(), y = box.y(), width = box.width(), height = box.height();

    int columns = 0, rows = 0;
    if (m_copyStyle == Tile) {
        // Example: a box 250 wide with a source 100 wide gives columns 3, and the loop draws four
        // cells at offsets 0, 100, 200 and 300; a box no wider than the source gives one cell.
        columns = width > sourceWidth ? width / sourceWidth + 1 : 0;
        rows = height > sourceHeight ? height / sourceHeight + 1 : 0;
    } else if (m_copyStyle == Centre) {
        // Example: a source 60 wide in a box 100 wide moves x by 20.
        if (sourceWidth < width) x += qRound((width - sourceWidth) * 0.5);
        if (sourceHeight < height) y += qRound((height - sourceHeight) * 0.5);
    }
    // Cells are never scaled in these styles: a smaller source sets the cell size, and a larger
    // one is cut to the box, keeping its top-left part.
    if (m_copyStyle == Tile || m_copyStyle == Centre) {
        if (sourceWidth < width)
            width = sourceWidth;
        else
            sourceWidth = width;
        if (sourceHeight < height)
            height = sourceHeight;
        else
            sourceHeight = height;
    }

    // Reached only with an empty or inverted box, since both source sizes are positive here.
    if (width <= 0 || height <= 0) {
        if (clearPicture) target.fill(clearColor);
        return 0;
    }
    // Erasing is skipped where the cells will cover every pixel of the target anyway: an
    // animation step then costs one pass over the surface less.
    const bool cellsCoverBox =
        m_copyStyle != Centre || (width == box.width() && height == box.height());
    if (clearPicture &&
        !(cellsCoverBox && box.contains(target.rect()) && !source.hasAlphaChannel()))
        target.fill(clearColor);

    // A mirrored cell holds the mirrored source at the unmirrored cell's place.
    QImage cell = source;
    QRect cellSource(0, 0, sourceWidth, sourceHeight);
    if (m_flipLeftRight || m_flipTopBottom || m_invert) {
        // Only the part that will be drawn is copied before mirroring, so a cut source is flipped
        // within its visible part.
        cell = source.copy(cellSource).mirrored(m_flipLeftRight, m_flipTopBottom);
        if (m_invert) cell.invertPixels();
        cellSource = cell.rect();
    }

    QPainter painter(&target);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            painter.drawImage(QRect(x + column * width, y + row * height, width, height), cell,
                              cellSource);
    return 0;
}

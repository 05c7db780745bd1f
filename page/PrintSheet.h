#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

class QPrinter;
class QWidget;

// The arithmetic and drawing behind the print dialog, kept apart from its window: the
// page's picture with or without its title and border, the sheet that stands for the
// paper, and where the picture on that sheet lands on the paper.
namespace printsheet {

// The page window as the user sees it: its inside, framed by a border and a title bar
// with the caption (a window manager draws those itself, so they are drawn here).
struct PageSnapshot {
    QImage image; // the whole window
    QRect inner;  // the page's inside within image
};
PageSnapshot snapshot(QWidget &page);
// Draws the frame around a picture of the page's inside.
PageSnapshot framed(const QImage &inside, const QString &caption);

// The part of the snapshot that is printed.
QRect sourceRect(const PageSnapshot &shot, bool withTitleAndBorder);

// The sheet for paper of the given size (already turned to the printer's orientation):
// portrait sheets are the base width wide, landscape ones the base width high. A sheet
// taller than the base height shrinks whole, so it keeps the paper's shape.
QSizeF sheetSize(const QSizeF &base, const QSizeF &paper);

// Where a picture placed on the sheet lands on the paper: the sheet scaled to the paper.
QRectF onPaper(const QRectF &onSheet, double sheetWidth, const QSizeF &paper);

// The printer's paper in its device units, with the orientation applied.
QSizeF paperSize(const QPrinter &printer);

// Prints picture stretched into target (device units of the whole paper) as one page.
// false with the reason, in the language shown, when it failed.
bool printPicture(QPrinter &printer, const QImage &picture, const QRectF &target, QString &reason);

} // namespace printsheet

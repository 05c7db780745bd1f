#pragma once

#include "animation/IAnimationTarget.h"

#include <QPointer>
#include <QRect>
#include <QRectF>

class cls_ObjReset;
class QWidget;

// A page object as the animations see it: its control in twips of the page, its home kept
// by the object's cls_ObjReset. A place set in fractions of a pixel is remembered until the
// control moves otherwise, so that small steps add up instead of being rounded away.
class ObjectTarget : public IAnimationTarget {
public:
    ObjectTarget(QWidget *control, const cls_ObjReset &reset);
    void rebind(QWidget *control);

    QRectF place() const override;
    void moveTo(double left, double top) override;
    void setVisible(bool visible) override;
    QSizeF containerSize() const override;
    QRectF home() const override;
    bool homeVisible() const override;
    // The page window's outer size, frame included.
    QSizeF outerSize() const;

private:
    QPointer<QWidget> m_control;
    const cls_ObjReset &m_reset;
    QRectF m_exact;
    QRect m_pixels;
};

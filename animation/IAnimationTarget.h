#pragma once

#include <QRectF>
#include <QSizeF>

// What an animation moves: one page object, in twips of the page's inner area, with the
// place and visibility it returns to when a run stops (its home).
class IAnimationTarget {
public:
    virtual ~IAnimationTarget() = default;

    virtual QRectF place() const = 0;
    // Moves the object, keeping its size.
    virtual void moveTo(double left, double top) = 0;
    virtual void setVisible(bool visible) = 0;
    // The page's inner area.
    virtual QSizeF containerSize() const = 0;
    virtual QRectF home() const = 0;
    virtual bool homeVisible() const = 0;

    // Back to the home place; visible as remembered, or hidden.
    void putHome(bool visible) {
        const QRectF h = home();
        moveTo(h.x(), h.y());
        setVisible(visible);
    }
};

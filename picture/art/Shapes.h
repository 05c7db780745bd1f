#pragma once

#include <QPainterPath>
#include <QPointF>

// Outlines that both the interface pictures and the starter library draw.
namespace shapes {

// A heart size high and wide around centre.
QPainterPath heart(QPointF centre, qreal size);

} // namespace shapes

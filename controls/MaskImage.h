#pragma once

#include <QColor>
#include <QImage>

namespace controls {

// image with every pixel of the key colour see-through (alpha 0), as a premultiplied ARGB
// image written into out; out's buffer is reused when it has the right size.
void clearKeyColor(const QImage &image, const QColor &key, QImage &out);

} // namespace controls

#pragma once

#include <QColor>

namespace controls {

// Colours as hosts store them: 0x00BBGGRR, or 0x800000nn for the system colour nn.
constexpr quint32 SystemButtonFace = 0x8000000F;
constexpr quint32 SystemButtonText = 0x80000012;

// System colours come from the application's palette.
QColor colorFromOle(quint32 ole);
quint32 oleFromColor(const QColor &color);

} // namespace controls

/*
 * Converts between the host's packed colour numbers and QColor. A number with the top bit set
 * picks a palette role by its low byte; otherwise its low three bytes are red, green and blue,
 * from the least significant up.
 */
#include "controls/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace controls {
namespace {

QColor systemColor(quint32 index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x05:
        return palette.color(QPalette::Base);
    case 0x08:
        return palette.color(QPalette::Text);
    case 0x0D:
        return palette.color(QPalette::Highlight);
    case 0x0E:
        return palette.color(QPalette::HighlightedText);
    case 0x0F:
        return palette.color(QPalette::Button);
    case 0x10:
        return palette.color(QPalette::Dark);
    case 0x11:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12:
        return palette.color(QPalette::ButtonText);
    case 0x14:
        return palette.color(QPalette::Light);
    case 0x17:
        return palette.color(QPalette::ToolTipText);
    case 0x18:
        return palette.color(QPalette::ToolTipBase);
    // Any index without its own case falls back to the window colour.
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor colorFromOle(quint32 ole) {
    if (ole & 0x80000000u) return systemColor(ole & 0xFFu);
    // Example: 0x0000FF80 gives red 0x80, green 0xFF, blue 0.
    return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
}

quint32 oleFromColor(const QColor &color) {
    // Alpha is dropped and the result never has the top bit set, so a system colour comes back as
    // its resolved RGB rather than its index.
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

} // namespace controls

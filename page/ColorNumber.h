#pragma once

#include <QColor>
#include <QString>

// Colours as page descriptions store them: the decimal value of the colour number
// 0x00BBGGRR.
namespace colornumber {

quint32 fromColor(const QColor &color);
QColor toColor(quint32 number);

QString toText(const QColor &color);
// Nothing valid for a text that is no colour number.
QColor fromText(const QString &text);

} // namespace colornumber

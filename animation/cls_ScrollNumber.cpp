/*
 * Turns the number shown in a registered label into a spinner. of_Scroll reads the number the
 * label's text begins with, and stepped moves it one step, snaps it using the whole part of the
 * step and wraps it past either end. The result is written back as the label's text. Because the
 * label is held through a QPointer, a deleted label makes of_Scroll do nothing. Construction and
 * destruction are reported to the object trace.
 */
#include "animation/cls_ScrollNumber.h"

#include "util/cls_ObjTrace.h"

#include <cmath>
#include <QLabel>
#include <QRegularExpression>

namespace {

const QString kTraceName = QStringLiteral("cls_ScrollNumber");

} // namespace

cls_ScrollNumber::cls_ScrollNumber() {
    TraceCreate(kTraceName);
}

cls_ScrollNumber::~cls_ScrollNumber() {
    TraceDestroy(kTraceName);
}

// Always returns 0.
int cls_ScrollNumber::of_Register(QLabel *label, float minimum, float maximum, float step) {
    m_label = label;
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
    return 0;
}

void cls_ScrollNumber::of_UnRegister() {
    m_label = nullptr;
}

double cls_ScrollNumber::numberIn(const QString &text) {
    static const QRegularExpression leadingNumber(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leadingNumber.match(text.trimmed());
    return match.hasMatch() ? match.captured().toDouble() : 0.0;
}

float cls_ScrollNumber::stepped(float value, bool increase) const {
    float v = increase ? value + m_step : value - m_step;
    const auto whole = [](float x) { return static_cast<long long>(std::trunc(x)); };
    // A step below 1 has no whole part to round to; the value then moves by the step only.
    if (const long long step = whole(m_step); step != 0) {
        // With step 5, going up from 12 gives 17; the remainder 2 is taken off, giving 15. Going
        // up from 13 gives 18; the remainder 3 is over 2.5, so 15 + 5 gives 20.
        const long long r = whole(v) % step;
        if (r != 0) {
            v -= float(r);
            if (float(r) > m_step / 2) v += m_step;
        }
    }
    // The value jumps to the opposite end rather than carrying the overshoot: with range 0..10, 11
    // becomes 0.
    if (v > m_maximum)
        v = m_minimum;
    else if (v < m_minimum)
        v = m_maximum;
    return v;
}

void cls_ScrollNumber::of_Scroll(bool increase) {
    if (!m_label) return;
    const float value = stepped(float(numberIn(m_label->text())), increase);
    m_label->setText(QString::number(value));
}

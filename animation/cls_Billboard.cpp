#include "animation/cls_Billboard.h"

#include "util/cls_ObjTrace.h"

#include <algorithm>
#include <cmath>
#include <QLabel>

namespace {

const QString kTraceName = QStringLiteral("cls_Billboard");
// The gap between the end of the text and its start coming round again.
const QString kGap = QStringLiteral("    ");

} // namespace

cls_Billboard::cls_Billboard() {
    TraceCreate(kTraceName);
}

cls_Billboard::~cls_Billboard() {
    TraceDestroy(kTraceName);
}

void cls_Billboard::of_Register(QLabel *label) {
    m_label = label;
    // The text is the user's; it is shown as typed, never read as markup.
    if (m_label) m_label->setTextFormat(Qt::PlainText);
}

void cls_Billboard::of_UnRegister() {
    m_label = nullptr;
}

void cls_Billboard::setDisplayText(const QString &text) {
    m_text = text;
    reset();
}

void cls_Billboard::setDisplayStyle(qint16 style) {
    m_style = style;
    reset();
}

int cls_Billboard::naturalWidth(const QLabel &label, const QString &text) {
    const QMargins frame = label.contentsMargins();
    return label.fontMetrics().horizontalAdvance(text) + frame.left() + frame.right() +
           2 * label.margin();
}

void cls_Billboard::reset() {
    m_ticks = 0;
    m_length = int(m_text.size());
    if (!m_label) return;
    m_label->setAlignment(Qt::AlignCenter);
    const int width = m_label->width();
    const double ratio = width > 0 ? double(naturalWidth(*m_label, m_text)) / width : 0.0;
    // Rounded half to even, as a conversion to a 16-bit integer does.
    const double typing = std::nearbyint(m_length * ratio - 2);
    m_typingLength = qint16(std::clamp(typing, -32768.0, 32767.0));
    m_label->clear();
    m_label->show();
}

int cls_Billboard::of_Timer() {
    if (m_style != 0 || !m_label) return 0;
    const int n = ++m_ticks;
    if (n <= m_typingLength) {
        m_label->setText(m_text.left(n));
    } else if (n <= 2 * m_length + 1) {
        const int a = n <= m_length ? n : n - m_length;
        m_label->setText(m_text.mid(a - 1) + kGap + m_text.left(a - 1));
    } else {
        reset();
    }
    return 0;
}

/*
 * Lays two auto-repeating arrow buttons over the right edge of a number label, as the label's
 * child, and turns their clicks and wheel turns over the label into stepped, true for up. The
 * constructor widens the label's right contents margin by ArrowWidth so the text stays clear of
 * the arrows. It then filters the label's events, so each resize places the arrows again.
 */
#include "app/SpinArrows.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const QString kStyle =
    QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"
                   "QToolButton:hover { background: #e6eef8; }"
                   "QToolButton:pressed { background: #cfdced; }");

QToolButton *arrow(QWidget *parent, const char *name, Qt::ArrowType type, const QString &tip) {
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    button->setAutoRepeat(true);
    // Without focus, a click on an arrow leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    return button;
}

} // namespace

SpinArrows::SpinArrows(QLabel *label) : QWidget(label), m_label(label) {
    setStyleSheet(kStyle);
    m_up = arrow(this, "cmd_Up", Qt::UpArrow, QStringLiteral("Faster"));
    m_down = arrow(this, "cmd_Down", Qt::DownArrow, QStringLiteral("Slower"));
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(false); });
    QMargins margins = m_label->contentsMargins();
    margins.setRight(margins.right() + ArrowWidth);
    m_label->setContentsMargins(margins);
    m_label->installEventFilter(this);
    place();
    show();
}

void SpinArrows::place() {
    // A one-pixel inset is kept at the top, bottom and right; an odd height gives the extra pixel
    // to the lower arrow, e.g. a 25-pixel label gives 23, split 11 up and 12 down.
    const int height = m_label->height() - 2;
    setGeometry(m_label->width() - ArrowWidth - 1, 1, ArrowWidth, height);
    m_up->setGeometry(0, 0, ArrowWidth, height / 2);
    m_down->setGeometry(0, height / 2, ArrowWidth, height - height / 2);
}

bool SpinArrows::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_label) {
        if (event->type() == QEvent::Resize) {
            place();
        } else if (event->type() == QEvent::Wheel && m_label->isEnabled()) {
            const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
            // A wheel event over an enabled label is always consumed, so no parent scrolls; a
            // purely horizontal turn (y delta 0) steps nothing.
            if (delta != 0) emit stepped(delta > 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

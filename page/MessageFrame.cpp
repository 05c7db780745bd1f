/*
 * A message box widget that wraps a QTextEdit kept TextInset twips inside the frame. The frame
 * paints its own back colour, and a black border when BorderStyle is 1, around the editor. The
 * rich text moves in and out as RTF, converted with the frame's twips per pixel. Mouse presses,
 * moves and releases on the frame come through its event handlers, and those on the text come
 * through an event filter on the editor's viewport. Both are turned into button and shift codes
 * with twip coordinates and emitted as MouseDown, MouseMove and MouseUp.
 */
#include "page/MessageFrame.h"

#include "page/Twips.h"
#include "util/RtfDocumentReader.h"
#include "util/RtfWriter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

namespace {

// Bit codes: left 1, right 2, middle 4. For example, left and middle held together give 5.
int buttonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

// Shift 1, Ctrl 2, Alt 4. For example, Ctrl+Shift gives 3.
int shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

} // namespace

MessageFrame::MessageFrame(QWidget *parent) : QWidget(parent), m_text(new QTextEdit(this)) {
    setObjectName(QStringLiteral("pic_ObjMessage"));
    m_text->setObjectName(QStringLiteral("rtxt_Message"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setAcceptRichText(true);
    // The filter sits on the viewport because the editor's mouse events arrive there, not at the
    // QTextEdit itself.
    m_text->viewport()->installEventFilter(this);
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MessageFrame::setBackColor(const QColor &color) {
    m_backColor = color;
    update();
}

void MessageFrame::setBorderStyle(int style) {
    // Any non-zero style is stored as 1.
    m_borderStyle = style == 0 ? 0 : 1;
    update();
}

// The text background is the Base role of the editor's palette.
QColor MessageFrame::TextBackColor() const {
    return m_text->palette().color(QPalette::Base);
}

void MessageFrame::setTextBackColor(const QColor &color) {
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, color);
    m_text->setPalette(palette);
}

QString MessageFrame::textRtf() const {
    // An empty document gives an empty string rather than an empty RTF envelope.
    if (m_text->document()->isEmpty()) return {};
    return RtfWriter::write(*m_text->document(), twips::perPixel(this));
}

bool MessageFrame::setTextRtf(const QString &rtf) {
    const bool read = RtfDocumentReader::read(rtf, *m_text->document(), twips::perPixel(this));
    // The editor's cursor moved along to the end of the new text, and the editor keeps its
    // cursor in view: put it back at the start so the message opens at its first line.
    m_text->moveCursor(QTextCursor::Start);
    return read;
}

void MessageFrame::copyLookFrom(const MessageFrame &other) {
    setFont(other.font());
    setBackColor(other.BackColor());
    setBorderStyle(other.BorderStyle());
    setTextBackColor(other.TextBackColor());
    resize(other.size());
}

void MessageFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MessageFrame::resizeEvent(QResizeEvent *) {
    placeText();
}

void MessageFrame::placeText() {
    // At 96 dots per inch (15 twips per pixel), the 90-twip inset is 6 pixels on each side.
    const int inset = twips::toPixels(TextInset, this);
    m_text->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}

void MessageFrame::report(QEvent::Type type, const QMouseEvent *event, QPoint framePoint) {
    // A move reports every button held. A press or release reports only the button that changed,
    // since buttons() no longer includes a released button.
    const int button = buttonCode(type == QEvent::MouseMove ? event->buttons()
                                                            : Qt::MouseButtons(event->button()));
    const int shift = shiftCode(event->modifiers());
    const float x = float(twips::toTwips(framePoint.x(), this));
    const float y = float(twips::toTwips(framePoint.y(), this));
    // Any type other than press or move is reported as MouseUp.
    if (type == QEvent::MouseButtonPress)
        emit MouseDown(button, shift, x, y);
    else if (type == QEvent::MouseMove)
        emit MouseMove(button, shift, x, y);
    else
        emit MouseUp(button, shift, x, y);
}

void MessageFrame::mousePressEvent(QMouseEvent *event) {
    report(QEvent::MouseButtonPress, event, event->position().toPoint());
}

void MessageFrame::mouseMoveEvent(QMouseEvent *event) {
    report(QEvent::MouseMove, event, event->position().toPoint());
}

void MessageFrame::mouseReleaseEvent(QMouseEvent *event) {
    report(QEvent::MouseButtonRelease, event, event->position().toPoint());
}

bool MessageFrame::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == m_text->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
         type == QEvent::MouseButtonRelease)) {
        // The text's own coordinates become the frame's; the editor still gets the event.
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint inFrame = m_text->viewport()->mapTo(this, mouse->position().toPoint());
        report(type, mouse, inFrame);
    }
    // Returns the base result, false, so the editor still handles the event as well.
    return QWidget::eventFilter(watched, event);
}

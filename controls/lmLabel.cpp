/*
 * Implements the caption control. Each drawing setter stores its value and calls changed, which
 * rebuilds the surface through relayout and reports the property to the host. relayout draws the
 * current frame's text onto a transparent canvas of the write size, then composes it onto m_image
 * over the background, scaled when Stretch is set and mirrored by the flip flags. paintEvent only
 * copies m_image and the border. ReadProperties sets fields directly with m_reading set and
 * m_canPaint cleared, so nothing is reported and a single layout runs at the end.
 */
#include "controls/lmLabel.h"

#include "controls/BagValues.h"
#include "controls/cls_string.h"
#include "controls/ControlError.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextOption>

using namespace controls;

namespace {

const QString FrameDelimiter = QStringLiteral("~t");
const QString LineDelimiter = QStringLiteral("~n");
const QChar LineBreak = QChar(13);

} // namespace

lmLabel::lmLabel(QWidget *parent)
    : QWidget(parent), m_clock(&ControlClock::system()),
      m_backColor(colorFromOle(SystemButtonFace)), m_foreColor(colorFromOle(SystemButtonText)) {
    // The fade is tied to this control and starts with the back colour as its fade colour.
    m_fade.of_Register(this);
    m_fade.setFadeColor(m_backColor);
    // The opaque-paint attribute matches the default BackStyle 1, in which paintEvent covers the
    // whole widget; setBackStyle switches it to follow the style.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse tracking lets mouse moves reach the relay without a button held, and click focus lets
    // key events arrive after a click.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void lmLabel::setClock(ControlClock *clock) {
    m_clock = clock ? clock : &ControlClock::system();
}

// ---- Layout and drawing ----

QSize lmLabel::writeSize() const {
    // Twips are divided into pixels at the control's scale, and a write size of 0 or less falls
    // back to the contents area. For example, at 15 twips per pixel a WriteWidth of 1500 gives 100
    // pixels.
    const double twips = twipsPerPixel(this);
    const QSize inner = contentsRect().size();
    return {m_writeWidth > 0 ? qRound(m_writeWidth / twips) : inner.width(),
            m_writeHeight > 0 ? qRound(m_writeHeight / twips) : inner.height()};
}

QString lmLabel::frameText() const {
    // An index out of range gives an empty text, so nothing is drawn. This covers -1 (no frame)
    // and an index left over from a caption that had more frames.
    if (m_frame < 0 || m_frame >= m_frames.size()) return {};
    // The caption is measured as the C string the host keeps, so it ends at a NUL.
    const QByteArray bytes = m_frames[m_frame].toUtf8();
    // Without the lmLocale library the whole text is shown rather than none.
    const int length = cls_string::of_GetStringLen(bytes);
    // A reported length larger than the buffer is capped at the byte count.
    return QString::fromUtf8(bytes.constData(),
                             length < 0 ? bytes.size() : qMin<int>(length, bytes.size()));
}

void lmLabel::drawCaption(QImage &canvas) const {
    QString text = frameText();
    if (text.isEmpty()) return;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    if (m_alignment == 1) {
        // A space before every line break and at the end keeps right-aligned lines one
        // space away from the edge. It is a no-break space because the layout drops
        // ordinary spaces at the end of a line.
        const QChar space(QChar::Nbsp);
        text.replace(LineBreak, QString(space) + LineBreak);
        text += space;
        option.setAlignment(Qt::AlignRight | Qt::AlignTop);
    } else {
        option.setAlignment((m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    }
    // Character 13 becomes '\n' only after the alignment step, because the right-aligned padding
    // above searches for character 13.
    text.replace(LineBreak, QLatin1Char('\n'));

    // The layout area loses RightBorder pixels on the right, and one pixel more when a 3D style is
    // on, so the pass shifted by one pixel still fits inside the canvas.
    QRect area(0, 0, canvas.width() - m_rightBorder, canvas.height());
    if (m_font3D != 0) area.setRight(area.right() - 1);
    struct Pass {
        QColor color;
        int offset;
    };
    QList<Pass> passes;
    // Passes are drawn in list order, so the last one lies on top. Style 1 puts white at the
    // area's corner and the fore colour one pixel down-right over it, leaving a highlight
    // above-left. Style 2 puts black one pixel down-right under the fore colour, leaving a shadow.
    if (m_font3D == 1)
        passes = {{Qt::white, 0}, {m_foreColor, 1}};
    else if (m_font3D == 2)
        passes = {{Qt::black, 1}, {m_foreColor, 0}};
    else
        passes = {{m_foreColor, 0}};

    QPainter painter(&canvas);
    painter.setFont(font());
    for (const Pass &pass : passes) {
        painter.setPen(pass.color);
        painter.drawText(QRectF(area.translated(pass.offset, pass.offset)), text, option);
    }
}

void lmLabel::relayout() {
    // With CanPaint cleared nothing is rebuilt, and the old surface stays on screen. setCanPaint
    // lays out again when the flag is set.
    if (!m_canPaint) return;
    const QSize inner = contentsRect().size();
    // The surface is rebuilt at the contents size on every layout, so fade cells painted by
    // of_Fade are lost. With BackStyle 0 it starts transparent and the parent shows through.
    m_image = QImage(inner, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(m_backStyle == 1 ? m_backColor : QColor(Qt::transparent));
    const QSize size = writeSize();
    // An empty contents area or write size leaves only the background.
    if (!inner.isEmpty() && !size.isEmpty()) {
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        drawCaption(canvas);
        QPainter painter(&m_image);
        // Stretch scales the whole canvas onto the surface. Otherwise the canvas sits at the
        // top-left and is clipped, or leaves background showing, where the sizes differ.
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(m_image.rect(), canvas);
        } else {
            painter.drawImage(0, 0, canvas);
        }
        painter.end();
        // Mirroring applies to the composed surface, background included, after the caption is
        // drawn.
        if (m_flipLeftRight || m_flipTopBottom)
            m_image = m_image.mirrored(m_flipLeftRight, m_flipTopBottom);
    }
    update();
}

void lmLabel::notify(const char *property) {
    // While ReadProperties runs nothing is reported, so loading stored values does not prompt the
    // host to save again.
    if (!m_reading) emit PropertyChanged(QString::fromLatin1(property));
}

// Only setters that affect drawing come through here; the rest call notify directly.
void lmLabel::changed(const char *property) {
    relayout();
    notify(property);
}

// ---- Methods ----

void lmLabel::Refresh() {
    // relayout rebuilds the surface and repaint paints it at once, rather than waiting for the
    // event loop.
    relayout();
    repaint();
}

void lmLabel::of_Fade(int x, int y, int width, int height, const QColor &color) {
    // Before the first layout there is no surface to paint on. The box arrives in widget pixels
    // and is shifted by the contents margins into surface pixels: with BorderStyle 1 the widget
    // point (1,1) is the surface's (0,0).
    if (m_image.isNull()) return;
    const QMargins margins = contentsMargins();
    QPainter(&m_image).fillRect(QRect(x - margins.left(), y - margins.top(), width, height), color);
    update();
}

void lmLabel::Fade() {
    // The fade paints its cells back through of_Fade and waits on m_clock, so a clock given to
    // setClock governs its pace.
    m_fade.of_Fade(*m_clock);
}

// ---- Properties ----

void lmLabel::setCaption(const QString &caption) {
    // The raw caption is kept for Caption and for saving. The frames are split from it and each
    // "~n" becomes character 13; for example "a~nb~tc" gives the frames "a" CR "b" and "c".
    m_caption = caption;
    m_frames = cls_string::of_Split(caption, FrameDelimiter);
    for (QString &frame : m_frames)
        frame.replace(LineDelimiter, LineBreak);
    // An empty caption has no frames and sends the index back to 0. Otherwise the index stays as
    // it was, even past the last frame.
    if (m_frames.isEmpty()) m_frame = 0;
    relayout();
    // Frames is reported as well because its value is derived from the caption.
    notify("Caption");
    notify("Frames");
}

void lmLabel::setFrame(int frame) {
    // The check throws before anything changes. With three frames the valid values are -1 to 2;
    // with none, only -1 is valid.
    if (frame < -1 || frame >= FrameCount()) raiseInvalidPropertyValue("Frame");
    m_frame = frame;
    changed("Frame");
}

void lmLabel::setFrames(int) {
    // Frames is read-only for the host, since the count follows from the caption.
    raiseInvalidPropertyValue("Frames");
}

QString lmLabel::FrameCaption(int index) const {
    // Out-of-range indexes throw; there is no empty result for them.
    if (index < 0 || index >= FrameCount()) raiseInvalidPropertyValue("FrameCaption");
    return m_frames[index];
}

void lmLabel::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2) raiseInvalidPropertyValue("Alignment");
    m_alignment = alignment;
    changed("Alignment");
}

void lmLabel::setFont3D(int style) {
    if (style < 0 || style > 2) raiseInvalidPropertyValue("Font3D");
    m_font3D = style;
    changed("Font3D");
}

void lmLabel::setRightBorder(int pixels) {
    // Any value is taken unchecked; drawCaption subtracts it from the width of the layout area.
    m_rightBorder = pixels;
    changed("RightBorder");
}

void lmLabel::setWriteWidth(double twips) {
    // A value of 0 or less makes writeSize use the contents size, and a later resize overwrites
    // the value unless LockSize is set.
    m_writeWidth = twips;
    changed("WriteWidth");
}

void lmLabel::setWriteHeight(double twips) {
    m_writeHeight = twips;
    changed("WriteHeight");
}

void lmLabel::setStretch(bool stretch) {
    m_stretch = stretch;
    changed("Stretch");
}

void lmLabel::setLockSize(bool lockSize) {
    // LockSize only affects later resizes, so nothing is laid out again here.
    m_lockSize = lockSize;
    notify("LockSize");
}

void lmLabel::setFlipLeftRight(bool flip) {
    m_flipLeftRight = flip;
    changed("FlipLeftRight");
}

void lmLabel::setFlipTopBottom(bool flip) {
    m_flipTopBottom = flip;
    changed("FlipTopBottom");
}

void lmLabel::setCanPaint(bool canPaint) {
    // Setting the flag lays out at once through changed, which shows everything that changed while
    // painting was off.
    m_canPaint = canPaint;
    changed("CanPaint");
}

void lmLabel::setFadeColor(const QColor &color) {
    m_fade.setFadeColor(color);
    notify("FadeColor");
}

void lmLabel::setFadePattern(int pattern) {
    // The fade setters return false for an out-of-range value, and such a value is then not
    // reported.
    if (m_fade.setFadePattern(pattern)) notify("FadePattern");
}

void lmLabel::setFadeSpeed(int speed) {
    if (m_fade.setFadeSpeed(speed)) notify("FadeSpeed");
}

void lmLabel::setFadeStyle(int style) {
    if (m_fade.setFadeStyle(style)) notify("FadeStyle");
}

void lmLabel::setBackColor(const QColor &color) {
    m_backColor = color;
    changed("BackColor");
}

void lmLabel::setForeColor(const QColor &color) {
    m_foreColor = color;
    changed("ForeColor");
}

void lmLabel::setBackStyle(int style) {
    if (style != 0 && style != 1) raiseInvalidPropertyValue("BackStyle");
    m_backStyle = style;
    // With style 0 the attribute is cleared, so Qt paints what lies behind the label before
    // paintEvent runs.
    setAttribute(Qt::WA_OpaquePaintEvent, style == 1);
    changed("BackStyle");
}

void lmLabel::setBorderStyle(int style) {
    if (style != 0 && style != 1) raiseInvalidPropertyValue("BorderStyle");
    m_borderStyle = style;
    // The one-pixel margin keeps the surface off the outer ring where paintEvent draws the frame.
    setContentsMargins(style, style, style, style);
    changed("BorderStyle");
}

void lmLabel::setFontTransparent(bool transparent) {
    // The flag is stored and saved only; drawing never reads it.
    m_fontTransparent = transparent;
    notify("FontTransparent");
}

void lmLabel::setMousePointer(int pointer) {
    if (!isMousePointer(pointer)) raiseInvalidPropertyValue("MousePointer");
    m_mousePointer = pointer;
    // applyMousePointer takes both the pointer and the icon, so each of the two setters applies
    // its value together with the other current one.
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    notify("MousePointer");
}

void lmLabel::setMouseIcon(const QPixmap &icon) {
    m_mouseIcon = icon;
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    notify("MouseIcon");
}

// ---- Property bag ----

void lmLabel::InitProperties() {
    setFont(QFont()); // the container's font
    // A new control's caption is its object name, the same default ReadProperties and
    // WriteProperties use.
    setCaption(objectName());
}

void lmLabel::ReadProperties(const PropertyBag &bag) {
    m_reading = true; // one layout at the end, and nothing reported as changed
    // Clearing CanPaint makes the setters called below skip layout: setFont reaches relayout
    // through changeEvent, and setCaption calls it directly. The stored value is put back at the
    // end.
    m_canPaint = false;
    m_backColor = readColor(bag, QStringLiteral("BackColor"), SystemButtonFace);
    m_foreColor = readColor(bag, QStringLiteral("ForeColor"), SystemButtonText);
    setEnabled(readFlag(bag, QStringLiteral("Enabled"), true));
    QFont captionFont = bag.ReadProperty(QStringLiteral("Font"), font()).value<QFont>();
    // Stored styles out of range are coerced instead of throwing. Any BackStyle but 0 reads as 1,
    // any BorderStyle but 1 reads as 0, and Font3D and Alignment are clamped, so an Alignment of 5
    // reads as 2.
    m_backStyle = readInt(bag, QStringLiteral("BackStyle"), 1) == 0 ? 0 : 1;
    setAttribute(Qt::WA_OpaquePaintEvent, m_backStyle == 1);
    m_borderStyle = readInt(bag, QStringLiteral("BorderStyle"), 0) == 1 ? 1 : 0;
    setContentsMargins(m_borderStyle, m_borderStyle, m_borderStyle, m_borderStyle);
    m_stretch = readFlag(bag, QStringLiteral("Stretch"), false);
    m_font3D = qBound(0, readInt(bag, QStringLiteral("Font3D"), 0), 2);
    m_alignment = qBound(0, readInt(bag, QStringLiteral("Alignment"), 0), 2);
    m_flipLeftRight = readFlag(bag, QStringLiteral("FlipLeftRight"), false);
    m_flipTopBottom = readFlag(bag, QStringLiteral("FlipTopBottom"), false);
    const bool storedCanPaint = readFlag(bag, QStringLiteral("CanPaint"), true);
    m_rightBorder = readInt(bag, QStringLiteral("RightBorder"), 0);
    // The stored frame is held until the caption is split, because its valid range depends on the
    // frame count.
    const int frame = readInt(bag, QStringLiteral("Frame"), 0);
    m_fade.setFadeSpeed(readInt(bag, QStringLiteral("FadeSpeed"), 1));
    m_fade.setFadePattern(readInt(bag, QStringLiteral("FadePattern"), 0));
    // FadeColor defaults to the back colour that was just read.
    m_fade.setFadeColor(readColor(bag, QStringLiteral("FadeColor"), m_backColor));
    m_lockSize = readFlag(bag, QStringLiteral("LockSize"), false);
    // The separate font fields override the Font value. FontBold and FontItalic default to the
    // font's own state, while the name, size and the remaining flags default to fixed values.
    captionFont.setBold(readInt(bag, QStringLiteral("FontBold"), captionFont.bold() ? 1 : 0) != 0);
    captionFont.setItalic(
        readInt(bag, QStringLiteral("FontItalic"), captionFont.italic() ? 1 : 0) != 0);
    captionFont.setFamily(
        bag.ReadProperty(QStringLiteral("FontName"), QStringLiteral("MS Sans Serif")).toString());
    // A stored size below 1 becomes 1.
    captionFont.setPointSize(qMax(1, readInt(bag, QStringLiteral("FontSize"), 8)));
    captionFont.setStrikeOut(readFlag(bag, QStringLiteral("FontStrikethru"), false));
    m_fontTransparent = readFlag(bag, QStringLiteral("FontTransparent"), false);
    captionFont.setUnderline(readFlag(bag, QStringLiteral("FontUnderline"), false));
    setFont(captionFont);
    const int pointer = readInt(bag, QStringLiteral("MousePointer"), 0);
    m_mousePointer = isMousePointer(pointer) ? pointer : 0;
    m_mouseIcon = bag.ReadProperty(QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>();
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), objectName()).toString());
    // A stored Frame of 4 with three frames falls back to 0; -1 is kept.
    m_frame = frame >= -1 && frame < FrameCount() ? frame : 0;
    const double twips = twipsPerPixel(this);
    const double writeWidth = bag.ReadProperty(QStringLiteral("WriteWidth"), 0.0).toDouble();
    const double writeHeight = bag.ReadProperty(QStringLiteral("WriteHeight"), 0.0).toDouble();
    // A stored write size of 0 means the control's current size, converted to twips.
    m_writeWidth = writeWidth != 0 ? writeWidth : width() * twips;
    m_writeHeight = writeHeight != 0 ? writeHeight : height() * twips;
    m_fade.setFadeStyle(readInt(bag, QStringLiteral("FadeStyle"), 0));
    m_canPaint = storedCanPaint;
    m_reading = false;
    // This is the single layout for everything read.
    relayout();
}

void lmLabel::WriteProperties(PropertyBag &bag) const {
    // Most values are written with the same default that ReadProperties uses for them.
    const QFont captionFont = font();
    writeColor(bag, QStringLiteral("BackColor"), m_backColor, SystemButtonFace);
    writeColor(bag, QStringLiteral("ForeColor"), m_foreColor, SystemButtonText);
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), captionFont,
                      parentWidget() ? parentWidget()->font() : QFont());
    bag.WriteProperty(QStringLiteral("BackStyle"), m_backStyle, 1);
    bag.WriteProperty(QStringLiteral("BorderStyle"), m_borderStyle, 0);
    writeFlag(bag, QStringLiteral("Stretch"), m_stretch, false);
    bag.WriteProperty(QStringLiteral("Font3D"), m_font3D, 0);
    bag.WriteProperty(QStringLiteral("Alignment"), m_alignment, 0);
    writeFlag(bag, QStringLiteral("FlipLeftRight"), m_flipLeftRight, false);
    writeFlag(bag, QStringLiteral("FlipTopBottom"), m_flipTopBottom, false);
    writeFlag(bag, QStringLiteral("CanPaint"), m_canPaint, true);
    bag.WriteProperty(QStringLiteral("RightBorder"), m_rightBorder, 0);
    bag.WriteProperty(QStringLiteral("Frame"), m_frame, 0);
    bag.WriteProperty(QStringLiteral("FadeSpeed"), m_fade.FadeSpeed(), 1);
    bag.WriteProperty(QStringLiteral("FadePattern"), m_fade.FadePattern(), 0);
    writeColor(bag, QStringLiteral("FadeColor"), m_fade.FadeColor(), m_backColor);
    writeFlag(bag, QStringLiteral("LockSize"), m_lockSize, false);
    bag.WriteProperty(QStringLiteral("FontBold"), captionFont.bold() ? 1 : 0, 0);
    bag.WriteProperty(QStringLiteral("FontItalic"), captionFont.italic() ? 1 : 0, 0);
    bag.WriteProperty(QStringLiteral("FontName"), captionFont.family(),
                      QStringLiteral("MS Sans Serif"));
    // A font sized in pixels has no point size of its own.
    const double points = captionFont.pointSizeF() > 0 ? captionFont.pointSizeF()
                                                       : QFontInfo(captionFont).pointSizeF();
    // The point size is rounded, so 10.5 points is saved as 11.
    bag.WriteProperty(QStringLiteral("FontSize"), qRound(points), 8);
    bag.WriteProperty(QStringLiteral("FontStrikethru"), captionFont.strikeOut(), false);
    bag.WriteProperty(QStringLiteral("FontTransparent"), m_fontTransparent, false);
    bag.WriteProperty(QStringLiteral("FontUnderline"), captionFont.underline(), false);
    bag.WriteProperty(QStringLiteral("MousePointer"), m_mousePointer, 0);
    bag.WriteProperty(QStringLiteral("MouseIcon"), m_mouseIcon, QPixmap());
    bag.WriteProperty(QStringLiteral("Caption"), m_caption, objectName());
    bag.WriteProperty(QStringLiteral("WriteWidth"), m_writeWidth, 0.0);
    bag.WriteProperty(QStringLiteral("WriteHeight"), m_writeHeight, 0.0);
    bag.WriteProperty(QStringLiteral("FadeStyle"), m_fade.FadeStyle(), 0);
}

// ---- Surface events ----

void lmLabel::changeEvent(QEvent *event) {
    // A font change, whether from setFont or inherited from the parent, lays the caption out
    // again. It is reported only outside ReadProperties.
    if (event->type() == QEvent::FontChange) {
        relayout();
        notify("Font");
    }
    QWidget::changeEvent(event);
}

void lmLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inner = contentsRect();
    // The rest of the widget is filled first when the background is opaque and the surface does
    // not match the contents area, for example before the first layout or after a resize while
    // CanPaint is cleared. The opaque-paint attribute means Qt does not fill it.
    if (m_backStyle == 1 && m_image.size() != inner.size()) painter.fillRect(rect(), m_backColor);
    // The surface is drawn at the contents origin, fade cells included.
    painter.drawImage(inner.topLeft(), m_image);
    if (m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void lmLabel::resizeEvent(QResizeEvent *) {
    // Unless LockSize is set, the write area follows the new contents size in twips. With LockSize
    // set the caption keeps its layout size and is clipped, padded or stretched.
    if (!m_lockSize) {
        const double twips = twipsPerPixel(this);
        m_writeWidth = contentsRect().width() * twips;
        m_writeHeight = contentsRect().height() * twips;
    }
    relayout();
    // Resize is emitted after the new layout, so a handler sees the updated surface.
    emit Resize();
}

void lmLabel::mousePressEvent(QMouseEvent *event) {
    // Input is handed to m_events, which raises the host's mouse, click and key signals.
    m_events.press(event);
}

void lmLabel::mouseMoveEvent(QMouseEvent *event) {
    m_events.move(event);
}

void lmLabel::mouseReleaseEvent(QMouseEvent *event) {
    m_events.release(event);
}

void lmLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    m_events.doubleClick(event);
}

void lmLabel::keyPressEvent(QKeyEvent *event) {
    m_events.keyPress(event);
}

void lmLabel::keyReleaseEvent(QKeyEvent *event) {
    m_events.keyRelease(event);
}

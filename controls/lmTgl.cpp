/*
 * A two-state toggle button that keeps two pre-drawn faces, up and down, and paints the one that
 * matches Value. drawButton redraws both faces whenever a look-affecting property, the size, the
 * enabled state or the palette changes. A press or a Value change only swaps which face is shown.
 * Line, Circle and PSet draw through the SurfaceScale coordinates into shownFace, and Cls erases
 * them by redrawing both faces. Properties load from and save to a PropertyBag, and drag-and-drop
 * is relayed as OLE events whose effect bits are translated to and from Qt drop actions.
 */
#include "controls/lmTgl.h"

#include "controls/BagValues.h"
#include "controls/cls_GrayRect.h"
#include "controls/ControlAccessible.h"
#include "controls/ControlError.h"
#include "controls/MaskImage.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"

#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

using namespace controls;

namespace {

// The default DrawMode; compositionFor maps it to plain source-over drawing.
constexpr int CopyPen = 13;

// Maps DrawMode 1 to 16 to a raster operation. Modes 1, 11, 13 and 16 all fall to source-over:
// drawingPen forces black for 1 and white for 16, and the drawing methods skip mode 11 entirely.
QPainter::CompositionMode compositionFor(int drawMode) {
    switch (drawMode) {
    case 2:
        return QPainter::RasterOp_NotSourceOrDestination; // not merge pen
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination; // mask not pen
    case 4:
        return QPainter::RasterOp_NotSource; // not copy pen
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination; // mask pen not
    case 6:
        return QPainter::RasterOp_NotDestination; // invert
    case 7:
        return QPainter::RasterOp_SourceXorDestination; // xor pen
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination; // not mask pen
    case 9:
        return QPainter::RasterOp_SourceAndDestination; // mask pen
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination; // not xor pen
    case 12:
        return QPainter::RasterOp_NotSourceAndNotDestination; // merge not pen
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination; // merge pen not
    case 15:
        return QPainter::RasterOp_SourceOrDestination; // merge pen
    default:
        return QPainter::CompositionMode_SourceOver; // copy pen
    }
}

// Indexes the table by DrawStyle without a bounds check; setDrawStyle and ReadProperties keep the
// value within 0 to 6, and 6 draws solid.
Qt::PenStyle penStyleFor(int drawStyle) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                          Qt::SolidLine};
    return styles[drawStyle];
}

// Effect bit 1 is copy and bit 2 is move. For example, 3 gives Copy|Move, and 0 gives
// IgnoreAction.
Qt::DropActions dropActions(int effects) {
    Qt::DropActions actions = Qt::IgnoreAction;
    if (effects & 1) actions |= Qt::CopyAction;
    if (effects & 2) actions |= Qt::MoveAction;
    return actions;
}

// Inverse of dropActions; link and other Qt actions have no bit and are lost.
int dropEffects(Qt::DropActions actions) {
    return (actions & Qt::CopyAction ? 1 : 0) | (actions & Qt::MoveAction ? 2 : 0);
}

// The drop answers one action: copy when allowed, else move.
bool acceptDrop(QDropEvent *event, int effect) {
    // Only actions that both the handler's effect and the drag source allow. For example, effect 3
    // against a source offering only move leaves move.
    const Qt::DropActions allowed = dropActions(effect) & event->possibleActions();
    if (!allowed) {
        event->ignore();
        return false;
    }
    // Prefers copy when both actions remain.
    event->setDropAction(allowed & Qt::CopyAction ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    return true;
}

} // namespace

// Mask and back colour both start as the button face colour, so a default mask keys out the plain
// background.
lmTgl::lmTgl(QWidget *parent)
    : QWidget(parent), m_maskColor(colorFromOle(SystemButtonFace)), m_backColor(m_maskColor),
      m_foreColor(colorFromOle(SystemButtonText)) {
    // Matches the initial opaque background; setBackStyle and ReadProperties turn this off for
    // see-through, so the parent shows beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking lets mouse moves reach the event relay without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    controls::installAccessibility();
}

// ---- Drawing the button ----

void lmTgl::drawButton() {
    // Index 0 is the up face and 1 the down face. Having both ready lets flip and paintEvent
    // switch faces without drawing.
    m_faces[0] = drawFace(false);
    m_faces[1] = drawFace(true);
    update();
}

QImage lmTgl::drawFace(bool down) const {
    // A zero-sized widget gives a null image, which is returned unpainted; paintEvent then falls
    // back to filling the back colour.
    QImage face(size(), QImage::Format_ARGB32_Premultiplied);
    if (face.isNull()) return face;
    face.fill(m_backStyle == 1 ? m_backColor : QColor(Qt::transparent));
    QPainter painter(&face);
    if (!m_picture.isNull()) {
        // The box is sized in logical pixels by dividing out the device pixel ratio, then centred.
        // The down face shifts it one pixel right and down so the picture looks pressed.
        QRect box(QPoint(), m_picture.size() / m_picture.devicePixelRatio());
        box.moveCenter(face.rect().center());
        if (down) box.translate(1, 1);
        painter.drawPixmap(box, m_picture);
        // A disabled button greys the picture area using the back colour.
        if (!isEnabled()) cls_GrayRect::of_Draw(painter, box, m_backColor);
    }
    drawFrame(painter, down);
    painter.end();
    // The mask is applied last, so frame pixels under the key colour are cleared too.
    applyMask(face);
    return face;
}

void lmTgl::drawFrame(QPainter &painter, bool down) const {
    // The pixels of the outermost ring; drawRect outlines one pixel more than its rectangle.
    QRect edge = rect();
    // The border takes the outermost pixel ring, and everything drawn after it moves one pixel
    // inward.
    if (m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    // The flat look is a ForeColor outline; the down face adds a second outline one pixel inside.
    if (m_appearance == 0) {
        painter.setPen(m_foreColor);
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        if (down) painter.drawRect(edge.adjusted(1, 1, -2, -2));
        return;
    }
    const QPalette colors = palette();
    // For the 3D look, light and dark colours swap when down, so the bevel appears sunk instead of
    // raised.
    const QColor outerLight = down ? colors.color(QPalette::Shadow) : colors.color(QPalette::Light);
    const QColor outerDark = down ? colors.color(QPalette::Light) : colors.color(QPalette::Shadow);
    const QColor innerLight =
        down ? colors.color(QPalette::Dark) : colors.color(QPalette::Midlight);
    const QColor innerDark = down ? colors.color(QPalette::Midlight) : colors.color(QPalette::Dark);
    // Two rings, outer and inner: each draws top and left in the light colour, bottom and right in
    // the dark, then shrinks the edge one pixel.
    for (const auto &[light, dark] : {std::pair{outerLight, outerDark}, {innerLight, innerDark}}) {
        painter.setPen(light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        edge.adjust(1, 1, -1, -1);
    }
}

void lmTgl::applyMask(QImage &face) const {
    // Masking applies only with a see-through background and a mask picture.
    if (m_backStyle != 0 || m_maskPicture.isNull()) return;
    // The mask is stretched to the face size. Each face pixel where clearKeyColor leaves zero
    // alpha becomes fully transparent.
    const QImage mask =
        m_maskPicture.toImage().scaled(face.size()).convertToFormat(QImage::Format_RGB32);
    QImage cleared;
    clearKeyColor(mask, m_maskColor, cleared);
    for (int y = 0; y < face.height(); ++y) {
        const auto *keep = reinterpret_cast<const QRgb *>(cleared.constScanLine(y));
        auto *pixel = reinterpret_cast<QRgb *>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x)
            if (qAlpha(keep[x]) == 0) pixel[x] = 0;
    }
}

void lmTgl::flip() {
    // On is stored as -1 and off as 0; any nonzero value counts as on.
    m_value = m_value != 0 ? 0 : -1;
    update();
}

// Every property that changes the look funnels through here: it redraws both faces, then tells the
// host to save.
void lmTgl::changed(const char *property) {
    drawButton();
    emit PropertyChanged(QString::fromLatin1(property));
}

// ---- Properties ----

void lmTgl::setValue(int value) {
    // Only a change between off and nonzero acts, so writing 1 while Value is -1 does nothing. A
    // real change acts like a click at the current drawing point.
    if ((value != 0) == (m_value != 0)) return;
    const float twips = float(twipsPerPixel(this));
    // Pixels times twips-per-pixel; for example, pixel (10, 5) at 15 twips per pixel reports (150,
    // 75).
    const QPointF at = m_scale.toPixels(m_currentX, m_currentY) * twips;
    flip();
    emit MouseDown(1, 0, float(at.x()), float(at.y()));
    emit MouseUp(1, 0, float(at.x()), float(at.y()));
    emit Click();
}

void lmTgl::setPicture(const QPixmap &picture) {
    m_picture = picture;
    changed("Picture");
}

void lmTgl::setMaskPicture(const QPixmap &picture) {
    m_maskPicture = picture;
    changed("MaskPicture");
}

void lmTgl::setMaskColor(const QColor &color) {
    m_maskColor = color;
    changed("MaskColor");
}

void lmTgl::setBackColor(const QColor &color) {
    m_backColor = color;
    changed("BackColor");
}

void lmTgl::setForeColor(const QColor &color) {
    m_foreColor = color;
    changed("ForeColor");
}

void lmTgl::setBackStyle(int style) {
    // The check throws before assignment, so an invalid style leaves the property unchanged.
    if (style != 0 && style != 1) raiseInvalidPropertyValue("BackStyle");
    m_backStyle = style;
    setAttribute(Qt::WA_OpaquePaintEvent, style == 1);
    changed("BackStyle");
}

void lmTgl::setBorderStyle(int style) {
    if (style != 0 && style != 1) raiseInvalidPropertyValue("BorderStyle");
    m_borderStyle = style;
    changed("BorderStyle");
}

void lmTgl::setAppearance(int appearance) {
    if (appearance != 0 && appearance != 1) raiseInvalidPropertyValue("Appearance");
    m_appearance = appearance;
    changed("Appearance");
}

// The cursor changes, but the faces are not redrawn.
void lmTgl::setMousePointer(int pointer) {
    if (!isMousePointer(pointer)) raiseInvalidPropertyValue("MousePointer");
    m_mousePointer = pointer;
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    emit PropertyChanged(QStringLiteral("MousePointer"));
}

void lmTgl::setMouseIcon(const QPixmap &icon) {
    m_mouseIcon = icon;
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

// ScaleMode and the Draw* settings are only stored; they take effect on the next drawing call and
// send no PropertyChanged.
void lmTgl::setScaleMode(int mode) {
    if (mode < SurfaceScale::User || mode > SurfaceScale::LastMode)
        raiseInvalidPropertyValue("ScaleMode");
    m_scale.setScaleMode(mode);
}

void lmTgl::setDrawMode(int mode) {
    if (mode < 1 || mode > 16) raiseInvalidPropertyValue("DrawMode");
    m_drawMode = mode;
}

void lmTgl::setDrawStyle(int style) {
    if (style < 0 || style > 6) raiseInvalidPropertyValue("DrawStyle");
    m_drawStyle = style;
}

void lmTgl::setDrawWidth(int width) {
    if (width < 1 || width > 32767) raiseInvalidPropertyValue("DrawWidth");
    m_drawWidth = width;
}

void lmTgl::setOLEDropMode(int mode) {
    if (mode != 0 && mode != 1) raiseInvalidPropertyValue("OLEDropMode");
    m_oleDropMode = mode;
    setAcceptDrops(mode == 1);
    emit PropertyChanged(QStringLiteral("OLEDropMode"));
}

// ---- Drawing methods ----

QPen lmTgl::drawingPen(const QColor &color) const {
    // An invalid colour means ForeColor. DrawMode 1 forces black and 16 forces white, whatever
    // colour is passed.
    QPen pen(color.isValid() ? color : m_foreColor, m_drawWidth, penStyleFor(m_drawStyle));
    if (m_drawMode == 1)
        pen.setColor(Qt::black);
    else if (m_drawMode == 16)
        pen.setColor(Qt::white);
    return pen;
}

void lmTgl::beginDrawing(QPainter &painter) const {
    painter.setCompositionMode(compositionFor(m_drawMode));
}

void lmTgl::Cls() {
    // Moves the current point to the scale's top-left, and redrawing the faces wipes everything
    // drawn on them.
    m_currentX = m_scale.ScaleLeft();
    m_currentY = m_scale.ScaleTop();
    drawButton();
}

void lmTgl::Refresh() {
    repaint();
}

void lmTgl::Line(double x1, double y1, double x2, double y2, const QColor &color, int box) {
    // The current point moves to the end point even when DrawMode 11 draws nothing.
    m_currentX = x2;
    m_currentY = y2;
    if (m_drawMode == 11) // no operation
        return;
    QImage &face = shownFace();
    QPainter painter(&face);
    beginDrawing(painter);
    const QPen pen = drawingPen(color);
    painter.setPen(pen);
    const QPointF from = m_scale.toPixels(x1, y1);
    const QPointF to = m_scale.toPixels(x2, y2);
    // box 0 draws a line, 2 fills the rectangle with the pen colour, and any other value draws its
    // outline.
    if (box == 0)
        painter.drawLine(from, to);
    else if (box == 2)
        painter.fillRect(QRectF(from, to).normalized(), pen.color());
    else
        painter.drawRect(QRectF(from, to).normalized());
    update();
}

void lmTgl::Circle(double x, double y, double radius, const QColor &color) {
    m_currentX = x;
    m_currentY = y;
    if (m_drawMode == 11) return;
    QPainter painter(&shownFace());
    beginDrawing(painter);
    painter.setPen(drawingPen(color));
    const QPointF centre = m_scale.toPixels(x, y);
    // The radius is converted along x only and used for both axes, so the circle stays round in
    // pixels even with unequal user scales.
    const double rx = m_scale.convertX(radius, SurfaceScale::User, SurfaceScale::Pixels);
    painter.drawEllipse(centre, rx, rx);
    update();
}

void lmTgl::PSet(double x, double y, const QColor &color) {
    m_currentX = x;
    m_currentY = y;
    if (m_drawMode == 11) return;
    QPainter painter(&shownFace());
    beginDrawing(painter);
    painter.setPen(drawingPen(color));
    painter.drawPoint(m_scale.toPixels(x, y));
    update();
}

qint64 lmTgl::Point(double x, double y) const {
    const QPoint at = m_scale.toPixels(x, y).toPoint();
    // Reads the face for the current value; a point outside it returns -1, otherwise an OLE
    // colour.
    const QImage &face = m_faces[m_value != 0 ? 1 : 0];
    if (!face.valid(at)) return -1;
    return oleFromColor(face.pixelColor(at));
}

void lmTgl::Scale() {
    // With no arguments, the scale returns to twips.
    m_scale.setScaleMode(SurfaceScale::Twips);
}

void lmTgl::Scale(double x1, double y1, double x2, double y2) {
    m_scale.setUserScale(x1, y1, x2, y2);
}

double lmTgl::ScaleX(double width, int fromMode, int toMode) const {
    // A negative toMode means the current ScaleMode; ScaleY follows the same rule.
    return m_scale.convertX(width, fromMode, toMode < 0 ? m_scale.ScaleMode() : toMode);
}

double lmTgl::ScaleY(double height, int fromMode, int toMode) const {
    return m_scale.convertY(height, fromMode, toMode < 0 ? m_scale.ScaleMode() : toMode);
}

void lmTgl::PopupMenu(QMenu *menu) {
    // A null menu is ignored; otherwise it pops up at the cursor without blocking.
    if (menu) menu->popup(QCursor::pos());
}

void lmTgl::OLEDrag() {
    // Handlers may fill the data and narrow allowed from 3 (copy or move). The QDrag takes
    // ownership of the data, and exec blocks until the drop; the action it returns is reported as
    // effect bits.
    auto *data = new QMimeData;
    int allowed = 3;
    emit OLEStartDrag(data, &allowed);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    emit OLECompleteDrag(dropEffects(drag->exec(dropActions(allowed))));
}

// ---- Property bag ----

void lmTgl::InitProperties() {
    drawButton();
}

void lmTgl::ReadProperties(const PropertyBag &bag) {
    m_backColor = readColor(bag, QStringLiteral("BackColor"), SystemButtonFace);
    m_foreColor = readColor(bag, QStringLiteral("ForeColor"), SystemButtonText);
    setEnabled(readFlag(bag, QStringLiteral("Enabled"), true));
    // Unlike the setters, reading never throws: out-of-range values are coerced. For example, a
    // nonzero BackStyle becomes 1, and a DrawMode outside 1 to 16 becomes CopyPen.
    m_backStyle = readInt(bag, QStringLiteral("BackStyle"), 1) == 0 ? 0 : 1;
    setAttribute(Qt::WA_OpaquePaintEvent, m_backStyle == 1);
    m_borderStyle = readInt(bag, QStringLiteral("BorderStyle"), 0) == 1 ? 1 : 0;
    const int drawMode = readInt(bag, QStringLiteral("DrawMode"), CopyPen);
    m_drawMode = drawMode >= 1 && drawMode <= 16 ? drawMode : CopyPen;
    m_drawStyle = qBound(0, readInt(bag, QStringLiteral("DrawStyle"), 0), 6);
    m_drawWidth = qMax(1, readInt(bag, QStringLiteral("DrawWidth"), 1));
    m_maskColor = readColor(bag, QStringLiteral("MaskColor"), SystemButtonFace);
    m_maskPicture = bag.ReadProperty(QStringLiteral("MaskPicture"), QPixmap()).value<QPixmap>();
    m_mouseIcon = bag.ReadProperty(QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>();
    const int pointer = readInt(bag, QStringLiteral("MousePointer"), 0);
    m_mousePointer = isMousePointer(pointer) ? pointer : 0;
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    m_oleDropMode = readInt(bag, QStringLiteral("OLEDropMode"), 0) == 1 ? 1 : 0;
    setAcceptDrops(m_oleDropMode == 1);
    m_picture = bag.ReadProperty(QStringLiteral("Picture"), QPixmap()).value<QPixmap>();
    // A user scale is rebuilt from corner and size; for example, left 0, top 0, width 4800, height
    // 3600 gives (0, 0) to (4800, 3600). An unknown mode keeps the current scale.
    const double scaleHeight = bag.ReadProperty(QStringLiteral("ScaleHeight"), 3600.0).toDouble();
    const double scaleLeft = bag.ReadProperty(QStringLiteral("ScaleLeft"), 0.0).toDouble();
    const int scaleMode = readInt(bag, QStringLiteral("ScaleMode"), SurfaceScale::Twips);
    const double scaleTop = bag.ReadProperty(QStringLiteral("ScaleTop"), 0.0).toDouble();
    const double scaleWidth = bag.ReadProperty(QStringLiteral("ScaleWidth"), 4800.0).toDouble();
    if (scaleMode == SurfaceScale::User)
        m_scale.setUserScale(scaleLeft, scaleTop, scaleLeft + scaleWidth, scaleTop + scaleHeight);
    else if (scaleMode > SurfaceScale::User && scaleMode <= SurfaceScale::LastMode)
        m_scale.setScaleMode(scaleMode);
    // All fields are set first, so the faces are drawn once with the final values.
    drawButton();
}

void lmTgl::WriteProperties(PropertyBag &bag) const {
    // Each value is written alongside the same default that ReadProperties uses, so a round trip
    // restores it.
    writeColor(bag, QStringLiteral("BackColor"), m_backColor, SystemButtonFace);
    writeColor(bag, QStringLiteral("ForeColor"), m_foreColor, SystemButtonText);
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag.WriteProperty(QStringLiteral("BackStyle"), m_backStyle, 1);
    bag.WriteProperty(QStringLiteral("BorderStyle"), m_borderStyle, 0);
    bag.WriteProperty(QStringLiteral("DrawMode"), m_drawMode, CopyPen);
    bag.WriteProperty(QStringLiteral("DrawStyle"), m_drawStyle, 0);
    bag.WriteProperty(QStringLiteral("DrawWidth"), m_drawWidth, 1);
    writeColor(bag, QStringLiteral("MaskColor"), m_maskColor, SystemButtonFace);
    bag.WriteProperty(QStringLiteral("MaskPicture"), m_maskPicture, QPixmap());
    bag.WriteProperty(QStringLiteral("MouseIcon"), m_mouseIcon, QPixmap());
    bag.WriteProperty(QStringLiteral("MousePointer"), m_mousePointer, 0);
    bag.WriteProperty(QStringLiteral("OLEDropMode"), m_oleDropMode, 0);
    bag.WriteProperty(QStringLiteral("Picture"), m_picture, QPixmap());
    bag.WriteProperty(QStringLiteral("ScaleHeight"), m_scale.ScaleHeight(), 3600.0);
    bag.WriteProperty(QStringLiteral("ScaleLeft"), m_scale.ScaleLeft(), 0.0);
    bag.WriteProperty(QStringLiteral("ScaleMode"), m_scale.ScaleMode(), int(SurfaceScale::Twips));
    bag.WriteProperty(QStringLiteral("ScaleTop"), m_scale.ScaleTop(), 0.0);
    bag.WriteProperty(QStringLiteral("ScaleWidth"), m_scale.ScaleWidth(), 4800.0);
}

// ---- Surface events ----

void lmTgl::changeEvent(QEvent *event) {
    // The enabled state greys the picture and the palette supplies the bevel colours, so both need
    // new faces.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        drawButton();
    QWidget::changeEvent(event);
}

void lmTgl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QImage &face = m_faces[m_value != 0 ? 1 : 0];
    // With an opaque paint event Qt does not erase first, so any area a smaller or null face
    // leaves uncovered is filled here.
    if (m_backStyle == 1 && face.size() != size()) painter.fillRect(rect(), m_backColor);
    painter.drawImage(0, 0, face);
}

void lmTgl::resizeEvent(QResizeEvent *) {
    // The scale learns the new size before the faces are redrawn, so coordinate conversions match
    // it.
    m_scale.setSurface(size(), twipsPerPixel(this));
    drawButton();
}

void lmTgl::showEvent(QShowEvent *) {
    drawButton();
}

void lmTgl::mousePressEvent(QMouseEvent *event) {
    // A left press flips the value before the press is relayed, so handlers already see the new
    // state.
    if (event->button() == Qt::LeftButton) flip();
    m_events.press(event);
}

void lmTgl::mouseMoveEvent(QMouseEvent *event) {
    m_events.move(event);
}

void lmTgl::mouseReleaseEvent(QMouseEvent *event) {
    m_events.release(event);
}

void lmTgl::mouseDoubleClickEvent(QMouseEvent *event) {
    m_events.doubleClick(event);
}

void lmTgl::keyPressEvent(QKeyEvent *event) {
    m_events.keyPress(event);
}

void lmTgl::keyReleaseEvent(QKeyEvent *event) {
    m_events.keyRelease(event);
}

void lmTgl::dragOver(QDragMoveEvent *event, int state) {
    const MouseArgs args = dropArgs(event, this);
    // The effect starts as what the source allows; the handler may change it, and acceptDrop
    // answers the drag with the result.
    int effect = dropEffects(event->possibleActions());
    emit OLEDragOver(event->mimeData(), &effect, args.button, args.shift, args.x, args.y, state);
    acceptDrop(event, effect);
}

void lmTgl::dragEnterEvent(QDragEnterEvent *event) {
    // The state is 0 on enter, 2 while moving over, and 1 on leave.
    dragOver(event, 0);
}

void lmTgl::dragMoveEvent(QDragMoveEvent *event) {
    dragOver(event, 2);
}

void lmTgl::dragLeaveEvent(QDragLeaveEvent *) {
    int effect = 0;
    // A leave carries no data, no buttons and no coordinates.
    emit OLEDragOver(nullptr, &effect, 0, 0, 0, 0, 1);
}

void lmTgl::dropEvent(QDropEvent *event) {
    const MouseArgs args = dropArgs(event, this);
    int effect = dropEffects(event->possibleActions());
    emit OLEDragDrop(event->mimeData(), &effect, args.button, args.shift, args.x, args.y);
    acceptDrop(event, effect);
}

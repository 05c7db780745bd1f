/*
 * Implements the picture control: a still image read by QImageReader, or a GIF played by cls_lmGIF
 * into m_canvas, copied by m_copy onto the surface m_image at the contents size. render is the one
 * path that rebuilds the surface from the canvas. showSurface then chooses m_shown, the image
 * paintEvent draws, cutting out the mask colour when the background is see-through. m_rendering
 * guards render against reentry and, during ReadProperties, holds it off until Reset clears it.
 * The GIF reader is made on first need.
 */
#include "controls/lmPic.h"

#include "controls/BagValues.h"
#include "controls/cls_lmGIF.h"
#include "controls/ControlAccessible.h"
#include "controls/ControlError.h"
#include "controls/GifLibrary.h"
#include "controls/MaskImage.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"

#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>

#include <cmath>

using namespace controls;

namespace {

// The raster operations of PaintPicture, by their ROP3 codes.
bool rasterOperation(int opcode, QPainter::CompositionMode &mode) {
    // An opcode not listed returns false, and PaintPicture throws for it.
    switch (opcode) {
    case 0xCC0020:
        mode = QPainter::CompositionMode_Source;
        return true;
    case 0x330008:
        mode = QPainter::RasterOp_NotSource;
        return true;
    case 0x8800C6:
        mode = QPainter::RasterOp_SourceAndDestination;
        return true;
    case 0xEE0086:
        mode = QPainter::RasterOp_SourceOrDestination;
        return true;
    case 0x660046:
        mode = QPainter::RasterOp_SourceXorDestination;
        return true;
    case 0x440328:
        mode = QPainter::RasterOp_SourceAndNotDestination;
        return true;
    case 0x1100A6:
        mode = QPainter::RasterOp_NotSourceAndNotDestination;
        return true;
    case 0xBB0226:
        mode = QPainter::RasterOp_NotSourceOrDestination;
        return true;
    case 0x550009:
        mode = QPainter::RasterOp_NotDestination;
        return true;
    default:
        return false;
    }
}

bool isGifPath(const QString &file) {
    // The test is a case-insensitive substring match anywhere in the path, so "PIC.GIF" matches.
    return file.contains(QLatin1String(".gif"), Qt::CaseInsensitive);
}

} // namespace

lmPic::lmPic(QWidget *parent)
    : QWidget(parent), m_clock(&ControlClock::system()),
      m_maskColor(colorFromOle(SystemButtonFace)), m_backColor(m_maskColor),
      m_foreColor(colorFromOle(SystemButtonText)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    controls::installAccessibility();
}

lmPic::~lmPic() = default;

bool lmPic::isGif() const {
    return isGifPath(m_pictureFile);
}

cls_lmGIF *lmPic::gif() {
    // The reader is created once, for the first GIF. If the GIF library cannot be bound no reader
    // exists, and loading a GIF fails.
    if (!m_gif) {
        const GifLibrary *library = GifLibrary::bind();
        if (!library) return nullptr;
        m_gif = std::make_unique<cls_lmGIF>(*library, *m_clock);
        // A new reader takes the current back colour and speed, because their setters only reach a
        // reader that already exists.
        m_gif->of_SetBackColor(m_backColor);
        m_gif->of_SetSpeed(m_speed);
    }
    return m_gif.get();
}

void lmPic::setClock(ControlClock *clock) {
    m_clock = clock ? clock : &ControlClock::system();
    if (m_gif) m_gif->setClock(*m_clock);
}

// ---- Loading and rendering ----

bool lmPic::loadPicture(const QString &file) {
    // A GIF is read straight into m_canvas. On success the still is dropped, so only one picture
    // source is held.
    if (!isGifPath(file)) return loadStill(file);
    cls_lmGIF *reader = gif();
    if (!reader || reader->of_ReadGIFFile(m_canvas, file) < 0) return false;
    m_still = QImage();
    return true;
}

bool lmPic::loadStill(const QString &file) {
    QImageReader reader(file);
    const QImage picture = reader.read();
    // A file that does not decode leaves the previous still in place.
    if (picture.isNull()) return false;
    m_still = picture;
    return true;
}

void lmPic::setPictureFile(const QString &file) {
    // The animation state is reset before loading. A file that fails to load leaves the picture
    // name and surface as they were, and nothing is reported. An empty name clears the picture.
    Reset();
    if (!file.isEmpty() && !loadPicture(file)) return;
    m_pictureFile = file;
    render(true);
    emit PropertyChanged(QStringLiteral("PictureFile"));
    emit PropertyChanged(QStringLiteral("Frame"));
    emit PropertyChanged(QStringLiteral("Frames"));
}

int lmPic::render(bool refresh) {
    // A render already running, or held off by ReadProperties, returns 0 without drawing. The
    // scope guard clears the flag on every return path.
    if (m_rendering) return 0;
    m_rendering = true;
    const auto done = qScopeGuard([this] { m_rendering = false; });

    // With no picture the surface is only the back colour at the contents size.
    if (m_pictureFile.isEmpty()) {
        m_hasMask = false;
        m_shown = QImage();
        m_image = QImage(contentsRect().size(), QImage::Format_RGB32);
        m_image.fill(m_backColor);
        showSurface();
        return 0;
    }
    if (isGif()) {
        bool paint = true;
        if (renderGif(refresh, paint) < 0) return -1;
        // paint stays false when a play step leaves the frame unchanged, so nothing is redrawn.
        if (!paint) return 0;
    } else {
        if (m_still.isNull()) return -1;
        // The picture box the still is loaded into shows it on the back colour.
        const bool jpg = m_pictureFile.contains(QLatin1String(".jpg"), Qt::CaseInsensitive);
        // A name containing ".jpg" gets a canvas one row shorter than the picture, so the
        // picture's last row is not drawn.
        m_canvas = QImage(m_still.width(), m_still.height() - (jpg ? 1 : 0), QImage::Format_RGB32);
        m_canvas.fill(m_backColor);
        QPainter(&m_canvas).drawImage(0, 0, m_still);
    }
    // Any resize event sent during this call finds m_rendering set and does not render again.
    if (m_autoSize) {
        const QMargins margins = contentsMargins();
        resize(m_canvas.width() + margins.left() + margins.right(),
               m_canvas.height() + margins.top() + margins.bottom());
    }

    m_shown = QImage(); // lets the surface be drawn in place
    // The surface is reallocated only when the contents size changes.
    if (m_image.size() != contentsRect().size())
        m_image = QImage(contentsRect().size(), QImage::Format_RGB32);
    const int result = m_copy.Copy(m_canvas, m_image, m_image.rect(), true, m_backColor);
    // With a see-through background the surface carries a mask from now on; showSurface decides
    // whether it is cut out.
    if (m_backStyle == 0) m_hasMask = true;
    // A still's canvas is dropped after the copy, while a GIF's canvas is kept because the next
    // frame is drawn over it.
    if (!isGif()) m_canvas = QImage();
    showSurface();
    return result;
}

int lmPic::renderGif(bool refresh, bool &paint) {
    if (!m_gif) return -1;
    applyGifColors();
    // A refresh redraws the current frame. Otherwise of_Play advances once the frame's delay has
    // passed.
    if (refresh) return m_gif->of_GetFrame(m_canvas, m_frame);
    const int next = m_gif->of_Play(m_canvas);
    if (next < 0) return -1;
    // The first play step from frame 0 paints even when the reader still returns 0, so the frame
    // drawn on load is shown once. After that an unchanged index means no repaint: with m_frame 2
    // and of_Play returning 2, paint is false.
    const bool firstStep = !m_played && m_frame == 0;
    m_played = true;
    paint = next != m_frame || firstStep;
    m_frame = next;
    return 0;
}

void lmPic::applyGifColors() {
    // The GIF is masked only when the background is see-through and the GIF has transparency.
    m_gifMasks = m_backStyle == 0 && m_gif->of_IsGIFTransparent();
    // Without see-through the mask colour is one the background does not have.
    m_maskColor =
        m_gifMasks ? m_backColor : colorFromOle((oleFromColor(m_backColor) + 1) & 0xFFFFFFu);
    m_gif->of_SetBackColor(m_backColor);
}

void lmPic::showSurface() {
    const bool seeThrough = m_backStyle == 0;
    // An opaque surface is shown whole. A see-through one with no mask shows nothing, a masked one
    // has the mask colour cut out, and a GIF without transparency is shown whole.
    const bool masks = m_hasMask && (!isGif() || m_gifMasks);
    if (!seeThrough)
        m_shown = m_image;
    else if (!m_hasMask)
        m_shown = QImage();
    else if (masks)
        clearKeyColor(m_image, m_maskColor, m_shown);
    else
        m_shown = m_image;
    update();
}

void lmPic::rerender(const char *changedProperty) {
    render(true);
    emit PropertyChanged(QString::fromLatin1(changedProperty));
}

// ---- Methods ----

int lmPic::Play() {
    // A still returns 0 without playing, and so does a call made while a play step runs.
    if (m_playing || !isGif()) return 0;
    m_playing = true;
    const int result = render(false);
    m_playing = false;
    return result;
}

void lmPic::Reset() {
    // The GIF reader draws frame 0 onto the canvas. Clearing m_rendering also ends the hold set by
    // ReadProperties.
    if (m_gif && isGif()) m_gif->of_Reset(m_canvas);
    m_frame = 0;
    m_rendering = false;
    m_playing = false;
    m_played = false;
}

void lmPic::Cls() {
    // The picture stays loaded, and the next render draws it again.
    m_shown = QImage();
    m_image.fill(m_backColor);
    showSurface();
}

void lmPic::Refresh() {
    repaint();
}

void lmPic::ZOrder(int position) {
    // 0 brings the control to the front and 1 sends it to the back; any other value throws.
    if (position == 0)
        raise();
    else if (position == 1)
        lower();
    else
        raiseInvalidPropertyValue("ZOrder");
}

void lmPic::PaintPicture(const QPixmap &picture, double x1, double y1, double width1,
                         double height1, double x2, double y2, double width2, double height2,
                         int opcode) {
    QPainter::CompositionMode mode;
    // The opcode is checked first, so a bad opcode throws even when there is no picture.
    if (!rasterOperation(opcode, mode)) raiseInvalidPropertyValue("PaintPicture");
    if (picture.isNull() || m_image.isNull()) return;
    const double twips = twipsPerPixel(this);
    // Twips are divided into pixels. A NaN source size means the rest of the picture from the
    // start point, and a NaN destination size means the source size. For example, at 15 twips per
    // pixel x2 300 with width2 NaN on a 100-pixel picture gives a source from 20 that is 80 wide.
    QRectF from(x2 / twips, y2 / twips, width2 / twips, height2 / twips);
    if (std::isnan(width2)) from.setWidth(picture.width() - from.x());
    if (std::isnan(height2)) from.setHeight(picture.height() - from.y());
    QRectF to(x1 / twips, y1 / twips, width1 / twips, height1 / twips);
    if (std::isnan(width1)) to.setWidth(from.width());
    if (std::isnan(height1)) to.setHeight(from.height());
    // Raster operations need opaque pixels on both sides.
    const QImage part = picture.toImage()
                            .copy(from.normalized().toAlignedRect())
                            .mirrored(to.width() < 0, to.height() < 0)
                            .convertToFormat(QImage::Format_RGB32);
    m_shown = QImage(); // lets the surface be drawn in place
    QPainter painter(&m_image);
    painter.setCompositionMode(mode);
    painter.drawImage(to.normalized(), part);
    painter.end();
    showSurface();
}

// ---- Properties ----

void lmPic::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    // Changing AutoSize restarts the GIF index at frame 0 before rendering.
    m_frame = 0;
    rerender("AutoSize");
}

void lmPic::setFrame(int frame) {
    // With no GIF, Frames is 0, so every value throws.
    if (frame < 0 || frame >= Frames()) raiseInvalidPropertyValue("Frame");
    m_frame = frame;
    rerender("Frame");
}

int lmPic::Frames() const {
    return m_gif && isGif() ? m_gif->of_GetFrameCount() : 0;
}

void lmPic::setFrames(int) {
    raiseInvalidPropertyValue("Frames");
}

void lmPic::setSpeed(int speed) {
    if (speed < cls_lmGIF::MinSpeed || speed > cls_lmGIF::MaxSpeed)
        raiseInvalidPropertyValue("Speed");
    m_speed = speed;
    // The speed is kept even with no reader, so a reader made later receives it.
    if (m_gif) m_gif->of_SetSpeed(speed);
    emit PropertyChanged(QStringLiteral("Speed"));
}

void lmPic::setCopyStyle(int style) {
    if (style != cls_CopyImage::Stretch && style != cls_CopyImage::Tile &&
        style != cls_CopyImage::Centre)
        raiseInvalidPropertyValue("CopyStyle");
    m_copy.setCopyStyle(style);
    rerender("CopyStyle");
}

void lmPic::setInvert(bool invert) {
    m_copy.setInvert(invert);
    rerender("Invert");
}

void lmPic::setFlipLeftRight(bool flip) {
    m_copy.setFlipLeftRight(flip);
    rerender("FlipLeftRight");
}

void lmPic::setFlipTopBottom(bool flip) {
    m_copy.setFlipTopBottom(flip);
    rerender("FlipTopBottom");
}

void lmPic::setMaskColor(const QColor &color) {
    // MaskColor cannot be set while a GIF is shown, because applyGifColors derives it then.
    if (isGif()) raiseInvalidPropertyValue("MaskColor");
    m_maskColor = color;
    rerender("MaskColor");
}

void lmPic::setBackColor(const QColor &color) {
    m_backColor = color;
    if (m_gif && isGif()) {
        applyGifColors();
        m_canvas.fill(m_backColor); // the screen behind frame 0 takes the new colour too
        m_frame = 0;
    }
    rerender("BackColor");
}

void lmPic::setForeColor(const QColor &color) {
    m_foreColor = color;
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void lmPic::setBackStyle(int style) {
    if (style != 0 && style != 1) raiseInvalidPropertyValue("BackStyle");
    m_backStyle = style;
    setAttribute(Qt::WA_OpaquePaintEvent, style == 1);
    rerender("BackStyle");
}

void lmPic::setBorderStyle(int style) {
    if (style != 0 && style != 1) raiseInvalidPropertyValue("BorderStyle");
    m_borderStyle = style;
    setContentsMargins(style, style, style, style);
    rerender("BorderStyle");
}

void lmPic::setMousePointer(int pointer) {
    if (!isMousePointer(pointer)) raiseInvalidPropertyValue("MousePointer");
    m_mousePointer = pointer;
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
}

void lmPic::setMouseIcon(const QPixmap &icon) {
    m_mouseIcon = icon;
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

// ---- Property bag ----

void lmPic::InitProperties() {
    Reset();
    setFont(QFont()); // the container's font
}

void lmPic::ReadProperties(const PropertyBag &bag) {
    // Every render is held off, including those caused by the resize and font changes below, until
    // Reset at the end.
    m_rendering = true;
    m_autoSize = readFlag(bag, QStringLiteral("AutoSize"), false);
    m_backColor = readColor(bag, QStringLiteral("BackColor"), SystemButtonFace);
    m_maskColor = readColor(bag, QStringLiteral("MaskColor"), m_backColor);
    m_foreColor = readColor(bag, QStringLiteral("ForeColor"), SystemButtonText);
    setEnabled(readFlag(bag, QStringLiteral("Enabled"), true));
    setFont(bag.ReadProperty(QStringLiteral("Font"), font()).value<QFont>());
    m_backStyle = readInt(bag, QStringLiteral("BackStyle"), 1) == 0 ? 0 : 1;
    setAttribute(Qt::WA_OpaquePaintEvent, m_backStyle == 1);
    m_borderStyle = readInt(bag, QStringLiteral("BorderStyle"), 0) == 1 ? 1 : 0;
    setContentsMargins(m_borderStyle, m_borderStyle, m_borderStyle, m_borderStyle);
    // A picture that no longer loads keeps its name; the control then shows its back colour.
    m_pictureFile = bag.ReadProperty(QStringLiteral("PictureFile"), QString()).toString();
    if (!m_pictureFile.isEmpty()) loadPicture(m_pictureFile);
    m_copy.setFlipLeftRight(readFlag(bag, QStringLiteral("FlipLeftRight"), false));
    m_copy.setFlipTopBottom(readFlag(bag, QStringLiteral("FlipTopBottom"), false));
    const int speed = readInt(bag, QStringLiteral("Speed"), 100);
    // A stored speed out of range leaves the current one.
    if (speed >= cls_lmGIF::MinSpeed && speed <= cls_lmGIF::MaxSpeed) {
        m_speed = speed;
        if (m_gif) m_gif->of_SetSpeed(speed);
    }
    m_mouseIcon = bag.ReadProperty(QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>();
    applyMousePointer(this, m_mousePointer, m_mouseIcon);
    Reset(); // also ends the reading
    render(true);
}

void lmPic::WriteProperties(PropertyBag &bag) const {
    writeFlag(bag, QStringLiteral("AutoSize"), m_autoSize, false);
    writeColor(bag, QStringLiteral("BackColor"), m_backColor, SystemButtonFace);
    writeColor(bag, QStringLiteral("MaskColor"), m_maskColor, m_backColor);
    writeColor(bag, QStringLiteral("ForeColor"), m_foreColor, SystemButtonText);
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), font(),
                      parentWidget() ? parentWidget()->font() : QFont());
    bag.WriteProperty(QStringLiteral("BackStyle"), m_backStyle, 1);
    bag.WriteProperty(QStringLiteral("BorderStyle"), m_borderStyle, 0);
    bag.WriteProperty(QStringLiteral("PictureFile"), m_pictureFile, QString());
    writeFlag(bag, QStringLiteral("FlipLeftRight"), m_copy.FlipLeftRight(), false);
    writeFlag(bag, QStringLiteral("FlipTopBottom"), m_copy.FlipTopBottom(), false);
    bag.WriteProperty(QStringLiteral("Speed"), m_speed, 100);
    bag.WriteProperty(QStringLiteral("MouseIcon"), m_mouseIcon, QPixmap());
}

// ---- Surface events ----

void lmPic::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inner = contentsRect();
    // The widget is filled first when the background is opaque and the shown image is missing or
    // differs from the contents size.
    if (m_backStyle == 1 && m_shown.size() != inner.size()) painter.fillRect(rect(), m_backColor);
    if (!m_shown.isNull()) painter.drawImage(inner.topLeft(), m_shown);
    if (m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Paint is emitted after the control's own drawing is done.
    emit Paint();
}

void lmPic::resizeEvent(QResizeEvent *) {
    // The surface is rebuilt at the new contents size before Resize is emitted.
    render(true);
    emit Resize();
}

void lmPic::mousePressEvent(QMouseEvent *event) {
    m_events.press(event);
}

void lmPic::mouseMoveEvent(QMouseEvent *event) {
    m_events.move(event);
}

void lmPic::mouseReleaseEvent(QMouseEvent *event) {
    m_events.release(event);
}

void lmPic::mouseDoubleClickEvent(QMouseEvent *event) {
    m_events.doubleClick(event);
}

void lmPic::keyPressEvent(QKeyEvent *event) {
    m_events.keyPress(event);
}

void lmPic::keyReleaseEvent(QKeyEvent *event) {
    m_events.keyRelease(event);
}

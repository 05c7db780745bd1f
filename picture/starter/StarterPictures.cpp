// The starter pictures: a dozen drawings, six of them animated GIFs, in the formats the
// chooser's picture pattern names.
#include "picture/art/PictureWriters.h"
#include "picture/art/Shapes.h"
#include "StarterFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <functional>

namespace {

using Draw = std::function<void(QPainter &, double phase)>;

// One picture: the draw function is called once per frame with phase frame / frames, which runs
// from 0 up to just below 1. An animation loops smoothly only when the drawing repeats with period
// 1 in phase. Single-frame drawings always get phase 0.
struct Drawing {
    const char *path;
    QSize size;
    int frames;
    int delay; // hundredths of a second
    Draw draw;
};

constexpr double kTau = 2 * M_PI;

// Each frame is drawn on a fresh image. GIF frames start transparent and other formats start
// white. The pen is cleared, so shapes are filled without outlines unless a draw function sets its
// own pen.
QImage render(const Drawing &drawing, int frame, bool transparent) {
    QImage image(drawing.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Frame 3 of 8 draws at phase 0.375.
    drawing.draw(painter, double(frame) / drawing.frames);
    return image;
}

// The format is the text after the last dot, lowercased. A GIF renders every frame on a
// transparent ground and passes them with the delay to picturewriters::gif; this includes
// single-frame GIFs such as the background tile. Other formats render frame 0 and write it through
// QImageWriter into a memory buffer.
QByteArray encode(const Drawing &drawing) {
    const QString path = QLatin1String(drawing.path);
    const QString format = path.section(QLatin1Char('.'), -1).toLower();
    if (format == QLatin1String("gif")) {
        QList<QImage> frames;
        for (int frame = 0; frame < drawing.frames; ++frame)
            frames.append(render(drawing, frame, true));
        return picturewriters::gif(frames, drawing.delay, Qt::white);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt's writer knows the format as "jpeg", so "jpg" is renamed; "bmp" passes through as it is.
    QImageWriter writer(&buffer, format == QLatin1String("jpg") ? "jpeg" : format.toLatin1());
    if (format == QLatin1String("jpg")) writer.setQuality(88);
    // Converting to RGB32 drops the alpha channel before writing.
    writer.write(render(drawing, 0, false).convertToFormat(QImage::Format_RGB32));
    return bytes;
}

// Ten points alternate between the outer radius (even i) and the inner radius, 36 degrees apart.
// The first point is straight up from the centre, turned by turn radians.
QPainterPath starPath(QPointF centre, double outer, double inner, double turn) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double angle = turn - M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? inner : outer;
        const QPointF point = centre + QPointF(qCos(angle), qSin(angle)) * radius;
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

// Three overlapping, slightly translucent white ellipses. The brush stays set afterwards.
void cloud(QPainter &p, QPointF at, double size) {
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(at, size, size * 0.6);
    p.drawEllipse(at + QPointF(size * 0.8, size * 0.15), size * 0.75, size * 0.5);
    p.drawEllipse(at + QPointF(-size * 0.8, size * 0.2), size * 0.7, size * 0.45);
}

// Only the y values matter: the colour changes from top to bottom and is the same across any row.
QLinearGradient vertical(double top, double bottom, QColor from, QColor to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// The star's radii pulse between 0.76 and 1.0 times their full size, and the star rocks by up to
// 0.12 radians.
void twinklingStar(QPainter &p, double phase) {
    const double pulse = 0.88 + 0.12 * qSin(phase * kTau);
    QRadialGradient gold(QPointF(70, 70), 70);
    gold.setColorAt(0, QColor(255, 250, 190));
    gold.setColorAt(1, QColor(250, 190, 30));
    const QPainterPath star = starPath({80, 82}, 68 * pulse, 28 * pulse, 0.12 * qSin(phase * kTau));
    p.setBrush(gold);
    p.setPen(QPen(QColor(205, 120, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    const QPointF sparkles[] = {{22, 24}, {140, 30}, {138, 138}, {24, 132}};
    for (int i = 0; i < 4; ++i) {
        // Each sparkle is a quarter cycle behind the last. Clamping the sine at 0 keeps a sparkle
        // fully transparent and at its smallest size for half the loop.
        const double glow = qMax(0.0, qSin((phase + i / 4.0) * kTau));
        p.setBrush(QColor(255, 215, 60, int(255 * glow)));
        p.drawPath(starPath(sparkles[i], 12 * glow + 2, 4 * glow + 1, 0));
    }
}

void beatingHeart(QPainter &p, double phase) {
    // The sine runs at twice the loop rate, so the heart beats twice per loop. The first beat
    // swells to 1.12 and the second, in the phase's second half, only to 1.06.
    const double beat = 1 + 0.12 * qMax(0.0, qSin(phase * kTau * 2)) * (phase < 0.5 ? 1 : 0.5);
    QRadialGradient red(QPointF(60, 55), 90);
    red.setColorAt(0, QColor(255, 120, 140));
    red.setColorAt(1, QColor(200, 10, 40));
    p.setBrush(red);
    p.drawPath(shapes::heart({80, 82}, 120 * beat));
    p.setBrush(QColor(255, 255, 255, 150));
    // The highlight slides left as the heart grows; at beat 1.12 its centre is at x = 52 - 60 ×
    // 0.12 = 44.8.
    p.drawEllipse(QPointF(52 - 6 * (beat - 1) * 10, 60), 12 * beat, 7 * beat);
}

// The sky gradient covers the whole 200 by 180 picture, so these GIF frames have no transparent
// pixels.
void balloons(QPainter &p, double phase) {
    p.fillRect(QRect(0, 0, 200, 180),
               vertical(0, 180, QColor(120, 190, 250), QColor(215, 238, 255)));
    cloud(p, {40, 40}, 18);
    cloud(p, {160, 150}, 14);
    const struct {
        QColor color;
        double x, y, offset;
    } list[] = {{QColor(235, 45, 60), 60, 70, 0},
                {QColor(250, 200, 30), 105, 55, 0.33},
                {QColor(60, 120, 230), 148, 78, 0.66}};
    for (const auto &b : list) {
        // The balloons bob 8 pixels up and down and sway 3 pixels sideways, each a third of a
        // cycle apart.
        const double y = b.y + 8 * qSin((phase + b.offset) * kTau);
        const double x = b.x + 3 * qCos((phase + b.offset) * kTau);
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        // The string is drawn before the balloon, from just under the knot to y = 178 near the
        // bottom edge, so its top end is hidden.
        QPainterPath string(QPointF(x, y + 36));
        string.cubicTo(x - 8, y + 60, x + 8, y + 80, x - 2, 178);
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        p.setPen(Qt::NoPen);
        QRadialGradient shine(QPointF(x - 10, y - 12), 40);
        shine.setColorAt(0, b.color.lighter(160));
        shine.setColorAt(1, b.color);
        p.setBrush(shine);
        p.drawEllipse(QPointF(x, y), 27, 34);
        p.setBrush(b.color.darker(120));
        p.drawPolygon(
            QPolygonF({QPointF(x - 5, y + 37), QPointF(x + 5, y + 37), QPointF(x, y + 32)}));
    }
}

void spinningSun(QPainter &p, double phase) {
    const QPointF centre(80, 80);
    // Saving and restoring undoes the translate and the rotations, so the face is drawn in
    // unrotated picture coordinates.
    p.save();
    p.translate(centre);
    p.rotate(phase * 30); // twelve rays: a twelfth of a turn brings the picture back
    for (int i = 0; i < 12; ++i) {
        p.setBrush(i % 2 ? QColor(255, 170, 20) : QColor(255, 210, 40));
        p.drawPolygon(QPolygonF({QPointF(-9, -46), QPointF(9, -46), QPointF(0, -76)}));
        p.rotate(30);
    }
    p.restore();
    QRadialGradient face(QPointF(70, 68), 55);
    face.setColorAt(0, QColor(255, 245, 150));
    face.setColorAt(1, QColor(255, 190, 20));
    p.setBrush(face);
    p.drawEllipse(centre, 46, 46);
    p.setBrush(QColor(90, 50, 10));
    p.drawEllipse(QPointF(64, 72), 5, 7);
    p.drawEllipse(QPointF(96, 72), 5, 7);
    p.setBrush(QColor(255, 130, 100, 150));
    p.drawEllipse(QPointF(56, 90), 8, 5);
    p.drawEllipse(QPointF(104, 90), 8, 5);
    p.setPen(QPen(QColor(90, 50, 10), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. A sweep from -20 through -160 degrees goes
    // clockwise under the centre and draws the smile.
    p.drawArc(QRectF(62, 76, 36, 24), -20 * 16, -140 * 16);
    p.setPen(Qt::NoPen);
}

void butterfly(QPainter &p, double phase) {
    // |cos(phase × π)| falls from 1 at phase 0 to 0 at phase 0.5 and rises again, so the wings
    // close to a quarter of their width and reopen once per loop.
    const double open = 0.25 + 0.75 * qAbs(qCos(phase * M_PI));
    const QPointF centre(80, 80);
    for (const int side : {-1, 1}) {
        p.save();
        p.translate(centre);
        // A negative x scale mirrors the same wing shapes onto the left side; open narrows both
        // wings horizontally.
        p.scale(side * open, 1);
        QLinearGradient wing(0, -60, 70, 40);
        wing.setColorAt(0, QColor(255, 140, 30));
        wing.setColorAt(1, QColor(220, 40, 120));
        p.setBrush(wing);
        p.drawEllipse(QPointF(34, -26), 36, 30);
        p.drawEllipse(QPointF(28, 26), 26, 24);
        p.setBrush(QColor(60, 20, 60));
        p.drawEllipse(QPointF(46, -32), 8, 8);
        p.drawEllipse(QPointF(30, 30), 6, 6);
        p.setBrush(QColor(255, 240, 160));
        p.drawEllipse(QPointF(22, -16), 6, 5);
        p.restore();
    }
    p.setBrush(QColor(50, 30, 30));
    p.drawRoundedRect(QRectF(75, 42, 10, 74), 5, 5);
    p.setPen(QPen(QColor(50, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(78, 44), QPointF(66, 22));
    p.drawLine(QPointF(82, 44), QPointF(94, 22));
    p.setPen(Qt::NoPen);
}

// The cake draws no background, so the GIF stays transparent around it.
void birthdayCake(QPainter &p, double phase) {
    p.setBrush(QColor(240, 240, 250));
    p.drawEllipse(QPointF(90, 160), 80, 12);
    p.setBrush(QColor(200, 120, 70));
    p.drawRoundedRect(QRectF(25, 95, 130, 62), 8, 8);
    p.setBrush(QColor(255, 190, 210));
    p.drawRoundedRect(QRectF(25, 88, 130, 26), 10, 10);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(36 + i * 22, 116), 7, 9);
    p.setBrush(QColor(255, 245, 250));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(36 + i * 14, 131), 3, 3);
    const QColor candles[] = {QColor(90, 160, 240), QColor(250, 210, 60), QColor(120, 200, 110)};
    for (int i = 0; i < 3; ++i) {
        const double x = 55 + i * 35;
        p.setBrush(candles[i]);
        p.drawRect(QRectF(x - 5, 52, 10, 38));
        // Each candle's flicker is 0.37 cycle behind the previous one. The flame's tip rises and
        // falls 4 pixels and its sides lean 2 pixels.
        const double flicker = qSin((phase + i * 0.37) * kTau);
        QRadialGradient flame(QPointF(x, 40), 16);
        flame.setColorAt(0, QColor(255, 250, 200));
        flame.setColorAt(0.6, QColor(255, 190, 40));
        flame.setColorAt(1, QColor(240, 90, 20));
        p.setBrush(flame);
        QPainterPath shape(QPointF(x, 22 - 4 * flicker));
        shape.cubicTo(x + 10 + 2 * flicker, 36, x + 8, 48, x, 49);
        shape.cubicTo(x - 8, 48, x - 10 + 2 * flicker, 36, x, 22 - 4 * flicker);
        p.drawPath(shape);
    }
}

// A still picture: the phase is ignored.
void flower(QPainter &p, double) {
    p.fillRect(QRect(0, 0, 200, 160),
               vertical(0, 160, QColor(225, 245, 215), QColor(150, 205, 130)));
    p.setPen(QPen(QColor(50, 130, 50), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 80), QPointF(104, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 160, 60));
    p.drawEllipse(QPointF(122, 128), 20, 8);
    p.drawEllipse(QPointF(84, 138), 18, 7);
    p.save();
    p.translate(100, 70);
    // Eight petals, each rotated 45 degrees from the last around the flower's centre.
    for (int i = 0; i < 8; ++i) {
        QRadialGradient petal(QPointF(0, -30), 30);
        petal.setColorAt(0, QColor(255, 170, 210));
        petal.setColorAt(1, QColor(220, 60, 140));
        p.setBrush(petal);
        p.drawEllipse(QPointF(0, -30), 15, 28);
        p.rotate(45);
    }
    p.restore();
    QRadialGradient heart(QPointF(96, 66), 18);
    heart.setColorAt(0, QColor(255, 235, 120));
    heart.setColorAt(1, QColor(230, 150, 20));
    p.setBrush(heart);
    p.drawEllipse(QPointF(100, 70), 16, 16);
}

// The sun's centre sits on the horizon at y = 100. The water drawn next covers its lower half.
void sunset(QPainter &p, double) {
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(70, 40, 120));
    sky.setColorAt(0.6, QColor(240, 110, 80));
    sky.setColorAt(1, QColor(255, 200, 110));
    p.fillRect(QRect(0, 0, 240, 100), sky);
    p.setBrush(QColor(255, 235, 150));
    p.drawEllipse(QPointF(120, 100), 32, 32);
    p.fillRect(QRect(0, 100, 240, 60), vertical(100, 160, QColor(60, 60, 130), QColor(20, 30, 70)));
    // The reflection bars narrow and fade downwards; the last one (i = 6) is 18 pixels wide with
    // alpha 68.
    for (int i = 0; i < 7; ++i) {
        const double width = 60 - i * 7;
        p.setBrush(QColor(255, 210, 130, 200 - i * 22));
        p.drawRoundedRect(QRectF(120 - width / 2, 106 + i * 7, width, 3), 1.5, 1.5);
    }
}

void rainbow(QPainter &p, double) {
    p.fillRect(QRect(0, 0, 240, 160),
               vertical(0, 160, QColor(110, 180, 245), QColor(200, 230, 255)));
    const QColor bands[] = {QColor(230, 40, 40), QColor(245, 140, 30), QColor(250, 220, 40),
                            QColor(60, 180, 70), QColor(40, 120, 220), QColor(80, 60, 170),
                            QColor(150, 70, 190)};
    p.setBrush(Qt::NoBrush);
    // The arcs share the centre (120, 150), and their radii fall from 100 to 46 in steps of 9.
    // This matches the 9-pixel pen width, so neighbouring bands touch.
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(bands[i], 9, Qt::SolidLine, Qt::FlatCap));
        const double r = 100 - i * 9;
        // A span of 180 × 16 draws the upper half circle, starting at the right.
        p.drawArc(QRectF(120 - r, 150 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.setPen(Qt::NoPen);
    // The clouds sit over the two feet of the arcs.
    cloud(p, {36, 146}, 26);
    cloud(p, {204, 146}, 26);
}

void giftBox(QPainter &p, double) {
    // BMP keeps no alpha, so the white ground is painted explicitly.
    p.fillRect(QRect(0, 0, 160, 160), QColor(255, 255, 255));
    p.setBrush(QColor(60, 150, 220));
    p.drawRect(QRectF(28, 70, 104, 78));
    p.setBrush(QColor(80, 175, 240));
    p.drawRect(QRectF(20, 54, 120, 22));
    p.setBrush(QColor(230, 50, 70));
    p.drawRect(QRectF(72, 54, 16, 94));
    p.drawEllipse(QPointF(62, 44), 18, 11);
    p.drawEllipse(QPointF(98, 44), 18, 11);
    p.setBrush(QColor(190, 30, 50));
    p.drawEllipse(QPointF(80, 48), 8, 8);
}

// A 64 by 64 tile with a heart at the centre of each quarter.
void paperHearts(QPainter &p, double) {
    p.fillRect(QRect(0, 0, 64, 64), QColor(255, 228, 236));
    p.setBrush(QColor(245, 150, 180));
    p.drawPath(shapes::heart({16, 16}, 16));
    p.drawPath(shapes::heart({48, 48}, 16));
    p.setBrush(QColor(250, 190, 210));
    p.drawPath(shapes::heart({48, 16}, 10));
    p.drawPath(shapes::heart({16, 48}, 10));
}

void starryNight(QPainter &p, double) {
    p.fillRect(QRect(0, 0, 128, 128), QColor(20, 28, 70));
    // A fixed seed draws the same sky on every build.
    QRandomGenerator random(2026);
    for (int i = 0; i < 40; ++i) {
        // The small stars' centres fall between 4 and 123 on each axis.
        const QPointF at(4 + random.bounded(120), 4 + random.bounded(120));
        const int light = 160 + random.bounded(95);
        p.setBrush(QColor(light, light, 255 - random.bounded(40)));
        // About eight stars in ten get the small size.
        const double size = random.bounded(10) < 8 ? 0.9 : 1.8;
        p.drawEllipse(at, size, size);
    }
    p.setBrush(QColor(255, 240, 180));
    p.drawPath(starPath({96, 30}, 6, 2.5, 0));
}

// The extension of each path chooses the encoder, and each size must cover the coordinates its
// draw function uses. Still pictures have one frame and a delay of 0.
const Drawing kDrawings[] = {
    {"Picture/Twinkling Star.gif", {160, 160}, 8, 10, twinklingStar},
    {"Picture/Beating Heart.gif", {160, 160}, 8, 8, beatingHeart},
    {"Picture/Balloons.gif", {200, 180}, 12, 10, balloons},
    {"Picture/Spinning Sun.gif", {160, 160}, 8, 8, spinningSun},
    {"Picture/Butterfly.gif", {160, 160}, 8, 8, butterfly},
    {"Picture/Birthday Cake.gif", {180, 175}, 6, 12, birthdayCake},
    {"Picture/Flower.jpg", {200, 160}, 1, 0, flower},
    {"Picture/Sunset.jpg", {240, 160}, 1, 0, sunset},
    {"Picture/Rainbow.jpg", {240, 160}, 1, 0, rainbow},
    {"Picture/Gift Box.bmp", {160, 160}, 1, 0, giftBox},
    {"Picture/Backgrounds/Paper Hearts.gif", {64, 64}, 1, 0, paperHearts},
    {"Picture/Backgrounds/Starry Night.jpg", {128, 128}, 1, 0, starryNight},
};

} // namespace

// Every drawing is encoded once, in table order, under its relative path.
StarterFiles starterPictures() {
    StarterFiles files;
    for (const Drawing &drawing : kDrawings)
        files.append({QLatin1String(drawing.path), encode(drawing)});
    return files;
}

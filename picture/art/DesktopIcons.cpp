/*
 * Renders one artwork as the hicolor theme's app icons. png() draws it into a transparent square
 * of each size in kSizes, scaling from the artwork's own size. svg() replays the same drawing at
 * scale 1 into an SVG generator. writeIfChanged() writes each result but skips files whose bytes
 * already match, so running again leaves unchanged icons untouched.
 */
#include "DesktopIcons.h"

#include "Canvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSvgGenerator>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool writeIfChanged(const QString &path, const QByteArray &contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // An existing file with equal bytes counts as success without a write; a missing or different
    // one falls through to a truncating write.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == contents) return true;
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

QByteArray png(const Artwork &mark, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        Canvas canvas(image, qreal(size) / mark.size);
        mark.draw(canvas, 0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(const Artwork &mark, const QString &name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(mark.size, mark.size));
    generator.setViewBox(QRect(0, 0, mark.size, mark.size));
    generator.setTitle(name);
    {
        Canvas canvas(generator, 1);
        mark.draw(canvas, 0);
    }
    return bytes;
}

} // namespace

bool writeDesktopIcons(const Artwork &mark, const QString &folder, const QString &name,
                       QTextStream &err) {
    const QString theme = QDir(folder).absolutePath() + QStringLiteral("/hicolor/");
    bool ok = true;
    for (const int size : kSizes) {
        const QString path = theme + QStringLiteral("%1x%1/apps/").arg(size) + name +
                             QStringLiteral(".png");
        if (!writeIfChanged(path, png(mark, size))) {
            err << "cannot write " << path << '\n';
            ok = false;
        }
    }
    const QString scalable = theme + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg");
    if (!writeIfChanged(scalable, svg(mark, name))) {
        err << "cannot write " << scalable << '\n';
        ok = false;
    }
    return ok;
}

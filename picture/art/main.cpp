// Draws the interface pictures into the program folder: every picture of the loader's
// table at 1x and 2x (a "@2x" partner file, or a second entry of an icon file). Each file
// is read back before it is written and must show what was drawn; files whose contents
// have not changed are left untouched.
//
//   quillo_picture_art <program folder>
//   quillo_picture_art --desktop-icons <icon folder> <icon name>   (the program's icon for
//                                                                    the desktop's theme)
#include "ArtBook.h"
#include "DesktopIcons.h"
#include "PictureWriters.h"
#include "util/InterfacePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextStream>

namespace {

struct Entry {
    const char *method;
    const char *file;
};

const Entry kEntries[] = {
#define QUILLO_PICTURE_ENTRY(method, file, slot, quiet) {#method, file},
    QUILLO_INTERFACE_PICTURES(QUILLO_PICTURE_ENTRY)
#undef QUILLO_PICTURE_ENTRY
        {"cursor_click", QUILLO_CLICK_PICTURE_FILE},
        {"splash_animation", QUILLO_SPLASH_ANIMATION_FILE},
};

// The background the soft edges of GIF pictures are laid on: a dialog's face.
const QColor kDialogFace(0xF0, 0xF0, 0xF0);
// How far a GIF's colours may stray from the drawing laid on that face (a GIF holds 255).
constexpr int kGifTolerance = 6;

QImage render(const Artwork &art, int frame, int scale) {
    QImage image(art.size * scale, art.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image, scale);
    art.draw(canvas, frame);
    return image;
}

QList<QImage> frames(const Artwork &art, int scale) {
    QList<QImage> images;
    for (int frame = 0; frame < art.frames; ++frame)
        images.append(render(art, frame, scale));
    return images;
}

// Every image of the file, as a reader of the program will see it.
QList<QImage> decode(const QByteArray &contents) {
    QBuffer buffer;
    buffer.setData(contents);
    QImageReader reader(&buffer);
    QList<QImage> images;
    for (;;) {
        const QImage image = reader.read();
        if (image.isNull()) break;
        images.append(image.convertToFormat(QImage::Format_ARGB32));
        // An animation steps on by itself; an icon file is walked entry by entry.
        if (!reader.supportsAnimation() && !reader.jumpToNextImage()) break;
    }
    return images;
}

QRgb onFace(QRgb pixel) {
    const int a = qAlpha(pixel);
    auto mix = [a](int c, int face) { return (c * a + face * (255 - a)) / 255; };
    return qRgb(mix(qRed(pixel), kDialogFace.red()), mix(qGreen(pixel), kDialogFace.green()),
                mix(qBlue(pixel), kDialogFace.blue()));
}

bool matches(QRgb read, QRgb drawn, bool gif) {
    if (!gif) return read == drawn;
    if (qAlpha(drawn) < 128) return qAlpha(read) == 0;
    const QRgb expected = onFace(drawn);
    return qAlpha(read) == 255 && qAbs(qRed(read) - qRed(expected)) <= kGifTolerance &&
           qAbs(qGreen(read) - qGreen(expected)) <= kGifTolerance &&
           qAbs(qBlue(read) - qBlue(expected)) <= kGifTolerance;
}

// The written file shows what was drawn: exactly, or for a GIF as laid on the dialog face
// with its colours a little merged.
bool readsBack(const QByteArray &contents, const QList<QImage> &drawn, bool gif) {
    const QList<QImage> read = decode(contents);
    if (read.size() != drawn.size()) return false;
    for (int i = 0; i < drawn.size(); ++i) {
        const QImage expected = drawn[i].convertToFormat(QImage::Format_ARGB32);
        if (read[i].size() != expected.size()) return false;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (!matches(read[i].pixel(x, y), expected.pixel(x, y), gif)) return false;
    }
    return true;
}

bool writeIfChanged(const QString &path, const QByteArray &contents) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == contents) return true;
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

QString sharper(const QString &file) {
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

// sharperToo: a "@2x" partner besides (not for an icon file, which holds both sizes).
bool writePicture(const QString &folder, const QString &file, const Artwork &art, QTextStream &err,
                  bool sharperToo = true) {
    const QString suffix = file.section(QLatin1Char('.'), -1).toLower();
    struct Output {
        QString path;
        QByteArray contents;
        QList<QImage> drawn;
        bool gif;
    };
    QList<Output> outputs;
    if (suffix == QLatin1String("ico") || suffix == QLatin1String("cur")) {
        const QList<QImage> sizes{render(art, 0, 1), render(art, 0, 2)};
        outputs.append({folder + file, picturewriters::icon(sizes, suffix == QLatin1String("cur")),
                        sizes, false});
    } else {
        for (const int scale : {1, 2}) {
            if (scale == 2 && !sharperToo) break;
            const QString path = folder + (scale == 1 ? file : sharper(file));
            if (suffix == QLatin1String("gif")) {
                const QList<QImage> drawn = frames(art, scale);
                outputs.append(
                    {path, picturewriters::gif(drawn, art.delay, kDialogFace), drawn, true});
            } else {
                const QImage drawn = render(art, 0, scale);
                outputs.append({path, picturewriters::bitmap(drawn), {drawn}, false});
            }
        }
    }
    for (const Output &output : outputs) {
        if (!readsBack(output.contents, output.drawn, output.gif)) {
            err << output.path << " does not read back as drawn\n";
            return false;
        }
        if (!writeIfChanged(output.path, output.contents)) {
            err << "cannot write " << output.path << '\n';
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--desktop-icons")) {
        const ArtBook book = allArtworks();
        return writeDesktopIcons(book.value(QStringLiteral("cursor_main")), args[2], args[3], err)
                   ? 0
                   : 1;
    }
    if (args.size() != 2) {
        err << "usage: quillo_picture_art <program folder>\n"
               "       quillo_picture_art --desktop-icons <icon folder> <icon name>\n";
        return 2;
    }
    const QString folder = QDir(args[1]).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);

    ArtBook book = allArtworks();
    int failures = 0;
    for (const Entry &entry : kEntries) {
        const auto art = book.constFind(QLatin1String(entry.method));
        if (art == book.constEnd()) {
            err << "no drawing for " << entry.method << '\n';
            ++failures;
            continue;
        }
        if (!writePicture(folder, QLatin1String(entry.file), *art, err)) ++failures;
        book.erase(art);
    }
    for (auto it = book.cbegin(); it != book.cend(); ++it) {
        err << "drawing for no picture: " << it.key() << '\n';
        ++failures;
    }
    // Row pictures: the popup offers every file of the folder, so no "@2x" partners.
    const QString rows = folder + QStringLiteral("_symbol/");
    QDir().mkpath(rows);
    const ArtBook rowBook = rowArtworks();
    for (auto it = rowBook.cbegin(); it != rowBook.cend(); ++it)
        if (!writePicture(rows, it.key(), it.value(), err, false)) ++failures;
    return failures == 0 ? 0 : 1;
}

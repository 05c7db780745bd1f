#pragma once

#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "util/cls_LoadPic.h"
#include "util/InterfacePictures.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace picturetest {

// The program folder the build filled: the catalogue and the drawn interface pictures.
inline QString builtProgramFolder() {
    return QStringLiteral(QUILLO_PROGRAM_FOLDER "/");
}

// The program's message catalogue, read once from the program folder in use and kept
// for the test program's life.
inline void installCatalogue() {
    static const bool installed = localization::installMessageCatalogue();
    Q_UNUSED(installed);
}

// Points the program folder at the build's for one test (and installs the catalogue).
class BuiltHome {
public:
    BuiltHome() : m_old(qgetenv("QUILLO_HOME")), m_had(qEnvironmentVariableIsSet("QUILLO_HOME")) {
        qputenv("QUILLO_HOME", QFile::encodeName(builtProgramFolder()));
        platform::resetAppFolder();
        installCatalogue();
    }
    ~BuiltHome() {
        if (m_had)
            qputenv("QUILLO_HOME", m_old);
        else
            qunsetenv("QUILLO_HOME");
        platform::resetAppFolder();
    }

private:
    QByteArray m_old;
    bool m_had;
};

// The attachment picture a label shows.
inline QImage shownPicture(const QLabel &label) {
    return label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The icon as an attachment picture on the label shows it: on the label's background,
// 32x32.
inline QImage expectedIcon(const QPixmap &icon, const QLabel &label) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(label.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, 32, 32), icon);
    return image;
}

// Where an attachment picture draws its icon: centred, one pixel from the top.
inline QImage iconArea(const QImage &picture) {
    return picture.copy((picture.width() - 32) / 2, 1, 32, 32);
}

// Every loader method with its file and the place it fills.
struct PictureMethod {
    const char *name;
    const char *file;
    void (cls_LoadPic::*load)(QObject &);
    pictureslot::Slot slot;
};

inline QList<PictureMethod> pictureMethods() {
    return {
#define QUILLO_TEST_METHOD(method, file, slot, quiet)                                              \
    {#method, file, &cls_LoadPic::method, pictureslot::Slot::slot},
        QUILLO_INTERFACE_PICTURES(QUILLO_TEST_METHOD)
#undef QUILLO_TEST_METHOD
    };
}

} // namespace picturetest

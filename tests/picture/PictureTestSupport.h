#pragma once

#include "locale/MessageCatalogue.h"
#include "picture/cls_LoadPic.h"
#include "picture/InterfacePictures.h"
#include "platform/AppFolder.h"

#include <QByteArray>
#include <QFile>
#include <QList>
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

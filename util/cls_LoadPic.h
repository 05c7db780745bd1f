#pragma once

#include "util/InterfacePictures.h"
#include "util/PictureSlot.h"

#include <QString>

class QObject;

// Fills the program's windows with the interface pictures kept as files in the program
// folder, so the look can be changed by replacing files. One method per picture, named
// after it; each takes the control or window to fill (see InterfacePictures.h for the file
// and the place filled, and PictureSlot.h for how a place maps onto a Qt object).
//
// Until of_RemoveAll runs, a method only fills an empty place and stays silent: pictures
// a window was given at design time stay, and a missing file leaves the place empty.
// Afterwards every method loads and reports a failure with "Failed to load picture".
class cls_LoadPic {
public:
    // The folder is the program folder at the time the loader is made.
    cls_LoadPic();

#define QUILLO_DECLARE_PICTURE(method, file, slot, quiet) void method(QObject &target);
    QUILLO_INTERFACE_PICTURES(QUILLO_DECLARE_PICTURE)
#undef QUILLO_DECLARE_PICTURE

    // As a mouse pointer (MouseIcon) when asIcon, else as the Picture.
    void cursor_click(QObject &target, bool asIcon = false);

    // Takes Picture and MouseIcon from every control of the window, then the window's own
    // Icon and MouseIcon; from then on pictures are loaded strictly.
    void of_RemoveAll(QObject &form);

    QString folder() const {
        return m_folder;
    }
    bool strict() const {
        return m_strict;
    }

private:
    void load(QObject &target, const char *file, pictureslot::Slot slot, bool quiet);

    QString m_folder;
    bool m_strict = false;
};

/*
 * Loads interface pictures from files in the program folder into Qt objects. Each method generated
 * from QUILLO_INTERFACE_PICTURES, and cursor_click, passes its file, place and quiet flag to load.
 * of_RemoveAll empties a window and makes every later load strict.
 */
#include "util/cls_LoadPic.h"

#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/PictureSlot.h"
#include "util/PictureVariants.h"

#include <QObject>

cls_LoadPic::cls_LoadPic() : m_folder(platform::appFolder()) {}

#define QUILLO_DEFINE_PICTURE(method, file, slot, quiet)                                           \
    void cls_LoadPic::method(QObject &target) {                                                    \
        load(target, file, pictureslot::Slot::slot, quiet);                                        \
    }
QUILLO_INTERFACE_PICTURES(QUILLO_DEFINE_PICTURE)
#undef QUILLO_DEFINE_PICTURE

void cls_LoadPic::cursor_click(QObject &target, bool asIcon) {
    load(target, QUILLO_CLICK_PICTURE_FILE,
         asIcon ? pictureslot::Slot::MouseIcon : pictureslot::Slot::Picture, false);
}

void cls_LoadPic::load(QObject &target, const char *file, pictureslot::Slot slot, bool quiet) {
    // Outside strict mode a place already holding a picture keeps it, and a failed load is never
    // reported.
    if (!m_strict && pictureslot::holdsPicture(target, slot)) return;
    const PictureVariants picture = PictureVariants::read(m_folder + QLatin1String(file));
    const bool loaded = pictureslot::assign(target, slot, picture);
    // Entries marked quiet stay silent even in strict mode.
    if (!loaded && m_strict && !quiet) platform::showText(QStringLiteral("Failed to load picture"));
}

void cls_LoadPic::of_RemoveAll(QObject &form) {
    for (QObject *control : form.findChildren<QObject *>()) {
        // findChildren searches all descendants; only widgets are cleared.
        if (!control->isWidgetType()) continue;
        pictureslot::clear(*control, pictureslot::Slot::Picture);
        pictureslot::clear(*control, pictureslot::Slot::MouseIcon);
    }
    pictureslot::clear(form, pictureslot::Slot::Icon);
    pictureslot::clear(form, pictureslot::Slot::MouseIcon);
    m_strict = true;
}

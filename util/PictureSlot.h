#pragma once

#include <QtGlobal>

class QObject;
class QImage;
class PictureVariants;

// The places of a control or window that hold a picture, as the program's windows name
// them, mapped onto the Qt property that plays the role: the target's own property of that
// name first (the program's controls declare them), else the standard one.
//   Picture:   "Picture", "PictureFile" (a path), "icon" (buttons, actions), "pixmap" (labels)
//   Icon:      "Icon", "windowIcon"
//   MouseIcon: "MouseIcon", "cursor"
namespace pictureslot {

enum class Slot { Picture, Icon, MouseIcon };

// The place shows a picture now. An unset window icon reads as the application's icon and
// an unset cursor as a shape: neither counts.
bool holdsPicture(const QObject &target, Slot slot);
// False when the target has no such place or refuses the picture.
bool assign(QObject &target, Slot slot, const PictureVariants &picture);
bool assign(QObject &target, Slot slot, const QImage &image);
// Empties the place when it holds a picture; other contents (a label's text) stay.
void clear(QObject &target, Slot slot);

// What the control shows: its "Image" property when it has one (the rendered surface),
// else the picture in its Picture place; null when neither holds one.
QImage image(const QObject &target);

// The screen pixel ratio pictures are chosen for: the sharpest screen's.
qreal screenRatio();

} // namespace pictureslot

/*
 * Maps a picture place (Picture, Icon, MouseIcon) onto a writable Qt property found through the
 * meta-object, then reads, writes or clears it according to that property's type. propertyOf()
 * picks the property, holds() decides whether the current value counts as a picture, and assign(),
 * clear() and image() convert between PictureVariants or QImage and the property's type. Writes go
 * through QMetaProperty, so any QObject with a matching property name works without knowing its
 * class.
 */
#include "util/PictureSlot.h"

#include "util/PictureVariants.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QScreen>

#include <array>
#include <optional>

namespace pictureslot {
namespace {

// Names are tried in this order, and a nullptr ends the shorter lists. The program's own names
// come before the standard Qt ones, so a control declaring "Picture" is used even when it also has
// "icon".
std::array<const char *, 4> candidates(Slot slot) {
    switch (slot) {
    case Slot::Picture:
        return {"Picture", "PictureFile", "icon", "pixmap"};
    case Slot::Icon:
        return {"Icon", "windowIcon", nullptr, nullptr};
    case Slot::MouseIcon:
        return {"MouseIcon", "cursor", nullptr, nullptr};
    }
    // Reached only with a value outside the enum. The resulting array is all null, so propertyOf()
    // finds nothing.
    return {};
}

bool supported(const QMetaProperty &property) {
    switch (property.metaType().id()) {
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QIcon:
    case QMetaType::QString:
    case QMetaType::QCursor:
        return property.isWritable();
    default:
        return false;
    }
}

// The first candidate that exists with a supported writable type wins. A plain QLabel, for
// example, falls through to "pixmap".
std::optional<QMetaProperty> propertyOf(const QObject &target, Slot slot) {
    const QMetaObject *meta = target.metaObject();
    for (const char *name : candidates(slot)) {
        if (!name) break;
        const int index = meta->indexOfProperty(name);
        if (index >= 0 && supported(meta->property(index))) return meta->property(index);
    }
    return std::nullopt;
}

bool holds(const QObject &target, const QMetaProperty &property) {
    const QVariant value = property.read(&target);
    switch (property.metaType().id()) {
    case QMetaType::QPixmap:
        return !value.value<QPixmap>().isNull();
    case QMetaType::QImage:
        return !value.value<QImage>().isNull();
    case QMetaType::QIcon: {
        const QIcon icon = value.value<QIcon>();
        if (icon.isNull()) return false;
        // A window with no icon of its own reports the application's icon. A matching cache key is
        // therefore read as unset for "windowIcon", while other icon properties only need to be
        // non-null.
        return qstrcmp(property.name(), "windowIcon") != 0 ||
               icon.cacheKey() != QGuiApplication::windowIcon().cacheKey();
    }
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QCursor:
        // Only a cursor made from a picture counts; a shape such as an arrow or hourglass is not a
        // picture.
        return value.value<QCursor>().shape() == Qt::BitmapCursor;
    default:
        return false;
    }
}

// For a string property an empty QString is written. Other types get a default-constructed value
// of their own type, such as a null pixmap.
QVariant emptyValue(const QMetaProperty &property) {
    if (property.metaType().id() == QMetaType::QString) return QString();
    return QVariant(property.metaType());
}

} // namespace

// The value never drops below 1.0. With screens at 1.0 and 2.0 it is 2.0, so the sharpest screen
// gets its own variant and others scale down.
qreal screenRatio() {
    qreal ratio = 1.0;
    for (const QScreen *screen : QGuiApplication::screens())
        ratio = qMax(ratio, screen->devicePixelRatio());
    return ratio;
}

bool holdsPicture(const QObject &target, Slot slot) {
    const auto property = propertyOf(target, slot);
    return property && holds(target, *property);
}

bool assign(QObject &target, Slot slot, const PictureVariants &picture) {
    const auto property = propertyOf(target, slot);
    // A null picture returns false and leaves the current picture in place rather than clearing
    // it.
    if (!property || picture.isNull()) return false;
    const qreal ratio = screenRatio();
    switch (property->metaType().id()) {
    case QMetaType::QPixmap:
        return property->write(&target, picture.pixmap(ratio));
    case QMetaType::QImage:
        return property->write(&target, picture.image(ratio));
    case QMetaType::QIcon:
        return property->write(&target, picture.icon());
    case QMetaType::QCursor:
        return property->write(&target, QCursor(picture.pixmap(ratio)));
    case QMetaType::QString:
        // A control that reads the file itself keeps its old picture when it cannot.
        return property->write(&target, picture.file()) &&
               property->read(&target).toString() == picture.file();
    default:
        return false;
    }
}

// A bare image has no file, so string properties and cursor properties both fall to the default
// and return false.
bool assign(QObject &target, Slot slot, const QImage &image) {
    const auto property = propertyOf(target, slot);
    if (!property || image.isNull()) return false;
    switch (property->metaType().id()) {
    case QMetaType::QPixmap:
        return property->write(&target, QPixmap::fromImage(image));
    case QMetaType::QImage:
        return property->write(&target, image);
    case QMetaType::QIcon:
        return property->write(&target, QIcon(QPixmap::fromImage(image)));
    default:
        return false; // a control that only reads files
    }
}

QImage image(const QObject &target) {
    // A rendered "Image" surface takes priority over the Picture place, but only when it is a
    // non-null QImage.
    const QVariant surface = target.property("Image");
    if (surface.metaType().id() == QMetaType::QImage && !surface.value<QImage>().isNull())
        return surface.value<QImage>();
    const auto property = propertyOf(target, Slot::Picture);
    if (!property) return {};
    const QVariant value = property->read(&target);
    switch (property->metaType().id()) {
    case QMetaType::QPixmap:
        return value.value<QPixmap>().toImage();
    case QMetaType::QImage:
        return value.value<QImage>();
    case QMetaType::QIcon: {
        const QIcon icon = value.value<QIcon>();
        const QList<QSize> sizes = icon.availableSizes();
        // The icon is drawn at the last size it lists, and an icon with no sizes gives a null
        // image.
        return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.last()).toImage();
    }
    case QMetaType::QString:
        // A path property is read from disk again, and the ratio 1.0 picks the least sharp variant
        // that exists.
        return PictureVariants::read(value.toString()).image(1.0);
    default:
        return {};
    }
}

void clear(QObject &target, Slot slot) {
    const auto property = propertyOf(target, slot);
    if (!property || !holds(target, *property)) return;
    // Resetting restores the control's own default, so writing an empty value is only the
    // fallback.
    if (property->isResettable())
        property->reset(&target);
    else
        property->write(&target, emptyValue(*property));
}

} // namespace pictureslot

#include "picture/cls_LoadDocumentIcon.h"

#include "picture/AttachmentPicture.h"
#include "picture/DocumentIcons.h"
#include "platform/Messages.h"
#include "util/PictureSlot.h"

#include <QFileInfo>
#include <QObject>
#include <QPalette>
#include <QVariant>

using platform::MsgIcon;

namespace {

// The first of the named properties the control has, as a T; fallback otherwise.
template <typename T>
T propertyOr(const QObject &control, std::initializer_list<const char *> names, const T &fallback) {
    for (const char *name : names) {
        const QVariant value = control.property(name);
        if (value.isValid() && value.canConvert<T>()) return value.value<T>();
    }
    return fallback;
}

} // namespace

int cls_LoadDocumentIcon::of_Load(const QString &file, QString label, QObject &control) const {
    if (label.compare(QLatin1String("[FileName]"), Qt::CaseInsensitive) == 0)
        label = QFileInfo(file).fileName();
    pictureslot::clear(control, pictureslot::Slot::Picture);

    // A name the desktop cannot place (no extension, an unknown one) is no fault of the
    // file: like a type the theme has no icon for, it stands under the default picture.
    const documenticons::TypeIcon type = documenticons::lookup(file);
    bool failed = false;
    QPixmap icon;
    if (type.icon.isNull()) {
        icon = documenticons::defaultAttachmentIcon();
    } else {
        icon = type.icon.pixmap(QSize(AttachmentPicture::kIconSize, AttachmentPicture::kIconSize));
        if (icon.isNull()) {
            platform::showMessage(QStringLiteral("msg_FailedToLoadIconFor"), {label},
                                  MsgIcon::Exclamation);
            failed = true;
        }
    }

    const QPalette palette = propertyOr(control, {"palette"}, QPalette());
    const int width = propertyOr(control, {"width"}, 0);
    const QFont font = propertyOr(control, {"Font", "font"}, QFont());
    const QColor back = propertyOr(control, {"BackColor"}, palette.color(QPalette::Window));
    const QColor fore = propertyOr(control, {"ForeColor"}, palette.color(QPalette::WindowText));
    const AttachmentPicture picture = AttachmentPicture::draw(icon, label, width, font, back, fore);
    failed = failed || !picture.labelDrawn;

    // Only a real size property: setProperty would add a dynamic one to anything else.
    if (control.metaObject()->indexOfProperty("size") >= 0)
        control.setProperty("size", QSize(width, picture.image.height()));
    if (!pictureslot::assign(control, pictureslot::Slot::Picture, picture.image)) failed = true;
    return failed ? -1 : 0;
}

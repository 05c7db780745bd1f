#include "page/cls_ObjDragDrop.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "page/ColorNumber.h"
#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/IPageOwner.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"
#include "util/cls_Tag.h"
#include "util/PathNames.h"

#include <QTextEdit>

namespace {

const QString AttachmentMarker = QStringLiteral("[Attachment]");
constexpr quint32 AttachmentBackColor = 8454016; // light green

struct ChosenPicture {
    QString picture;
    QString attachment; // the attached file's name, empty for a plain picture
};

ChosenPicture splitChosen(const QString &chosen) {
    if (!chosen.startsWith(AttachmentMarker, Qt::CaseInsensitive)) return {chosen, {}};
    const QString rest = chosen.mid(AttachmentMarker.size());
    const qsizetype gap = rest.indexOf(QStringLiteral("\r\n\r\n"));
    if (gap < 0) return {rest.trimmed(), {}};
    return {rest.left(gap), pathnames::fileName(rest.mid(gap + 4).trimmed())};
}

} // namespace

QWidget *cls_ObjDragDrop::of_ProcessDragDrop(const QString &source, double x, double y) {
    if (!m_page) return nullptr;
    const QString name = source.toUpper();
    if (name == QLatin1String("CMD_PICTURE")) {
        IPageOwner *owner = m_page->owner();
        const QString chosen =
            owner ? owner->chooseMedia(QStringLiteral("Picture"), m_page->of_GetWorkDir())
                  : QString();
        return chosen.isEmpty() ? nullptr : of_CreatePicture(chosen, x, y);
    }
    if (name == QLatin1String("CMD_TITLE")) {
        const auto *titleTemplate = qobject_cast<lmLabel *>(m_page->titles().templateControl());
        const QString text =
            of_InputTitle(titleTemplate ? titleTemplate->Caption() : QString(), true);
        return text.isEmpty() ? nullptr : of_CreateTitle(text, x, y, true);
    }
    if (name == QLatin1String("CMD_MESSAGE")) return of_CreateMessage(x, y, false);
    return nullptr;
}

QString cls_ObjDragDrop::of_InputTitle(const QString &proposed, bool isNew) {
    IPageOwner *owner = m_page ? m_page->owner() : nullptr;
    const std::optional<QString> answer =
        owner ? owner->inputText(proposed, isNew) : std::optional<QString>();
    if (answer) return *answer;
    return isNew ? QString() : proposed;
}

QWidget *cls_ObjDragDrop::of_CreatePicture(const QString &chosen, double x, double y) {
    if (!m_page) return nullptr;
    auto *picture = qobject_cast<lmPic *>(m_page->pictures().load());
    if (!picture) return nullptr;
    const ChosenPicture parts = splitChosen(chosen);
    picture->show();
    picture->setAutoSize(true);
    picture->setPictureFile(parts.picture);
    picture->setAutoSize(false);
    picture->setCopyStyle(0);
    m_page->of_GetObjectsClassHandle()->of_Register(picture, x, y);
    picture->setProperty("Tag", cls_Tag::of_Set(picture->property("Tag").toString(),
                                                cls_Tag::File(), parts.picture));
    if (!parts.attachment.isEmpty()) {
        // An attached file shows as its icon in a light green frame.
        picture->setBackColor(colornumber::toColor(AttachmentBackColor));
        picture->setBackStyle(1);
        picture->setBorderStyle(1);
        picture->setCopyStyle(2);
        const QRectF place = twips::geometry(picture);
        const double margin = place.width() / 10;
        twips::setGeometry(picture, place.x() - margin, place.y() - margin,
                           place.width() + 2 * margin, place.height() + 2 * margin);
        picture->setProperty(cls_ObjData::AttachmentProperty, parts.attachment);
    }
    return picture;
}

QWidget *cls_ObjDragDrop::of_CreateTitle(const QString &text, double x, double y, bool copyFormat) {
    if (!m_page) return nullptr;
    auto *title = qobject_cast<lmLabel *>(m_page->titles().load());
    if (!title) return nullptr;
    title->setCaption(text);
    m_page->of_GetObjectsClassHandle()->of_Register(title, x, y);

    auto *current = qobject_cast<lmLabel *>(m_page->ictl_Current.data());
    if (copyFormat && current && current != title) {
        title->setFont(current->font());
        for (const char *property : {"Font3D", "Align", "Alignment", "BackStyle", "BorderStyle",
                                     "FlipLeftRight", "FlipTopBottom", "BackColor", "ForeColor"})
            controlprops::set(title, property, controlprops::get(current, property));
        // The new title keeps its vertical centre at its new height.
        const QRectF place = twips::geometry(title);
        const double height = twips::geometry(current).height();
        twips::setGeometry(title, place.x(), place.y() - (height - place.height()) / 2,
                           place.width(), height);
    }
    title->show();
    return title;
}

QWidget *cls_ObjDragDrop::of_CreateMessage(double x, double y, bool returnFrame) {
    if (!m_page) return nullptr;
    auto *frame = qobject_cast<MessageFrame *>(m_page->messages().load());
    if (!frame) return nullptr;
    frame->show();
    frame->text()->show();
    m_page->of_GetObjectsClassHandle()->of_Register(frame, x, y);
    return returnFrame ? static_cast<QWidget *>(frame) : frame->text();
}

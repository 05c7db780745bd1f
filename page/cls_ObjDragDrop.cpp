/*
 * Creates page objects for the dragged commands — picture, title and message — and registers each
 * with the page's object list at the drop point. It also changes a picture's file, links a title's
 * caption to a click action, and saves attachments and messages elsewhere. A chosen picture may
 * carry an attached file after a marker; splitChosen separates the two before anything is created,
 * and pictures are copied into the work folder first, so that objects only name files there.
 */
#include "page/cls_ObjDragDrop.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "page/cls_TitleToWebEMailOnlineHelp.h"
#include "page/ColorNumber.h"
#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/IPageOwner.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"
#include "page/WorkFolderCopy.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/cls_Tag.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>

namespace {

const QString AttachmentMarker = QStringLiteral("[Attachment]");
constexpr quint32 AttachmentBackColor = 8454016; // light green

struct ChosenPicture {
    QString picture;
    QString attachment; // the attached file's name, empty for a plain picture
};

// The text after the marker is a picture path, a blank CRLF line and the attached file's path, of
// which only the name is kept. For example, "[Attachment]C:/a/icon.png\r\n\r\nC:/docs/x.pdf" gives
// "C:/a/icon.png" and "x.pdf". Without the blank line, the whole trimmed rest is the picture.
ChosenPicture splitChosen(const QString &chosen) {
    if (!chosen.startsWith(AttachmentMarker, Qt::CaseInsensitive)) return {chosen, {}};
    const QString rest = chosen.mid(AttachmentMarker.size());
    const qsizetype gap = rest.indexOf(QStringLiteral("\r\n\r\n"));
    if (gap < 0) return {rest.trimmed(), {}};
    return {rest.left(gap), pathnames::fileName(rest.mid(gap + 4).trimmed())};
}

// Whether a chosen picture shows: one that does not is refused before anything changes, so
// that no object, description or work-folder file names it.
bool showsAsPicture(const QString &file) {
    lmPic probe;
    probe.setPictureFile(file);
    // A probe picture is accepted only when it reports back the same file it was given; an empty
    // name fails too, with the same message.
    if (!file.isEmpty() && probe.PictureFile() == file) return true;
    platform::showMessage(QStringLiteral("msg_InvalidFiletype"), {file},
                          platform::MsgIcon::Exclamation);
    return false;
}

} // namespace

QWidget *cls_ObjDragDrop::of_ProcessDragDrop(const QString &source, double x, double y) {
    if (!m_page) return nullptr;
    // The command name is matched in any letter case. A dropped message returns its text widget,
    // not its frame.
    const QString name = source.toUpper();
    if (name == QLatin1String("CMD_PICTURE")) {
        IPageOwner *owner = m_page->owner();
        const QString chosen =
            owner ? owner->chooseMedia(QStringLiteral("Picture"), m_page->of_GetWorkDir())
                  : QString();
        if (chosen.isEmpty() || !showsAsPicture(splitChosen(chosen).picture)) return nullptr;
        return of_CreatePicture(chosen, x, y);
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
    // A cancelled or unavailable input gives no text for a new title and leaves an existing
    // title's text unchanged.
    if (answer) return *answer;
    return isNew ? QString() : proposed;
}

QWidget *cls_ObjDragDrop::of_CreatePicture(const QString &chosen, double x, double y) {
    if (!m_page) return nullptr;
    ChosenPicture parts = splitChosen(chosen);
    // Only the work folder's files travel with the mail. A stored picture whose file is
    // gone still makes its object, which shows its back colour.
    if (!parts.picture.isEmpty()) {
        parts.picture = workfoldercopy::bringIn(parts.picture, m_page->of_GetWorkDir());
        // An empty result means the copy into the work folder failed, and then no object is made.
        if (parts.picture.isEmpty()) return nullptr;
    }
    auto *picture = qobject_cast<lmPic *>(m_page->pictures().load());
    if (!picture) return nullptr;
    picture->show();
    // Auto size is on only while the file loads, so the picture takes the image's size once and
    // keeps it afterwards.
    picture->setAutoSize(true);
    picture->setPictureFile(parts.picture);
    picture->setAutoSize(false);
    picture->setCopyStyle(0);
    const int slot = m_page->of_GetObjectsClassHandle()->of_Register(picture, x, y);
    // The Tag's File entry records the work-folder path, which of_ChangePicture later reads back.
    picture->setProperty("Tag", cls_Tag::of_Set(picture->property("Tag").toString(),
                                                cls_Tag::File(), parts.picture));
    if (!parts.attachment.isEmpty()) {
        // An attached file shows as its icon in a light green frame.
        picture->setBackColor(colornumber::toColor(AttachmentBackColor));
        picture->setBackStyle(1);
        picture->setBorderStyle(1);
        picture->setCopyStyle(2);
        const QRectF place = twips::geometry(picture);
        // The margin is a tenth of the width on every side, the vertical growth included: a 1000
        // by 600 picture becomes 1200 by 800, moved 100 up and to the left.
        const double margin = place.width() / 10;
        twips::setGeometry(picture, place.x() - margin, place.y() - margin,
                           place.width() + 2 * margin, place.height() + 2 * margin);
        picture->setProperty(cls_ObjData::AttachmentProperty, parts.attachment);
        m_page->of_GetObjectsClassHandle()->of_SetApplicationString(slot, parts.attachment);
    }
    return picture;
}

QWidget *cls_ObjDragDrop::of_CreateTitle(const QString &text, double x, double y, bool copyFormat) {
    if (!m_page) return nullptr;
    auto *title = qobject_cast<lmLabel *>(m_page->titles().load());
    if (!title) return nullptr;
    title->setCaption(text);
    m_page->of_GetObjectsClassHandle()->of_Register(title, x, y);
    of_TitleToWebEMailOrOnLineHelp(title);

    auto *current = qobject_cast<lmLabel *>(m_page->ictl_Current.data());
    if (copyFormat && current && current != title) {
        title->setFont(current->font());
        for (const char *property : {"Font3D", "Align", "Alignment", "BackStyle", "BorderStyle",
                                     "FlipLeftRight", "FlipTopBottom", "BackColor", "ForeColor"})
            controlprops::set(title, property, controlprops::get(current, property));
        // The new title keeps its vertical centre at its new height.
        const QRectF place = twips::geometry(title);
        const double height = twips::geometry(current).height();
        // For example, a new title 400 high copying a current title 600 high moves up 100.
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

QString cls_ObjDragDrop::of_GetApplicationString(QWidget *control) const {
    cls_Object *objects = m_page ? m_page->of_GetObjectsClassHandle() : nullptr;
    return objects ? objects->of_GetApplicationString(objects->slotOf(control)) : QString();
}

// Returns 1 when the click action was set or cleared, 0 when it stayed. A web, e-mail or help
// caption always replaces the application with its link target; otherwise an existing action is
// kept only when the user answers Yes.
int cls_ObjDragDrop::of_TitleToWebEMailOrOnLineHelp(QWidget *title) {
    auto *label = qobject_cast<lmLabel *>(title);
    if (!m_page || !label) return 0;
    cls_Object *objects = m_page->of_GetObjectsClassHandle();
    const int slot = objects->slotOf(title);
    const QString caption = label->Caption().trimmed();
    if (cls_TitleToWebEMailOnlineHelp::of_IsWebOrEmailOrOnlineHelp(caption)) {
        objects->of_SetApplicationString(slot,
                                         cls_TitleToWebEMailOnlineHelp::of_LinkTarget(caption));
        return 1;
    }
    const QString application = objects->of_GetApplicationString(slot);
    if (application.isEmpty()) return 0;
    const QString question =
        platform::messageText(QStringLiteral("msg_ObjectHasMouseClickAction1"), {application}) +
        QStringLiteral("  ") +
        platform::messageText(QStringLiteral("msg_ObjectHasMouseClickAction2"));
    if (platform::showText(question, platform::MsgIcon::Question, platform::MsgButtons::YesNo) ==
        platform::MsgYes)
        return 0;
    objects->of_SetApplicationString(slot, QString());
    return 1;
}

int cls_ObjDragDrop::of_ChangePicture(QWidget *control) {
    auto *picture = qobject_cast<lmPic *>(control);
    IPageOwner *owner = m_page ? m_page->owner() : nullptr;
    if (!picture || !owner) return -1;
    const QString workFolder = m_page->of_GetWorkDir();
    const QString oldFile = cls_Tag::of_Get(picture->property("Tag").toString(), cls_Tag::File());
    // The old file's time stamp is taken before the dialog, so that a file renewed while the
    // dialog was open counts as changed even when the same file is chosen.
    const QDateTime oldStamp = QFileInfo(oldFile).lastModified();
    const int copyStyle = picture->CopyStyle();

    const QString chosen = owner->chooseMedia(
        QStringLiteral("Picture;Choose;") + platform::appFolder() + QStringLiteral("User/Picture/"),
        workFolder);
    if (chosen.isEmpty()) return 0;
    ChosenPicture parts = splitChosen(chosen);
    // Nothing happens when the same plain picture is chosen and its file has not changed since.
    if (parts.attachment.isEmpty() && parts.picture == oldFile &&
        QFileInfo(oldFile).lastModified() == oldStamp)
        return 0;
    if (!showsAsPicture(parts.picture)) return -1;
    parts.picture = workfoldercopy::bringIn(parts.picture, workFolder);
    if (parts.picture.isEmpty()) return -1;

    const QString name = pathnames::fileName(parts.picture);
    // The copied file has the old file's name in any case, so the work folder's copy was replaced
    // rather than a new file added.
    if (name.compare(pathnames::fileName(oldFile), Qt::CaseInsensitive) == 0) {
        // The work folder's file itself was renewed: every picture showing it shows it anew.
        for (QWidget *element : m_page->pictures().elements()) {
            auto *other = qobject_cast<lmPic *>(element);
            const QString file =
                cls_Tag::of_Get(other->property("Tag").toString(), cls_Tag::File());
            if (pathnames::fileName(file).compare(name, Qt::CaseInsensitive) != 0) continue;
            // Clearing the file first makes the picture load the file again even though its name
            // is unchanged.
            other->setPictureFile(QString());
            other->setPictureFile(file);
        }
        m_page->markChanged();
        return 0;
    }

    cls_Object *objects = m_page->of_GetObjectsClassHandle();
    const int slot = objects->slotOf(picture);
    // The old place and copy style are restored after the new file loads, so the object keeps its
    // size and look.
    const QRectF place = twips::geometry(picture);
    picture->setPictureFile(parts.picture);
    twips::setGeometry(picture, place.x(), place.y(), place.width(), place.height());
    picture->setCopyStyle(copyStyle);
    picture->show();
    // The page's object list follows the picture to its new file through its slot.
    objects->of_ChangePicture(picture, slot);
    picture->setProperty("Tag", cls_Tag::of_Set(picture->property("Tag").toString(),
                                                cls_Tag::File(), parts.picture));
    // Setting an empty attachment clears any attachment the old picture had.
    picture->setProperty(cls_ObjData::AttachmentProperty, parts.attachment);
    if (!parts.attachment.isEmpty()) {
        objects->of_SetApplicationString(slot, parts.attachment);
    } else if (const QString application = objects->of_GetApplicationString(slot);
               !application.isEmpty() &&
               platform::showText(
                   QStringLiteral("This object has an existing Mouse Click Action: ''") +
                       application +
                       QStringLiteral("''.  Do you still want to keep this action for the new "
                                      "picture?"),
                   platform::MsgIcon::Question, platform::MsgButtons::YesNo) != platform::MsgYes) {
        // Any answer but Yes drops the old action.
        objects->of_SetApplicationString(slot, QString());
    }
    m_page->markChanged();
    return 0;
}

void cls_ObjDragDrop::of_SaveAttachmentAs(const QString &file) {
    IPageOwner *owner = m_page ? m_page->owner() : nullptr;
    // Only an existing file is offered, with its own name proposed in the user's private folder.
    if (!owner || file.isEmpty() || !QFileInfo::exists(file)) return;
    const QString target =
        owner->chooseMedia(QStringLiteral("Attachment;SaveAs;") + platform::appFolder() +
                               QStringLiteral("User/Private/") + pathnames::fileName(file),
                           m_page->of_GetWorkDir());
    if (target.isEmpty()) return;
    QString error;
    // A failed copy names the target and the copy's error.
    if (!filecopy::copy(file, target, error))
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {target, error},
                              platform::MsgIcon::Exclamation);
}

void cls_ObjDragDrop::of_SaveMessageAs(QWidget *messageText) {
    // The widget must be the text of a message frame, and an empty message is not saved.
    auto *frame = qobject_cast<MessageFrame *>(messageText ? messageText->parentWidget() : nullptr);
    IPageOwner *owner = m_page ? m_page->owner() : nullptr;
    if (!owner || !frame || frame->text()->document()->isEmpty()) return;
    const QString target =
        owner->chooseMedia(QStringLiteral("Message;SaveAs;") + platform::appFolder() +
                               QStringLiteral("User/Private/Message.rtf"),
                           m_page->of_GetWorkDir());
    if (target.isEmpty()) return;
    QFile file(target);
    const QByteArray rtf = frame->textRtf().toUtf8();
    // A failed open, a short write and a failed flush all show the same message with the file's
    // error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(rtf) != rtf.size() ||
        !file.flush())
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"),
                              {target, file.errorString()}, platform::MsgIcon::Exclamation);
}

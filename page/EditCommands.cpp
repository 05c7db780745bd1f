/*
 * Implements the page's undo commands. Each command records its state around a change the page has
 * already made. QUndoStack::push calls redo at once, so an m_done flag turns that first redo into
 * a no-op; later redos reapply. Commands move the object, take it off or put it back through
 * ObjectPresence, or reapply an ObjectLookState. They then mark the page changed, and settle also
 * moves the selection indicator when the object is selected.
 */
#include "page/EditCommands.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_Profile.h"
#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/MemoryBag.h"
#include "page/MessageFrame.h"
#include "platform/AppFolder.h"
#include "util/cls_Tag.h"

#include <QFileInfo>

namespace {

// After a step the page's selection and the mail's changed flag follow.
void settle(frm_Page &page, QWidget *object) {
    cls_SelectionIndicator *indicator = page.icls_Objects.of_GetSelectionIndicator();
    if (object && indicator->selected() == object) indicator->of_Move();
    page.markChanged();
}

} // namespace

int undoLimitFromSettings() {
    constexpr int Default = 100;
    constexpr int Most = 10000;
    cls_Profile settings;
    settings.of_Register(platform::appFolder() + QStringLiteral("User/User.INI"));
    bool ok = false;
    const int limit =
        settings.of_Read(QStringLiteral("Edit"), QStringLiteral("UndoLimit")).trimmed().toInt(&ok);
    // Example: "abc", "0" or "20000" give 100, while " 250 " gives 250 because of the trim.
    return ok && limit >= 1 && limit <= Most ? limit : Default;
}

QStringList filesOnStack(const QUndoStack &stack) {
    QStringList names;
    // Commands of other classes are skipped; each path is cut to its file name, so "C:/work/a.bmp"
    // and "a.bmp" end as one after removeDuplicates.
    for (int i = 0; i < stack.count(); ++i)
        if (const auto *command = dynamic_cast<const PageEditCommand *>(stack.command(i)))
            for (const QString &file : command->files())
                if (!file.trimmed().isEmpty()) names.append(QFileInfo(file.trimmed()).fileName());
    names.removeDuplicates();
    return names;
}

AddObjectCommand::AddObjectCommand(frm_Page &page, QWidget *object)
    : PageEditCommand(QObject::tr("Add Object")), m_page(page), m_presence(page, object) {}

void AddObjectCommand::undo() {
    m_presence.takeOff();
    m_page.markChanged();
}

void AddObjectCommand::redo() {
    // std::exchange returns the old flag and clears it, so only the first call returns early.
    if (std::exchange(m_done, false)) return;
    m_presence.putBack();
    m_page.markChanged();
}

RemoveObjectCommand::RemoveObjectCommand(frm_Page &page, QWidget *object)
    : PageEditCommand(QObject::tr("Remove Object")), m_page(page), m_presence(page, object) {}

void RemoveObjectCommand::undo() {
    m_presence.putBack();
    m_page.markChanged();
}

// There is no skip flag here: the redo that push runs is what takes the object off.
void RemoveObjectCommand::redo() {
    m_presence.takeOff();
    m_page.markChanged();
}

MoveResizeCommand::MoveResizeCommand(frm_Page &page, QWidget *object, const QRect &before,
                                     Kind kind)
    : PageEditCommand(QObject::tr("Move Object")), m_page(page), m_object(object), m_before(before),
      m_after(object->geometry()), m_kind(kind) {}

bool MoveResizeCommand::mergeWith(const QUndoCommand *other) {
    const auto *next = dynamic_cast<const MoveResizeCommand *>(other);
    // QUndoStack merges only commands of equal id other than -1, so this one is a nudge. Example:
    // nudges at 0, 300 and 700 ms all merge, since each is compared with the last merged one;
    // m_before stays the first one's.
    if (!next || next->m_kind != Kind::Nudge || next->m_object != m_object ||
        next->m_at - m_at >= std::chrono::milliseconds(500))
        return false;
    m_after = next->m_after;
    m_at = next->m_at;
    return true;
}

void MoveResizeCommand::place(const QRect &rect) {
    if (!m_object) return;
    m_object->setGeometry(rect);
    // The place before a run follows, as after a drag.
    m_page.icls_Objects.of_MouseUp(m_object);
    settle(m_page, m_object);
}

void MoveResizeCommand::undo() {
    place(m_before);
}

void MoveResizeCommand::redo() {
    if (!std::exchange(m_done, false)) place(m_after);
}

ObjectLookState ObjectLookState::of(frm_Page &page, QWidget *object) {
    ObjectLookState state;
    MemoryBag bag;
    if (auto *picture = qobject_cast<lmPic *>(object)) picture->WriteProperties(bag);
    if (auto *title = qobject_cast<lmLabel *>(object)) title->WriteProperties(bag);
    // The picture's negative is not in these settings and is read on its own below.
    state.settings = bag.values();
    state.place = object->geometry();
    state.copyStyle = controlprops::intValue(object, "CopyStyle");
    state.tag = object->property("Tag").toString();
    state.attachment = object->property(cls_ObjData::AttachmentProperty).toString();
    state.application = page.icls_DragDrop.of_GetApplicationString(object);
    if (auto *picture = qobject_cast<lmPic *>(object)) state.invert = picture->Invert();
    if (auto *frame = qobject_cast<MessageFrame *>(object)) {
        state.messageRtf = frame->textRtf();
        state.frameColor = frame->BackColor();
        state.textBackColor = frame->TextBackColor();
    }
    return state;
}

void ObjectLookState::applyTo(frm_Page &page, QWidget *object) const {
    MemoryBag bag;
    bag.setValues(settings);
    if (auto *picture = qobject_cast<lmPic *>(object)) picture->ReadProperties(bag);
    if (auto *title = qobject_cast<lmLabel *>(object)) title->ReadProperties(bag);
    object->setGeometry(place);
    if (auto *picture = qobject_cast<lmPic *>(object); picture && picture->Invert() != invert)
        picture->setInvert(invert);
    if (auto *frame = qobject_cast<MessageFrame *>(object)) {
        if (frame->textRtf() != messageRtf) frame->setTextRtf(messageRtf);
        frame->setBackColor(frameColor);
        frame->setTextBackColor(textBackColor);
    }
    controlprops::set(object, "CopyStyle", copyStyle);
    object->setProperty("Tag", tag);
    object->setProperty(cls_ObjData::AttachmentProperty, attachment);
    cls_Object &objects = page.icls_Objects;
    // The application string is set through the object's slot, and of_ChangePicture then runs in
    // every case to show the settings read back above.
    const int slot = objects.slotOf(object);
    if (objects.of_GetApplicationString(slot) != application)
        objects.of_SetApplicationString(slot, application);
    objects.of_ChangePicture(object, slot);
}

bool ObjectLookState::differs(const ObjectLookState &other) const {
    // Of the settings only PictureFile and Caption count here, so a pure format change shows only
    // in looksDifferent.
    for (const char *key : {"PictureFile", "Caption"})
        if (settings.value(QLatin1String(key)) != other.settings.value(QLatin1String(key)))
            return true;
    return place != other.place || copyStyle != other.copyStyle || tag != other.tag ||
           attachment != other.attachment || application != other.application;
}

bool ObjectLookState::looksDifferent(const ObjectLookState &other) const {
    return differs(other) || settings != other.settings || messageRtf != other.messageRtf ||
           frameColor != other.frameColor || textBackColor != other.textBackColor ||
           invert != other.invert;
}

QStringList ObjectLookState::files() const {
    // Entries may be empty; filesOnStack drops those.
    return {settings.value(QStringLiteral("PictureFile")).toString(),
            cls_Tag::of_Get(tag, cls_Tag::File()), attachment, application};
}

// m_after is read from the object now, so the command must be built after the change, with before
// taken beforehand.
ChangeLookCommand::ChangeLookCommand(frm_Page &page, QWidget *object, ObjectLookState before,
                                     const QString &text)
    : PageEditCommand(text), m_page(page), m_object(object), m_before(std::move(before)),
      m_after(ObjectLookState::of(page, object)) {}

void ChangeLookCommand::undo() {
    if (!m_object) return;
    m_before.applyTo(m_page, m_object);
    settle(m_page, m_object);
}

void ChangeLookCommand::redo() {
    // An object deleted meanwhile makes undo and redo do nothing.
    if (std::exchange(m_done, false) || !m_object) return;
    m_after.applyTo(m_page, m_object);
    settle(m_page, m_object);
}

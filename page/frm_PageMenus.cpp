// frm_Page: the pop-up menus of the background and the objects, and their commands.

#include "page/frm_Page.h"

#include "animation/ExploreRecorder.h"
#include "animation/frm_ExploreParm.h"
#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_ObjType.h"
#include "document/WorkFolderName.h"
#include "page/ColorNumber.h"
#include "page/EditCommands.h"
#include "page/IPageOwner.h"
#include "page/MessageFrame.h"
#include "platform/Messages.h"
#include "sound/IPageMusic.h"
#include "util/cls_CommonDlg.h"
#include "util/cls_Dir.h"
#include "util/cls_Tag.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTextEdit>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

} // namespace

// The items' checks and enabled states are refreshed for the current object before the menu opens
// at the cursor.
void frm_Page::popMenu(PageMenus::Kind kind) {
    updateMenu(kind);
    m_menus.menu(kind)->popup(QCursor::pos());
}

void frm_Page::removeBackground() {
    // The colour to restore is a colour number kept in the background control's "Tag" property. An
    // empty file name clears the picture.
    const quint32 defaultColor = pic_Background->property("Tag").toUInt();
    of_SetBackColor(colornumber::toColor(defaultColor));
    of_LoadBackgroundPicture(QString());
    markChanged();
}

void frm_Page::changeBackgroundPicture() {
    IPageOwner *pageOwner = owner();
    // Without an owner there is no media chooser, and an empty choice leaves the picture as it is.
    if (!pageOwner) return;
    const QString chosen =
        pageOwner->chooseMedia(QStringLiteral("BackgroundPicture"), of_GetWorkDir());
    if (!chosen.isEmpty()) of_LoadBackgroundPicture(chosen);
}

void frm_Page::changeBackgroundColor() {
    const QColor chosen = cls_CommonDlg().of_Color(
        platform::messageText(QStringLiteral("msg_ChooseBackgroundColor")), of_GetBackColor());
    // An invalid colour, or one with the same RGB, changes nothing and does not mark the mail
    // changed.
    if (!chosen.isValid() || chosen.rgb() == of_GetBackColor().rgb()) return;
    of_SetBackColor(chosen);
    markChanged();
}

void frm_Page::connectMenus() {
    // Each item is found by its object name in m_menus. The page is the connection's context, so
    // the handlers die with it.
    auto on = [this](const char *name, auto handler) {
        connect(m_menus.action(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    // Pad toggles, adding objects and help go through the owner and are skipped without one.
    auto flip = [this](IPageOwner::Toggle toggle) {
        if (IPageOwner *pageOwner = owner()) pageOwner->flipToggle(toggle);
    };
    auto add = [this](IPageOwner::AddObject kind) {
        if (IPageOwner *pageOwner = owner()) pageOwner->addObject(kind);
    };
    auto help = [this] {
        if (IPageOwner *pageOwner = owner()) pageOwner->showHelp(helpTopic());
    };

    on("mn_Background_Picture", [this] { changeBackgroundPicture(); });
    on("mn_Background_Color", [this] { changeBackgroundColor(); });
    on("mn_Background_Title", [this] { changePageTitle(); });
    on("mn_Background_AddPicture", [add] { add(IPageOwner::AddObject::Picture); });
    on("mn_Background_AddTitle", [add] { add(IPageOwner::AddObject::Title); });
    on("mn_Background_AddMessage", [add] { add(IPageOwner::AddObject::Message); });
    on("mn_Background_AddAudio", [this] { addAudioFile(); });
    on("mn_Background_AudioPad", [flip] { flip(IPageOwner::Toggle::AudioPad); });
    on("mn_Background_SavePicture", [this] { savePictureAs(m_backgroundPicture); });
    on("mn_Background_SaveAudio", [this] { m_voice.saveAudioAs(m_controller, icls_Music); });
    on("mn_Background_Remove", [this] { removeBackground(); });
    on("mn_Background_RemoveAudio", [this] { of_RemoveAudio(true); });
    on("mn_Background_Help", help);
    on("mn_Background_Tile", [this] { of_SetTileOption(!of_GetTileOption()); });
    on("mn_Background_FormatPad", [flip] { flip(IPageOwner::Toggle::FormatPad); });
    on("mn_Background_RunPage", [flip] { flip(IPageOwner::Toggle::RunPage); });

    // The items the three object menus share are joined by prefix, e.g. "mn_Title_Remove". Each
    // handler reads ictl_Current when it fires, not when it is connected.
    for (const char *menu : {"mn_Picture", "mn_Title", "mn_Message"}) {
        const QString prefix = QLatin1String(menu) + QLatin1Char('_');
        auto item = [this, prefix](const char *name) {
            return m_menus.action(prefix + QLatin1String(name));
        };
        connect(item("FormatPad"), &QAction::triggered, this,
                [flip] { flip(IPageOwner::Toggle::FormatPad); });
        connect(item("RunPage"), &QAction::triggered, this,
                [flip] { flip(IPageOwner::Toggle::RunPage); });
        // Z-order uses ictl_Current itself, unlike the other commands, which go through objectOf.
        connect(item("ToFront"), &QAction::triggered, this,
                [this] { of_ChangeZOrder(ictl_Current, true); });
        connect(item("ToBack"), &QAction::triggered, this,
                [this] { of_ChangeZOrder(ictl_Current, false); });
        connect(item("Remove"), &QAction::triggered, this, [this] { of_RemoveObject(); });
        connect(item("Help"), &QAction::triggered, this, help);
        connect(item("ClickAction"), &QAction::triggered, this, [this] { setClickAction(); });
    }
    on("mn_Picture_SavePicture", [this] { saveObjectPictureAs(); });
    on("mn_Title_ChangeText", [this] { changeTitleText(); });
    on("mn_Picture_Change", [this] { changePicture(); });
    on("mn_Picture_SaveAttachment", [this] { saveAttachmentAs(); });
    on("mn_Message_SaveMessage", [this] { saveMessageAs(); });
    // Changing a message's text only puts focus in the frame's text field; the editing is typed
    // there.
    on("mn_Message_ChangeText", [this] {
        if (auto *frame = qobject_cast<MessageFrame *>(objectOf(ictl_Current)))
            frame->text()->setFocus();
    });
    for (const char *menu : {"mn_Picture", "mn_Title", "mn_Message"}) {
        const QString prefix = QLatin1String(menu) + QLatin1Char('_');
        connect(m_menus.action(prefix + QStringLiteral("Roam")), &QAction::triggered, this,
                [this] { flipRoam(); });
        connect(m_menus.action(prefix + QStringLiteral("Explore")), &QAction::triggered, this,
                [this] { setExplore(); });
    }

    // Every pop-up menu begins with the page's Undo and Redo.
    QAction *undo = m_undoAction = m_undo.createUndoAction(this, tr("&Undo"));
    // The same two QUndoStack actions go into all four menus. The stack keeps their text and
    // enabled state, and enableUndo further disables them during a run.
    QAction *redo = m_redoAction = m_undo.createRedoAction(this, tr("&Redo"));
    undo->setObjectName(QStringLiteral("mn_Edit_Undo"));
    redo->setObjectName(QStringLiteral("mn_Edit_Redo"));
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcut(QKeySequence::Redo);
    for (PageMenus::Kind kind : {PageMenus::Kind::Background, PageMenus::Kind::Picture,
                                 PageMenus::Kind::Title, PageMenus::Kind::Message}) {
        QMenu *menu = m_menus.menu(kind);
        // On an empty menu value(0) gives null, and both inserts then append at the end.
        QAction *first = menu->actions().value(0);
        menu->insertActions(first, {undo, redo});
        menu->insertSeparator(first);
    }
}

void frm_Page::enableUndo() {
    // A play-only page counts as running here, so Undo and Redo stay disabled. connectMenus must
    // have run first, since it creates both actions.
    const bool still = !of_IsRunning();
    m_undoAction->setEnabled(still && m_undo.canUndo());
    m_redoAction->setEnabled(still && m_undo.canRedo());
}

void frm_Page::updateMenu(PageMenus::Kind kind) {
    enableUndo();
    IPageOwner *pageOwner = owner();
    auto toggle = [pageOwner](IPageOwner::Toggle which) {
        return pageOwner && pageOwner->toggleValue(which);
    };
    auto action = [this](const QString &name) { return m_menus.action(name); };
    // The page has audio when it has a voice file or at least one piece of music.
    const bool hasAudio = m_voice.hasVoice() || (icls_Music && icls_Music->MusicCount() > 0);

    if (kind == PageMenus::Kind::Background) {
        action(QStringLiteral("mn_Background_FormatPad"))
            ->setChecked(toggle(IPageOwner::Toggle::FormatPad));
        action(QStringLiteral("mn_Background_AudioPad"))
            ->setChecked(toggle(IPageOwner::Toggle::AudioPad));
        // The audio pad is offered only when the controller reports a sound card; without a
        // controller it is disabled.
        action(QStringLiteral("mn_Background_AudioPad"))
            ->setEnabled(m_controller && m_controller->of_HasSoundCard());
        action(QStringLiteral("mn_Background_RunPage"))
            ->setChecked(toggle(IPageOwner::Toggle::RunPage));
        const bool hasPicture = !m_backgroundPicture.isEmpty();
        action(QStringLiteral("mn_Background_SavePicture"))->setEnabled(hasPicture);
        action(QStringLiteral("mn_Background_SaveAudio"))->setEnabled(hasAudio);
        action(QStringLiteral("mn_Background_RemoveAudio"))->setEnabled(hasAudio);
        // Remove is offered when there is a picture or the colour number differs from
        // DefaultBackColor (16777215).
        action(QStringLiteral("mn_Background_Remove"))
            ->setEnabled(hasPicture ||
                         colornumber::fromColor(of_GetBackColor()) != DefaultBackColor);
        action(QStringLiteral("mn_Background_Tile"))->setEnabled(hasPicture);
        return;
    }
    const QString prefix = kind == PageMenus::Kind::Picture ? QStringLiteral("mn_Picture_")
                           : kind == PageMenus::Kind::Title ? QStringLiteral("mn_Title_")
                                                            : QStringLiteral("mn_Message_");
    // When the current object has no data in the object model, all three behaviour checks are
    // cleared.
    const cls_ObjData *data = icls_Objects.find(objectOf(ictl_Current));
    const cls_ObjData::Behaviours behaviours =
        data ? data->behaviours() : cls_ObjData::Behaviours();
    action(prefix + QStringLiteral("FormatPad"))->setChecked(toggle(IPageOwner::Toggle::FormatPad));
    action(prefix + QStringLiteral("RunPage"))->setChecked(toggle(IPageOwner::Toggle::RunPage));
    action(prefix + QStringLiteral("Explore"))->setChecked(behaviours.explore);
    action(prefix + QStringLiteral("Roam"))->setChecked(behaviours.roam);
    action(prefix + QStringLiteral("ClickAction"))->setChecked(behaviours.clickAction);
    if (kind == PageMenus::Kind::Picture) {
        // Save Attachment needs the current object's attachment name, a known work folder, and a
        // file at the fixed folder path joined with that name.
        const QString attachment =
            ictl_Current ? ictl_Current->property(cls_ObjData::AttachmentProperty).toString()
                         : QString();
        const QString folder = pathnames::fixPath(of_GetWorkDir());
        action(QStringLiteral("mn_Picture_SaveAttachment"))
            ->setEnabled(!attachment.isEmpty() && !folder.isEmpty() &&
                         QFileInfo::exists(folder + attachment));
    }
}

void frm_Page::setClickAction() {
    QWidget *control = objectOf(ictl_Current);
    // Kinds at or below BackgroundPicture have no click action and are left alone.
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
    stopRunAndSound();
    icls_Objects.of_ClickActionRegister(control);
}

void frm_Page::flipRoam() {
    QWidget *control = objectOf(ictl_Current);
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
    // An object that can already roam is unregistered. Otherwise it roams at page speed over the
    // whole page, from (0, 0) to the scale size. Unlike click action and explore, this does not
    // stop the run.
    if (icls_Objects.of_RandomMoveCanMove(control))
        icls_Objects.of_RandomMoveUnRegister(control);
    else
        icls_Objects.of_RandomMoveRegister(control, cls_RandomMove::PageSpeed, 0, 0, ii_ScaleWidth,
                                           ii_ScaleHeight);
    markChanged();
}

void frm_Page::setExplore() {
    QWidget *control = objectOf(ictl_Current);
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
    stopRunAndSound();
    const int result = icls_Objects.of_ExploreRegister(control);
    markChanged();
    // Recording starts only when the register step returns Record and the object can explore. The
    // handles are hidden and samples are taken at the run-clock interval for the default speed of
    // 50.
    if (result != frm_ExploreParm::Record || !icls_Objects.of_ExploreCanExplore(control)) return;
    icls_Objects.of_GetSelectionIndicator()->of_Hide();
    m_exploreRecorder->start(control, of_GetSpeed(DefaultSpeed),
                             [this, control] { return icls_Objects.of_ExploreRecord(control); });
}

void frm_Page::changePageTitle() {
    stopRunAndSound();
    if (m_controller) m_controller->of_ChangeTitle();
}

void frm_Page::addAudioFile() {
    m_voice.addAudioFile(m_controller, owner());
}

int frm_Page::of_RemoveAudio(bool confirm) {
    return m_voice.removeAudio(confirm, m_controller, icls_Music);
}

void frm_Page::changeTitleText() {
    auto *title = qobject_cast<lmLabel *>(objectOf(ictl_Current));
    if (!title) return;
    // Unchanged text adds no undo step and no change mark. The look is captured before the caption
    // changes, so undo can restore it.
    const QString text = icls_DragDrop.of_InputTitle(title->Caption(), false);
    if (text == title->Caption()) return;
    const ObjectLookState before = ObjectLookState::of(*this, title);
    title->setCaption(text);
    // The link conversion of the new caption happens before the undo step is pushed.
    icls_DragDrop.of_TitleToWebEMailOrOnLineHelp(title);
    m_undo.push(new ChangeLookCommand(*this, title, before, tr("Change Text")));
    markChanged();
    formatText(title);
}

void frm_Page::changePicture() {
    QWidget *control = objectOf(ictl_Current);
    if (!cls_ObjType::IsPicture(kindOf(control))) return;
    stopRunAndSound();
    const ObjectLookState before = ObjectLookState::of(*this, control);
    icls_DragDrop.of_ChangePicture(control);
    // The undo step is pushed only when the object's look actually changed.
    if (before.differs(ObjectLookState::of(*this, control)))
        m_undo.push(new ChangeLookCommand(*this, control, before, tr("Change Picture")));
    formatText(control);
}

void frm_Page::saveAttachmentAs() {
    const QString folder = pathnames::fixPath(of_GetWorkDir());
    const QString application = icls_DragDrop.of_GetApplicationString(objectOf(ictl_Current));
    // The application string must be a bare name that resolves inside the work folder; an empty
    // result saves nothing.
    if (folder.isEmpty() || !WorkFolderName::isBare(application)) return;
    if (const std::optional<QString> file = WorkFolderName::resolve(folder, application))
        icls_DragDrop.of_SaveAttachmentAs(*file);
}

void frm_Page::saveMessageAs() {
    if (auto *frame = qobject_cast<MessageFrame *>(objectOf(ictl_Current)))
        icls_DragDrop.of_SaveMessageAs(frame->text());
}

void frm_Page::saveObjectPictureAs() {
    QWidget *control = objectOf(ictl_Current);
    if (!control) return;
    // The picture file is the File field of the object's "Tag" property.
    savePictureAs(cls_Tag::of_Get(control->property("Tag").toString(), cls_Tag::File()));
}

void frm_Page::savePictureAs(const QString &file) {
    // An empty name (e.g. a page with no background picture) or a cancelled folder choice saves
    // nothing.
    if (file.isEmpty()) return;
    const QString folder = cls_Dir().of_ChooseDir(QString());
    if (folder.isEmpty()) return;
    // The copy keeps the source's file name inside the chosen folder.
    const QString target = pathnames::fixPath(folder) + pathnames::fileName(file);
    // Any answer other than Yes to the overwrite question cancels the save.
    if (QFileInfo::exists(target) &&
        platform::showText(QStringLiteral("File ''") + target +
                               QStringLiteral("'' exists.  Sure to overwrite it?"),
                           MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
        return;
    QString error;
    // The saved message is shown only when the copy succeeds.
    if (filecopy::copy(file, target, error))
        platform::showText(QStringLiteral("The picture has been saved as: ") + target);
}

/*
 * Shows one page of a mail as a top-level window: a tiled background picture, eight selection
 * handles and objects (titles, pictures, messages) made from hidden templates through ControlArray
 * factories. Every object is wired by connectObject to the page's mouse handlers and event filter.
 * ictl_Current holds the selection, with the hidden rtxt_KillExtraKeyStroke standing for "nothing
 * selected", and the selection indicator draws the handles. Loading and saving go through m_io
 * with the work folder from the controller, and the window's normal place is kept in twips in the
 * ii_ fields. Changes are reported to the controller as mail changes, and the controller is asked
 * before the page closes.
 */
#include "page/frm_Page.h"

#include "animation/ExploreRecorder.h"
#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_ObjType.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/BackgroundPictureName.h"
#include "page/ColorNumber.h"
#include "page/ControlProperties.h"
#include "page/EditCommands.h"
#include "page/IndicatorHandle.h"
#include "page/IPageOwner.h"
#include "page/MemoryBag.h"
#include "page/MessageFrame.h"
#include "page/PageObjectAccessible.h"
#include "page/Twips.h"
#include "page/WorkFolderCopy.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/PathNames.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Hundredths of a second since midnight, from 0 to 8,639,999; for example 00:00:01.250 gives 125.
qint32 hundredthsOfDay() {
    return QTime::currentTime().msecsSinceStartOfDay() / 10;
}

} // namespace

// m_loading is set while the constructor runs, so the resize and move events the setup causes do
// not mark the mail changed.
frm_Page::frm_Page(QWidget *parent) : QWidget(parent, Qt::Window), m_menus(this) {
    setObjectName(QStringLiteral("frm_Page"));
    pageaccessible::install();
    // The undo limit is read from settings before any command can be pushed.
    m_undo.setUndoLimit(undoLimitFromSettings());
    m_loading = true;
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    pic_Background = new lmPic(this);
    pic_Background->setObjectName(QStringLiteral("pic_Background"));
    pic_Background->setBackColor(colornumber::toColor(DefaultBackColor));
    pic_Background->setCopyStyle(1); // background pictures are always tiled
    // The background's Tag starts out holding the default colour number as text.
    pic_Background->setProperty("Tag", QString::number(DefaultBackColor));
    pic_Background->installEventFilter(this);
    // Only the button is passed on; the shift state and position of background clicks are not
    // used.
    connect(pic_Background, &lmPic::MouseDown, this,
            [this](int button, int, float, float) { backgroundMouseDown(button); });
    connect(pic_Background, &lmPic::MouseUp, this,
            [this](int button, int, float, float) { backgroundMouseUp(button); });

    // A hidden editor placed at negative coordinates: it takes focus and stray key strokes
    // whenever no object is selected, and ictl_Current points at it to mean "no selection".
    rtxt_KillExtraKeyStroke = new QTextEdit(this);
    rtxt_KillExtraKeyStroke->setObjectName(QStringLiteral("rtxt_KillExtraKeyStroke"));
    rtxt_KillExtraKeyStroke->setGeometry(-200, -100, 100, 50); // out of sight
    rtxt_KillExtraKeyStroke->installEventFilter(this);
    ictl_Current = rtxt_KillExtraKeyStroke;

    tm_Timer = new QTimer(this);
    tm_Timer->setObjectName(QStringLiteral("tm_Timer"));
    connect(tm_Timer, &QTimer::timeout, this, &frm_Page::tm_Timer_Timer);
    m_exploreRecorder = new ExploreRecorder(this);

    // The object templates are created here, before any object can be made from them.
    createTemplates();
    connectMenus();
    setAcceptDrops(true);
    icls_DragDrop.of_Register(this);
    icls_Objects.of_Init(this);
    m_io.of_Register(this);

    // 62 % of the screen, centred; the background covers the screen and 100 twips more.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->geometry();
        // Example: a 1920 by 1080 screen gives a 1190 by 669 window, since the integer division
        // drops the fractions.
        QRect place(0, 0, available.width() * 62 / 100, available.height() * 62 / 100);
        place.moveCenter(available.center());
        setGeometry(place);
        // The background is made larger than the screen by the pixel equivalent of 100 twips.
        const int margin = twips::toPixels(100, this);
        pic_Background->setGeometry(0, 0, available.width() + margin, available.height() + margin);
    }
    // Lowered to the bottom of the stacking order so the objects and handles stay above it.
    pic_Background->lower();
    storeNormalPlace();

    const QString folder = platform::appFolder();
    // A missing cursor file leaves a null pixmap, and connectObject then leaves the objects'
    // pointer alone.
    m_moveCursor = QPixmap(folder + QStringLiteral("cursor_move.ico"));
    m_clickCursor = QPixmap(folder + QStringLiteral("cursor_click.ico"));

    // The handles, 120 twips square, hidden until an object is selected.
    for (std::size_t i = 0; i < pic_Indicator.size(); ++i) {
        auto *handle = new IndicatorHandle(this);
        handle->setObjectName(QStringLiteral("pic_Indicator"));
        // Each handle keeps its array position in an "Index" property; all eight share one object
        // name.
        handle->setProperty("Index", int(i));
        twips::setGeometry(handle, 0, 0, 120, 120);
        handle->hide();
        handle->installEventFilter(this);
        pic_Indicator[i] = handle;
    }
    cls_SelectionIndicator *indicator = icls_Objects.of_GetSelectionIndicator();
    indicator->of_Register(pic_Indicator);
    // The indicator asks the page whether it is running before it shows handles.
    indicator->setRunningQuery([this] { return of_IsRunning(); });

    localization::localeMaster().of_Load(this);
    il_LastActivated = hundredthsOfDay();
    m_loading = false;
}

QString frm_Page::helpTopic() {
    return QStringLiteral("ActionMenu");
}

// The timer is stopped before the helpers are unregistered, so no tick reaches a half-torn-down
// page.
frm_Page::~frm_Page() {
    tm_Timer->stop();
    icls_Objects.of_UnRegister();
    icls_DragDrop.of_UnRegister();
    m_io.of_UnRegister();
    localization::localeMaster().of_unload(this);
}

// ---- Templates and object controls

void frm_Page::createTemplates() {
    // Each template is a hidden model: its look is copied into every new object, and of_Switchfont
    // changes it for objects made later.
    auto *title = new lmLabel(this);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setBackStyle(0);
    title->setForeColor(QColor(0, 0, 160));
    title->setFont3D(2);
    title->setAlignment(2);
    title->setCaption(QStringLiteral("Your Message..."));
    twips::setGeometry(title, 0, 0, 6000, 900);
    // The factory lambda is how the array makes new titles, each a copy of this template.
    m_titles = std::make_unique<ControlArray>(QStringLiteral("lbl_ObjTitle"), title,
                                              [this](QWidget *t) { return makeTitle(t); });

    auto *picture = new lmPic(this);
    picture->setBackStyle(0);
    twips::setGeometry(picture, 0, 0, 1500, 1500);
    m_pictures = std::make_unique<ControlArray>(QStringLiteral("pic_ObjPicture"), picture,
                                                [this](QWidget *t) { return makePicture(t); });

    auto *message = new MessageFrame(this);
    QFont messageFont(QStringLiteral("DejaVu Serif"));
    messageFont.setPointSize(12);
    message->setFont(messageFont);
    twips::setGeometry(message, 0, 0, 5400, 3000);
    m_messages = std::make_unique<ControlArray>(QStringLiteral("pic_ObjMessage"), message,
                                                [this](QWidget *t) { return makeMessage(t); });
}

// The label's properties go across through a MemoryBag; the font and the size are then set from
// the model directly.
QWidget *frm_Page::makeTitle(QWidget *templateControl) {
    auto *model = static_cast<lmLabel *>(templateControl);
    auto *title = new lmLabel(this);
    MemoryBag bag;
    model->WriteProperties(bag);
    title->ReadProperties(bag);
    title->setFont(model->font());
    title->resize(model->size());
    connectObject(title);
    return title;
}

QWidget *frm_Page::makePicture(QWidget *templateControl) {
    auto *model = static_cast<lmPic *>(templateControl);
    auto *picture = new lmPic(this);
    MemoryBag bag;
    model->WriteProperties(bag);
    picture->ReadProperties(bag);
    picture->resize(model->size());
    connectObject(picture);
    return picture;
}

QWidget *frm_Page::makeMessage(QWidget *templateControl) {
    auto *frame = new MessageFrame(this);
    // A message copies the template's look with copyLookFrom rather than through a property bag.
    frame->copyLookFrom(*static_cast<MessageFrame *>(templateControl));
    connectObject(frame);
    return frame;
}

// Gives a new object the move pointer, mouse tracking and the page's mouse handlers. The signals
// are connected per class because lmLabel, lmPic and MessageFrame each declare their own
// MouseDown, MouseMove and MouseUp.
void frm_Page::connectObject(QWidget *control) {
    control->installEventFilter(this);
    if (!m_moveCursor.isNull()) {
        controlprops::set(control, "MouseIcon", m_moveCursor);
        controlprops::set(control, "MousePointer", MovePointer);
    }
    // Moves without a button show the sizing pointers of the edges.
    control->setMouseTracking(true);
    auto down = [this, control](int button, int, float x, float y) {
        objectMouseDown(control, button, x, y);
    };
    auto move = [this, control](int button, int, float x, float y) {
        objectMouseMove(control, button, x, y);
    };
    auto up = [this, control](int button, int, float x, float y) {
        objectMouseUp(control, button, x, y);
    };
    if (auto *title = qobject_cast<lmLabel *>(control)) {
        connect(title, &lmLabel::MouseDown, this, down);
        connect(title, &lmLabel::MouseMove, this, move);
        connect(title, &lmLabel::MouseUp, this, up);
    } else if (auto *picture = qobject_cast<lmPic *>(control)) {
        connect(picture, &lmPic::MouseDown, this, down);
        connect(picture, &lmPic::MouseMove, this, move);
        connect(picture, &lmPic::MouseUp, this, up);
    } else if (auto *frame = qobject_cast<MessageFrame *>(control)) {
        connect(frame, &MessageFrame::MouseDown, this, down);
        connect(frame, &MessageFrame::MouseMove, this, move);
        connect(frame, &MessageFrame::MouseUp, this, up);
        // The message's inner editor is filtered as well, since it, not the frame, receives keys
        // and focus.
        frame->text()->installEventFilter(this);
        // Typing is an edit of the mail like any other: it is saved, and asked about at close.
        connect(frame->text()->document(), &QTextDocument::contentsChanged, this,
                [this] { markChanged(); });
    }
}

// Clears the selection if it is the object or the object's inner editor, removes the inner
// editor's filter, and hands the control to the array that owns it.
void frm_Page::of_UnloadControl(QWidget *control) {
    if (!control) return;
    if (ictl_Current == control || objectOf(ictl_Current) == control)
        ictl_Current = rtxt_KillExtraKeyStroke;
    if (auto *frame = qobject_cast<MessageFrame *>(control)) frame->text()->removeEventFilter(this);
    // The || chain stops at the first array whose unload returns true.
    m_titles->unload(control) || m_pictures->unload(control) || m_messages->unload(control);
}

// Maps a message's inner editor, named rtxt_Message, to its frame; any other control maps to
// itself, and null gives null.
QWidget *frm_Page::objectOf(QWidget *control) const {
    if (!control) return nullptr;
    if (control->objectName() == QLatin1String("rtxt_Message")) return control->parentWidget();
    return control;
}

int frm_Page::kindOf(const QWidget *control) const {
    // The hidden key-stroke editor and null both count as no object, so code comparing kinds
    // leaves them alone.
    if (!control || control == rtxt_KillExtraKeyStroke) return cls_ObjType::NotAnObject;
    return cls_ObjType::of_GetType(control->objectName());
}

// ---- Controller and owner

void frm_Page::of_SetPageHandler(IPageController *controller) {
    m_controller = controller;
    // Play-only is taken from the controller at the time it is set; a null controller means not
    // play-only.
    m_playOnly = controller && controller->of_IsPlayOnly();
}

IPageOwner *frm_Page::owner() const {
    return m_controller ? m_controller->of_GetOwnerForm() : nullptr;
}

QString frm_Page::of_GetWorkDir() const {
    return m_controller ? m_controller->of_GetWorkDir() : QString();
}

void frm_Page::markChanged() {
    if (m_controller) m_controller->markMailChanged();
}

void frm_Page::formatText(QWidget *control) {
    if (m_controller) m_controller->of_FormatText(control);
}

// ---- Loading and saving

int frm_Page::of_Load(const QString &pageFile) {
    // Without a work folder from the controller, the page file's own folder is used.
    QString folder = of_GetWorkDir();
    if (folder.isEmpty()) folder = pathnames::filePath(pageFile);
    const int result = m_io.of_Load(folder, pageFile);
    // The mail's changed flag is cleared only after a load that returns 0.
    if (result == 0 && m_controller) m_controller->clearMailChanged();
    return result;
}

int frm_Page::of_Save(int orderPosition, int lastPageIndex, const QString &pageFile) {
    // A hidden window gets no resize events; its place is taken as it is now.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) storeNormalPlace();
    QString folder = of_GetWorkDir();
    if (folder.isEmpty()) folder = pathnames::filePath(pageFile);
    // The save uses the same folder choice as of_Load.
    return m_io.of_Save(folder, orderPosition, lastPageIndex, pageFile);
}

void frm_Page::of_Delete() {
    // m_deleting makes closeEvent skip asking the controller, so the close that follows cannot be
    // refused.
    m_deleting = true;
    of_Go(0, 0, 0);
    close();
    deleteLater();
}

// ---- Window events

bool frm_Page::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) activated();
    return QWidget::event(event);
}

// Each activation records the time, tells the controller, shows any hidden titles and, on the
// first activation only, clears the selection.
void frm_Page::activated() {
    // While m_loading is set, an activation only clears the flag and does nothing else.
    if (m_loading) {
        m_loading = false;
        return;
    }
    il_LastActivated = hundredthsOfDay();
    if (m_controller) m_controller->of_PageActivate(*this);
    for (QWidget *title : m_titles->elements())
        if (title->isHidden()) title->show();
    if (!m_activatedBefore) {
        m_activatedBefore = true;
        dropSelection();
    }
}

void frm_Page::closeEvent(QCloseEvent *event) {
    // A controller answer of -1 keeps the page open; with no controller, or while deleting, the
    // close goes ahead.
    if (!m_deleting && m_controller && m_controller->of_PageUnload(*this) == -1) {
        event->ignore();
        return;
    }
    event->accept();
}

// The objects are re-laid out on every resize, but minimised and maximised sizes are not stored as
// the normal place. A normal-state size that differs in twips from the stored one marks the mail
// changed, except while loading.
void frm_Page::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    applySpeed();
    icls_Objects.of_Resize(true);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    if (!m_loading &&
        (twips::toTwips(width(), this) != ii_Width || twips::toTwips(height(), this) != ii_Height))
        markChanged();
    storeNormalPlace();
}

void frm_Page::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) storeNormalPlace();
}

// ii_Left to ii_Height hold the window's place from twips::windowGeometry, and ii_ScaleWidth and
// ii_ScaleHeight hold the inner size, all in twips.
void frm_Page::storeNormalPlace() {
    const QRectF place = twips::windowGeometry(this, geometry());
    ii_Left = place.x();
    ii_Top = place.y();
    ii_Width = place.width();
    ii_Height = place.height();
    ii_ScaleWidth = twips::toTwips(width(), this);
    ii_ScaleHeight = twips::toTwips(height(), this);
}

void frm_Page::of_SetNormalPlace(const QRectF &twipsPlace) {
    const QRect pixels = twips::windowPixels(this, twipsPlace);
    // A place that converts to an empty size is not applied, but the current place is still
    // stored.
    if (pixels.width() > 0 && pixels.height() > 0) setGeometry(pixels);
    storeNormalPlace();
}

void frm_Page::of_Print() {
    // A minimised page is restored first; nothing else is done here.
    if (windowState() & Qt::WindowMinimized) showNormal();
}

// ---- Background

QColor frm_Page::of_GetBackColor() const {
    return pic_Background->BackColor();
}

void frm_Page::of_SetBackColor(const QColor &color) {
    pic_Background->setBackColor(color);
    // The window's palette gets the colour too, so any area the background picture does not cover
    // matches it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

bool frm_Page::of_GetTileOption() const {
    return m_menus.action(QStringLiteral("mn_Background_Tile"))->isChecked();
}

void frm_Page::of_SetTileOption(bool tile) {
    m_menus.action(QStringLiteral("mn_Background_Tile"))->setChecked(tile);
}

// Returns 0 on success and -1 when the copy, the renaming or the loading into the picture fails.
// An empty file name clears the picture and also returns 0.
int frm_Page::of_LoadBackgroundPicture(const QString &file) {
    if (file.isEmpty()) {
        pic_Background->setPictureFile(QString());
        m_backgroundPicture.clear();
        return 0;
    }
    // Only a copy made here may be renamed: a file already in the work folder may be another
    // object's (copies are shared by content), and the user's own file is never touched.
    bool madeCopy = false;
    const QString copy = workfoldercopy::bringIn(file, of_GetWorkDir(), &madeCopy);
    if (copy.isEmpty()) return -1;
    const QString renamed =
        madeCopy ? backgroundpicture::rename(copy) : backgroundpicture::copyAs(copy);
    if (renamed.isEmpty()) return -1;
    pic_Background->setPictureFile(renamed);
    // Reading the picture file back checks that the picture took the file; m_backgroundPicture and
    // the changed flag stay untouched if it did not.
    if (pic_Background->PictureFile() != renamed) return -1;
    m_backgroundPicture = renamed;
    markChanged();
    return 0;
}

// ---- Objects

void frm_Page::of_ChangeZOrder(QWidget *object, bool toFront) {
    QWidget *control = objectOf(object);
    // Kinds up to BackgroundPicture, which include "no object", are never reordered.
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
    if (toFront) {
        control->raise();
        // The selection's handles stay above the object they hold.
        icls_Objects.of_GetSelectionIndicator()->of_ToFront();
    } else {
        control->lower();
        // After lowering an object, the background is lowered again so it stays at the bottom.
        pic_Background->lower();
    }
    markChanged();
}

void frm_Page::of_RemoveObject() {
    QWidget *control = objectOf(ictl_Current);
    const int kind = kindOf(control);
    // A running page shows its objects where the run took them: that place is no edit.
    if (kind <= cls_ObjType::BackgroundPicture || of_IsRunning()) return;
    // A picture whose attachment property holds a file name is named as a file attachment in the
    // question.
    const bool attachment =
        cls_ObjType::IsPicture(kind) &&
        !control->property(cls_ObjData::AttachmentProperty).toString().isEmpty();
    const QString what = platform::messageText(attachment ? QStringLiteral("msg_FileAttachment")
                                                          : QStringLiteral("msg_Object"));
    if (platform::showMessage(QStringLiteral("msg_SureToRemove"), {what}, MsgIcon::Question,
                              MsgButtons::YesNo, 2) != platform::MsgYes)
        return;
    // Kept aside, not unloaded, so that undo brings it back with its behaviours.
    m_undo.push(new RemoveObjectCommand(*this, control));
    formatText(m_pictures->templateControl());
    // The selection is dropped after the command is pushed, so no handles stay on the object that
    // was removed.
    dropSelection();
    markChanged();
}

// Resets the selection to the hidden editor, removes the handles and gives that editor focus.
void frm_Page::dropSelection() {
    ictl_Current = rtxt_KillExtraKeyStroke;
    icls_Objects.of_GetSelectionIndicator()->of_Remove();
    rtxt_KillExtraKeyStroke->setFocus();
}

// Drops the selection only if control is the selected object, either directly or through its inner
// editor.
void frm_Page::releaseSelection(QWidget *control) {
    if (control && objectOf(ictl_Current) == control) dropSelection();
}

// Does not move focus and does not check the object's kind; callers pass an object, not an inner
// editor.
void frm_Page::select(QWidget *object) {
    ictl_Current = object;
    icls_Objects.of_GetSelectionIndicator()->of_Set(object, true);
}

bool frm_Page::of_IsUserInput(const QObject *control) const {
    if (!control) return false;
    const QString name = control->objectName().toLower();
    // Only titles and message editors take the user's text; the name comparison ignores letter
    // case.
    return name == QLatin1String("lbl_objtitle") || name == QLatin1String("rtxt_message");
}

void frm_Page::of_Switchfont(int language, const QString &foreignFont) {
    // Language 1 takes the foreign font's family, and any other value takes the page's own font
    // family. Only the title and message templates change, so existing objects keep their fonts.
    const QString family = language == 1 ? foreignFont : font().family();
    for (QWidget *model : {m_titles->templateControl(), m_messages->templateControl()}) {
        if (!model) continue;
        QFont templateFont = model->font();
        templateFont.setFamily(family);
        model->setFont(templateFont);
    }
}

#include "page/frm_Page.h"

#include "animation/ExploreRecorder.h"
#include "animation/frm_ExploreParm.h"
#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_ObjType.h"
#include "document/WorkFolderName.h"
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
#include "page/MousePointer.h"
#include "page/Twips.h"
#include "page/WorkFolderCopy.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "sound/IPageMusic.h"
#include "util/cls_CommonDlg.h"
#include "util/cls_Dir.h"
#include "util/cls_Tag.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <cmath>
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextEdit>
#include <QTime>
#include <QTimer>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

const QString HelpTopic = QStringLiteral("ActionMenu");
constexpr int MovePointer = 99;

bool japaneseInterface() {
    return localization::localeMaster().LocaleIndex() == 1;
}

qint32 hundredthsOfDay() {
    return QTime::currentTime().msecsSinceStartOfDay() / 10;
}

} // namespace

frm_Page::frm_Page(QWidget *parent) : QWidget(parent, Qt::Window), m_menus(this) {
    setObjectName(QStringLiteral("frm_Page"));
    m_loading = true;
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    pic_Background = new lmPic(this);
    pic_Background->setObjectName(QStringLiteral("pic_Background"));
    pic_Background->setBackColor(colornumber::toColor(DefaultBackColor));
    pic_Background->setCopyStyle(1); // background pictures are always tiled
    pic_Background->setProperty("Tag", QString::number(DefaultBackColor));
    pic_Background->installEventFilter(this);
    connect(pic_Background, &lmPic::MouseDown, this,
            [this](int button, int, float, float) { backgroundMouseDown(button); });
    connect(pic_Background, &lmPic::MouseUp, this,
            [this](int button, int, float, float) { backgroundMouseUp(button); });

    rtxt_KillExtraKeyStroke = new QTextEdit(this);
    rtxt_KillExtraKeyStroke->setObjectName(QStringLiteral("rtxt_KillExtraKeyStroke"));
    rtxt_KillExtraKeyStroke->setGeometry(-200, -100, 100, 50); // out of sight
    rtxt_KillExtraKeyStroke->installEventFilter(this);
    ictl_Current = rtxt_KillExtraKeyStroke;

    tm_Timer = new QTimer(this);
    tm_Timer->setObjectName(QStringLiteral("tm_Timer"));
    connect(tm_Timer, &QTimer::timeout, this, &frm_Page::tm_Timer_Timer);
    m_exploreRecorder = new ExploreRecorder(this);

    createTemplates();
    connectMenus();
    setAcceptDrops(true);
    icls_DragDrop.of_Register(this);
    icls_Objects.of_Init(this);
    m_io.of_Register(this);

    // 62 % of the screen, centred; the background covers the screen and 100 twips more.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->geometry();
        QRect place(0, 0, available.width() * 62 / 100, available.height() * 62 / 100);
        place.moveCenter(available.center());
        setGeometry(place);
        const int margin = twips::toPixels(100, this);
        pic_Background->setGeometry(0, 0, available.width() + margin, available.height() + margin);
    }
    pic_Background->lower();
    storeNormalPlace();

    const QString folder = platform::appFolder();
    m_moveCursor = QPixmap(folder + QStringLiteral("cursor_move.ico"));
    m_clickCursor = QPixmap(folder + QStringLiteral("cursor_click.ico"));

    // The handles, 120 twips square, hidden until an object is selected.
    for (std::size_t i = 0; i < pic_Indicator.size(); ++i) {
        auto *handle = new IndicatorHandle(this);
        handle->setObjectName(QStringLiteral("pic_Indicator"));
        handle->setProperty("Index", int(i));
        twips::setGeometry(handle, 0, 0, 120, 120);
        handle->hide();
        handle->installEventFilter(this);
        pic_Indicator[i] = handle;
    }
    cls_SelectionIndicator *indicator = icls_Objects.of_GetSelectionIndicator();
    indicator->of_Register(pic_Indicator);
    indicator->setRunningQuery([this] { return of_IsRunning(); });

    localization::localeMaster().of_Load(this);
    il_LastActivated = hundredthsOfDay();
    m_loading = false;
}

frm_Page::~frm_Page() {
    tm_Timer->stop();
    icls_Objects.of_UnRegister();
    icls_DragDrop.of_UnRegister();
    m_io.of_UnRegister();
    localization::localeMaster().of_unload(this);
}

// ---- Templates and object controls

void frm_Page::createTemplates() {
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
    frame->copyLookFrom(*static_cast<MessageFrame *>(templateControl));
    connectObject(frame);
    return frame;
}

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
        frame->text()->installEventFilter(this);
    }
}

void frm_Page::of_UnloadControl(QWidget *control) {
    if (!control) return;
    if (ictl_Current == control || objectOf(ictl_Current) == control)
        ictl_Current = rtxt_KillExtraKeyStroke;
    if (auto *frame = qobject_cast<MessageFrame *>(control)) frame->text()->removeEventFilter(this);
    m_titles->unload(control) || m_pictures->unload(control) || m_messages->unload(control);
}

QWidget *frm_Page::objectOf(QWidget *control) const {
    if (!control) return nullptr;
    if (control->objectName() == QLatin1String("rtxt_Message")) return control->parentWidget();
    return control;
}

int frm_Page::kindOf(const QWidget *control) const {
    if (!control || control == rtxt_KillExtraKeyStroke) return cls_ObjType::NotAnObject;
    return cls_ObjType::of_GetType(control->objectName());
}

// ---- Controller and owner

void frm_Page::of_SetPageHandler(IPageController *controller) {
    m_controller = controller;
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
    QString folder = of_GetWorkDir();
    if (folder.isEmpty()) folder = pathnames::filePath(pageFile);
    const int result = m_io.of_Load(folder, pageFile);
    if (result == 0 && m_controller) m_controller->clearMailChanged();
    return result;
}

int frm_Page::of_Save(int orderPosition, int lastPageIndex, const QString &pageFile) {
    // A hidden window gets no resize events; its place is taken as it is now.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) storeNormalPlace();
    QString folder = of_GetWorkDir();
    if (folder.isEmpty()) folder = pathnames::filePath(pageFile);
    return m_io.of_Save(folder, orderPosition, lastPageIndex, pageFile);
}

void frm_Page::of_Delete() {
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

void frm_Page::activated() {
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
    if (!m_deleting && m_controller && m_controller->of_PageUnload(*this) == -1) {
        event->ignore();
        return;
    }
    event->accept();
}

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
    if (pixels.width() > 0 && pixels.height() > 0) setGeometry(pixels);
    storeNormalPlace();
}

void frm_Page::of_Print() {
    if (windowState() & Qt::WindowMinimized) showNormal();
}

// ---- Background

QColor frm_Page::of_GetBackColor() const {
    return pic_Background->BackColor();
}

void frm_Page::of_SetBackColor(const QColor &color) {
    pic_Background->setBackColor(color);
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

int frm_Page::of_LoadBackgroundPicture(const QString &file) {
    if (file.isEmpty()) {
        pic_Background->setPictureFile(QString());
        m_backgroundPicture.clear();
        return 0;
    }
    // The renaming below works on the work folder's own copy, never on the user's file.
    const QString copy = workfoldercopy::bringIn(file, of_GetWorkDir());
    if (copy.isEmpty()) return -1;
    const QString renamed = backgroundpicture::rename(copy);
    if (renamed.isEmpty()) return -1;
    pic_Background->setPictureFile(renamed);
    if (pic_Background->PictureFile() != renamed) return -1;
    m_backgroundPicture = renamed;
    markChanged();
    return 0;
}

void frm_Page::removeBackground() {
    const quint32 defaultColor = pic_Background->property("Tag").toUInt();
    of_SetBackColor(colornumber::toColor(defaultColor));
    of_LoadBackgroundPicture(QString());
    markChanged();
}

void frm_Page::changeBackgroundPicture() {
    IPageOwner *pageOwner = owner();
    if (!pageOwner) return;
    const QString chosen =
        pageOwner->chooseMedia(QStringLiteral("BackgroundPicture"), of_GetWorkDir());
    if (!chosen.isEmpty()) of_LoadBackgroundPicture(chosen);
}

void frm_Page::changeBackgroundColor() {
    const QColor chosen = cls_CommonDlg().of_Color(
        platform::messageText(QStringLiteral("msg_ChooseBackgroundColor")), of_GetBackColor());
    if (!chosen.isValid() || chosen.rgb() == of_GetBackColor().rgb()) return;
    of_SetBackColor(chosen);
    markChanged();
}

// ---- Running

int frm_Page::of_GetSpeed(int percent) {
    const int speed = qBound(5, percent, 100);
    return int(std::lround(100 + 1000.0 / speed));
}

void frm_Page::of_SetSpeed(int relativeSpeed) {
    m_speed = qBound(5, relativeSpeed, 100);
    applySpeed();
}

void frm_Page::applySpeed() {
    if (m_running) tm_Timer->start(of_GetSpeed(m_speed));
    icls_Objects.applyTickInterval(of_GetSpeed(m_speed));
    icls_Objects.applySpeed(of_GetCurrentSpeed());
    controlprops::set(pic_Background, "Speed", of_GetCurrentSpeed());
}

void frm_Page::of_Go(int run, int xOffset, int yOffset) {
    const bool start = run != 0;
    if (start == m_running) return;
    // Guarded: a reset lets window events run, which may remove objects or the page itself.
    QList<QPointer<QWidget>> objects;
    for (ControlArray *array : {m_titles.get(), m_pictures.get(), m_messages.get()})
        for (QWidget *object : array->elements())
            objects.append(object);
    if (start) {
        m_running = true;
        applySpeed();
        m_runStyle.of_Register(this, m_controller && m_controller->runMaximized(), m_playOnly);
        m_runStyle.of_Set(m_playOnly, twips::toPixels(xOffset, this),
                          twips::toPixels(yOffset, this));
        for (QWidget *object : objects) {
            if (!object) continue;
            const bool clickable = icls_Objects.of_ClickActionCanClick(object);
            controlprops::set(object, "MouseIcon", m_clickCursor);
            controlprops::set(object, "MousePointer",
                              clickable && !m_clickCursor.isNull() ? MovePointer : 0);
        }
        icls_Objects.of_GetSelectionIndicator()->of_Hide();
        return;
    }
    m_running = false;
    tm_Timer->stop();
    // A click sound still repeating ends with the run.
    icls_Objects.of_StopClickSounds();
    if (!m_inTick) {
        const QPointer<frm_Page> alive(this);
        icls_Objects.of_Reset();
        if (!alive) return;
        for (QWidget *object : objects) {
            if (!object) continue;
            controlprops::set(object, "MouseIcon", m_moveCursor);
            controlprops::set(object, "MousePointer", m_moveCursor.isNull() ? 0 : MovePointer);
        }
    }
    if (m_controller) m_controller->of_SoundStop();
    m_runStyle.of_Restore();
    if (m_playOnly) hide();
    icls_Objects.of_GetSelectionIndicator()->of_Show();
}

void frm_Page::tm_Timer_Timer() {
    if (!m_running || m_inTick) return;
    // The objects' steps let window events run, which may delete this page.
    const QPointer<frm_Page> alive(this);
    m_inTick = true;
    if (!m_paused) icls_Objects.of_Timer();
    if (!alive) return;
    if (!m_running) icls_Objects.of_Reset(); // stopped while the tick ran
    if (!alive) return;
    m_inTick = false;
}

void frm_Page::of_StopPageRun() {
    of_Go(0, 0, 0);
    if (m_controller) m_controller->of_SoundStop();
}

void frm_Page::stopRunAndSound() {
    if (m_playOnly) {
        if (windowState() & Qt::WindowMaximized) showNormal();
        return;
    }
    if (IPageOwner *pageOwner = owner())
        pageOwner->of_Stop();
    else
        of_Go(0, 0, 0);
    if (m_controller) m_controller->of_SoundStop();
}

// ---- Objects

QWidget *frm_Page::of_ProcessDragDrop(QWidget *source, int x, int y) {
    return source ? addObject(source->objectName(), x, y) : nullptr;
}

QWidget *frm_Page::addObject(const QString &source, int x, int y) {
    stopRunAndSound();
    if (windowState() & Qt::WindowMinimized) showNormal();
    double atX = x;
    double atY = y;
    if (x == 0 && y == 0) {
        // A click instead of a drop: somewhere in the middle fifth of the page.
        QRandomGenerator *random = QRandomGenerator::global();
        atX = ii_ScaleWidth * (0.4 + 0.2 * random->generateDouble());
        atY = ii_ScaleHeight * (0.4 + 0.2 * random->generateDouble());
    }
    QWidget *control = icls_DragDrop.of_ProcessDragDrop(source, atX, atY);
    if (!control) return nullptr;
    m_undo.push(new AddObjectCommand(*this, objectOf(control)));
    if (IPageOwner *pageOwner = owner())
        if (!pageOwner->toggleValue(IPageOwner::Toggle::FormatPad))
            pageOwner->flipToggle(IPageOwner::Toggle::FormatPad);
    select(objectOf(control));
    formatText(ictl_Current);
    control->setFocus();
    markChanged();
    return control;
}

void frm_Page::of_ChangeZOrder(QWidget *object, bool toFront) {
    QWidget *control = objectOf(object);
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
    if (toFront) {
        control->raise();
    } else {
        control->lower();
        pic_Background->lower();
    }
    markChanged();
}

void frm_Page::of_RemoveObject() {
    QWidget *control = objectOf(ictl_Current);
    const int kind = kindOf(control);
    if (kind <= cls_ObjType::BackgroundPicture) return;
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
    dropSelection();
    markChanged();
}

void frm_Page::dropSelection() {
    ictl_Current = rtxt_KillExtraKeyStroke;
    icls_Objects.of_GetSelectionIndicator()->of_Remove();
    rtxt_KillExtraKeyStroke->setFocus();
}

void frm_Page::releaseSelection(QWidget *control) {
    if (control && objectOf(ictl_Current) == control) dropSelection();
}

void frm_Page::pressed(QWidget *object) {
    m_pressed = object;
    m_pressedPlace = object ? object->geometry() : QRect();
}

void frm_Page::released() {
    const QPointer<QWidget> object = std::exchange(m_pressed, nullptr);
    if (object && object->geometry() != m_pressedPlace)
        m_undo.push(new MoveResizeCommand(*this, object, m_pressedPlace));
}

void frm_Page::nudge(int dx, int dy) {
    QWidget *object = objectOf(ictl_Current);
    if (kindOf(object) <= cls_ObjType::BackgroundPicture) return;
    const QRect before = object->geometry();
    object->move(object->pos() + QPoint(dx, dy));
    m_undo.push(new MoveResizeCommand(*this, object, before));
    // The first redo does nothing: the place before a run and the handles follow here.
    icls_Objects.of_MouseUp(object);
    icls_Objects.of_GetSelectionIndicator()->of_Move();
    markChanged();
}

void frm_Page::select(QWidget *object) {
    ictl_Current = object;
    icls_Objects.of_GetSelectionIndicator()->of_Set(object, true);
}

bool frm_Page::of_IsUserInput(const QObject *control) const {
    if (!control) return false;
    const QString name = control->objectName().toLower();
    return name == QLatin1String("lbl_objtitle") || name == QLatin1String("rtxt_message");
}

void frm_Page::of_Switchfont(int language, const QString &foreignFont) {
    const QString family = language == 1 ? foreignFont : font().family();
    for (QWidget *model : {m_titles->templateControl(), m_messages->templateControl()}) {
        if (!model) continue;
        QFont templateFont = model->font();
        templateFont.setFamily(family);
        model->setFont(templateFont);
    }
}

// ---- Mouse

void frm_Page::backgroundMouseDown(int button) {
    dropSelection();
    if (m_playOnly) return;
    if (button == 1) formatText(ictl_Current);
    if (button == 2) popMenu(PageMenus::Kind::Background);
}

void frm_Page::backgroundMouseUp(int button) {
    // A drag that began on an object and left it ends here.
    if (m_playOnly || button != 1) return;
    if (QWidget *current = objectOf(ictl_Current)) icls_Objects.of_MouseUp(current, button);
    released();
}

void frm_Page::objectMouseDown(QWidget *control, int button, double x, double y) {
    ictl_Current = control;
    if (m_playOnly && button != 1) return;
    // The click action lets window events run, which may take the object away.
    const QPointer<QWidget> alive = control;
    if (button == 1 && !of_IsRunning()) pressed(control);
    icls_Objects.of_MouseDown(control, button, x, y);
    if (!alive) return;
    formatText(control);
    if (button != 2) return;
    stopRunAndSound();
    const int kind = kindOf(control);
    popMenu(cls_ObjType::IsPicture(kind) ? PageMenus::Kind::Picture
            : cls_ObjType::IsTitle(kind) ? PageMenus::Kind::Title
                                         : PageMenus::Kind::Message);
}

void frm_Page::objectMouseMove(QWidget *control, int button, double x, double y) {
    if (!of_IsRunning()) icls_Objects.of_MouseMove(control, button, x, y);
}

void frm_Page::objectMouseUp(QWidget *control, int button, double x, double y) {
    if (of_IsRunning()) return;
    icls_Objects.of_MouseUp(control, button, x, y);
    released();
}

bool frm_Page::handleMouse(QWidget *handle, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    cls_SelectionIndicator *indicator = icls_Objects.of_GetSelectionIndicator();
    QWidget *object = indicator->selected();
    if (!object || of_IsRunning()) return true;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const int button = mousepointer::buttonCode(mouse);
    const double perPixel = twips::perPixel(handle);
    const QPointF at = cls_SelectionIndicator::objectPoint(handle, mouse->position().x() * perPixel,
                                                           mouse->position().y() * perPixel);
    if (type == QEvent::MouseButtonPress) {
        ictl_Current = object;
        if (button == 1) pressed(object);
        icls_Objects.of_MouseDown(object, button, at.x(), at.y());
        formatText(object);
    } else if (type == QEvent::MouseMove) {
        if (button != 0) icls_Objects.of_MouseMove(object, button, at.x(), at.y());
    } else {
        icls_Objects.of_MouseUp(object, button, at.x(), at.y());
        released();
    }
    return true;
}

namespace {

bool isObjectButtonDrop(const QDropEvent *event) {
    return event->mimeData()->hasFormat(QLatin1String(IPageOwner::ObjectButtonFormat));
}

} // namespace

void frm_Page::dragEnterEvent(QDragEnterEvent *event) {
    if (!m_playOnly && isObjectButtonDrop(event)) event->acceptProposedAction();
}

void frm_Page::dragMoveEvent(QDragMoveEvent *event) {
    if (!m_playOnly && isObjectButtonDrop(event)) event->acceptProposedAction();
}

void frm_Page::dropEvent(QDropEvent *event) {
    if (m_playOnly || !isObjectButtonDrop(event)) return;
    event->acceptProposedAction();
    const QString source =
        QString::fromUtf8(event->mimeData()->data(QLatin1String(IPageOwner::ObjectButtonFormat)));
    // Over an object the drop lands on the page where the object lies under it.
    const QPoint at = event->position().toPoint();
    const int x = std::max(1, twips::toTwips(at.x(), this));
    const int y = std::max(1, twips::toTwips(at.y(), this));
    // The chooser or text input the drop opens is modal: the drag ends first.
    QTimer::singleShot(0, this, [this, source, x, y] { addObject(source, x, y); });
}

void frm_Page::popMenu(PageMenus::Kind kind) {
    updateMenu(kind);
    m_menus.menu(kind)->popup(QCursor::pos());
}

// ---- Keyboard

void frm_Page::keyPressEvent(QKeyEvent *event) {
    // A key an object ignored comes up to the window after the preview has seen it.
    const bool previewed = m_previewedKey.event == event &&
                           m_previewedKey.timestamp == event->timestamp() &&
                           m_previewedKey.key == event->key();
    m_previewedKey = {};
    if (previewed || !handleKey(event, this)) QWidget::keyPressEvent(event);
}

bool frm_Page::eventFilter(QObject *watched, QEvent *event) {
    if (icls_Objects.of_GetSelectionIndicator()->isHandle(watched))
        return handleMouse(static_cast<QWidget *>(watched), event);
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (handleKey(key, qobject_cast<QWidget *>(watched))) return true;
    m_previewedKey = {key, key->timestamp(), key->key()};
    return false;
}

bool frm_Page::handleKey(QKeyEvent *event, QWidget *source) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int kind = kindOf(objectOf(ictl_Current));
    const bool inMessage = cls_ObjType::IsMessage(kind);
    IPageOwner *pageOwner = owner();

    // Undo and redo of the page's edits; a message text keeps its own.
    if (!inMessage && !of_IsRunning()) {
        if (event->matches(QKeySequence::Undo)) {
            m_undo.undo();
            return true;
        }
        if (event->matches(QKeySequence::Redo) ||
            ((modifiers & Qt::ControlModifier) && key == Qt::Key_Y)) {
            m_undo.redo();
            return true;
        }
        const int step = (modifiers & Qt::ShiftModifier) ? 10 : 1;
        const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
        if (plain &&
            (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
             key == Qt::Key_Down) &&
            kind > cls_ObjType::BackgroundPicture) {
            nudge(key == Qt::Key_Left    ? -step
                  : key == Qt::Key_Right ? step
                                         : 0,
                  key == Qt::Key_Up     ? -step
                  : key == Qt::Key_Down ? step
                                        : 0);
            return true;
        }
    }
    // Pressing Ctrl or Alt itself counts as holding it.
    const bool alt = (modifiers & Qt::AltModifier) || key == Qt::Key_Alt;
    const bool ctrl = (modifiers & Qt::ControlModifier) || key == Qt::Key_Control;
    if (ctrl || alt) {
        // The next key belongs to the main window's shortcuts; in a message text only Alt
        // leaves, so that the text keeps its own Ctrl keys.
        const bool leave =
            !inMessage ||
            (alt && !(japaneseInterface() && (key == Qt::Key_Alt || key == Qt::Key_Kanji)));
        if (leave) {
            if (QWidget *window = pageOwner ? pageOwner->ownerWindow() : nullptr) {
                window->activateWindow();
                window->setFocus();
            }
            return true;
        }
    }
    if (key == Qt::Key_F1 && pageOwner) pageOwner->showHelp(HelpTopic);
    if (key == Qt::Key_Escape && of_IsRunning()) stopRunAndSound();
    if (pageOwner) pageOwner->of_KeyDown(key, modifiers, false);

    if (inMessage && source && source->objectName() == QLatin1String("rtxt_Message") &&
        (modifiers & Qt::ControlModifier) && key == Qt::Key_S) {
        if (pageOwner) pageOwner->of_Save();
        return true;
    }
    if ((cls_ObjType::IsTitle(kind) || cls_ObjType::IsPicture(kind)) && key == Qt::Key_Delete) {
        of_RemoveObject();
        return true;
    }
    return false;
}

// ---- Menus

void frm_Page::connectMenus() {
    auto on = [this](const char *name, auto handler) {
        connect(m_menus.action(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    auto flip = [this](IPageOwner::Toggle toggle) {
        if (IPageOwner *pageOwner = owner()) pageOwner->flipToggle(toggle);
    };
    auto add = [this](IPageOwner::AddObject kind) {
        if (IPageOwner *pageOwner = owner()) pageOwner->addObject(kind);
    };
    auto help = [this] {
        if (IPageOwner *pageOwner = owner()) pageOwner->showHelp(HelpTopic);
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

    for (const char *menu : {"mn_Picture", "mn_Title", "mn_Message"}) {
        const QString prefix = QLatin1String(menu) + QLatin1Char('_');
        auto item = [this, prefix](const char *name) {
            return m_menus.action(prefix + QLatin1String(name));
        };
        connect(item("FormatPad"), &QAction::triggered, this,
                [flip] { flip(IPageOwner::Toggle::FormatPad); });
        connect(item("RunPage"), &QAction::triggered, this,
                [flip] { flip(IPageOwner::Toggle::RunPage); });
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
    QAction *undo = m_undo.createUndoAction(this, tr("&Undo"));
    QAction *redo = m_undo.createRedoAction(this, tr("&Redo"));
    undo->setObjectName(QStringLiteral("mn_Edit_Undo"));
    redo->setObjectName(QStringLiteral("mn_Edit_Redo"));
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcut(QKeySequence::Redo);
    for (PageMenus::Kind kind : {PageMenus::Kind::Background, PageMenus::Kind::Picture,
                                 PageMenus::Kind::Title, PageMenus::Kind::Message}) {
        QMenu *menu = m_menus.menu(kind);
        QAction *first = menu->actions().value(0);
        menu->insertActions(first, {undo, redo});
        menu->insertSeparator(first);
    }
}

void frm_Page::updateMenu(PageMenus::Kind kind) {
    IPageOwner *pageOwner = owner();
    auto toggle = [pageOwner](IPageOwner::Toggle which) {
        return pageOwner && pageOwner->toggleValue(which);
    };
    auto action = [this](const QString &name) { return m_menus.action(name); };
    const bool hasAudio = m_voice.hasVoice() || (icls_Music && icls_Music->MusicCount() > 0);

    if (kind == PageMenus::Kind::Background) {
        action(QStringLiteral("mn_Background_FormatPad"))
            ->setChecked(toggle(IPageOwner::Toggle::FormatPad));
        action(QStringLiteral("mn_Background_AudioPad"))
            ->setChecked(toggle(IPageOwner::Toggle::AudioPad));
        action(QStringLiteral("mn_Background_AudioPad"))
            ->setEnabled(m_controller && m_controller->of_HasSoundCard());
        action(QStringLiteral("mn_Background_RunPage"))
            ->setChecked(toggle(IPageOwner::Toggle::RunPage));
        const bool hasPicture = !m_backgroundPicture.isEmpty();
        action(QStringLiteral("mn_Background_SavePicture"))->setEnabled(hasPicture);
        action(QStringLiteral("mn_Background_SaveAudio"))->setEnabled(hasAudio);
        action(QStringLiteral("mn_Background_RemoveAudio"))->setEnabled(hasAudio);
        action(QStringLiteral("mn_Background_Remove"))
            ->setEnabled(hasPicture ||
                         colornumber::fromColor(of_GetBackColor()) != DefaultBackColor);
        action(QStringLiteral("mn_Background_Tile"))->setEnabled(hasPicture);
        return;
    }
    const QString prefix = kind == PageMenus::Kind::Picture ? QStringLiteral("mn_Picture_")
                           : kind == PageMenus::Kind::Title ? QStringLiteral("mn_Title_")
                                                            : QStringLiteral("mn_Message_");
    const cls_ObjData *data = icls_Objects.find(objectOf(ictl_Current));
    const cls_ObjData::Behaviours behaviours =
        data ? data->behaviours() : cls_ObjData::Behaviours();
    action(prefix + QStringLiteral("FormatPad"))->setChecked(toggle(IPageOwner::Toggle::FormatPad));
    action(prefix + QStringLiteral("RunPage"))->setChecked(toggle(IPageOwner::Toggle::RunPage));
    action(prefix + QStringLiteral("Explore"))->setChecked(behaviours.explore);
    action(prefix + QStringLiteral("Roam"))->setChecked(behaviours.roam);
    action(prefix + QStringLiteral("ClickAction"))->setChecked(behaviours.clickAction);
    if (kind == PageMenus::Kind::Picture) {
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
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
    stopRunAndSound();
    icls_Objects.of_ClickActionRegister(control);
}

void frm_Page::flipRoam() {
    QWidget *control = objectOf(ictl_Current);
    if (kindOf(control) <= cls_ObjType::BackgroundPicture) return;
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
    const QString text = icls_DragDrop.of_InputTitle(title->Caption(), false);
    if (text == title->Caption()) return;
    const ObjectLookState before = ObjectLookState::of(*this, title);
    title->setCaption(text);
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
    if (before.differs(ObjectLookState::of(*this, control)))
        m_undo.push(new ChangeLookCommand(*this, control, before, tr("Change Picture")));
    formatText(control);
}

void frm_Page::saveAttachmentAs() {
    const QString folder = pathnames::fixPath(of_GetWorkDir());
    const QString application = icls_DragDrop.of_GetApplicationString(objectOf(ictl_Current));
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
    savePictureAs(cls_Tag::of_Get(control->property("Tag").toString(), cls_Tag::File()));
}

void frm_Page::savePictureAs(const QString &file) {
    if (file.isEmpty()) return;
    const QString folder = cls_Dir().of_ChooseDir(QString());
    if (folder.isEmpty()) return;
    const QString target = pathnames::fixPath(folder) + pathnames::fileName(file);
    if (QFileInfo::exists(target) &&
        platform::showText(QStringLiteral("File ''") + target +
                               QStringLiteral("'' exists.  Sure to overwrite it?"),
                           MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
        return;
    QString error;
    if (filecopy::copy(file, target, error))
        platform::showText(QStringLiteral("The picture has been saved as: ") + target);
}

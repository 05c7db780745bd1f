/*
 * Ties one page control to its remembered place, its mover and the optional fly, roam, explore and
 * click-action parts. Presses go either to the click action or to the mover; of_Timer drives a
 * run, remembering the place and starting on the first tick, then moving and animating on every
 * tick until of_Reset puts the object back. Steps that let window events run check a shared alive
 * flag, because those events may destroy the object. of_Save and of_Load keep a four-flag Action
 * item plus each part's items, and carry the rest of the object's sections.
 */
#include "page/cls_ObjData.h"

#include "animation/frm_ExploreParm.h"
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_ObjType.h"
#include "document/cls_Profile.h"
#include "document/WorkFolderName.h"
#include "page/ControlProperties.h"
#include "page/IPageController.h"
#include "page/IPageOwner.h"
#include "page/ObjectLook.h"
#include "util/PathNames.h"

#include <QCoreApplication>
#include <QMetaObject>

cls_ObjData::cls_ObjData(QWidget *control, IPageController *controller)
    : m_control(control), m_controller(controller) {
    m_reset.of_Register(control);
    m_target.rebind(control);
    m_mover.of_Register(control);
    // Every move or resize step the mover accepts marks the open mail changed.
    if (controller) m_mover.setChangedHandler([controller] { controller->markMailChanged(); });
}

cls_ObjData::~cls_ObjData() {
    *m_alive = false;
}

// The shared flag is copied first so that it outlives this object: when an event destroys it, the
// destructor clears the copy and callers get false, after which they must touch no member.
bool cls_ObjData::letEventsRun() const {
    const std::shared_ptr<bool> alive = m_alive;
    QCoreApplication::processEvents();
    return *alive;
}

cls_ObjData::Behaviours cls_ObjData::behaviours() const {
    return {m_fly != nullptr, m_roam != nullptr, m_explore != nullptr, m_clickAction};
}

// Before a run starts, every press goes to the mover, so an object can be placed even when it has
// an action; the mover ignores buttons other than the left.
void cls_ObjData::of_MouseDown(int button, double x, double y) {
    // The action may let window events run that remove this object: it is the last step.
    if (button == 1 && m_started && of_ClickActionCanClick())
        m_action->of_Run();
    else
        m_mover.of_MouseDown(button, x, y);
}

bool cls_ObjData::of_MouseMove(int button, double x, double y) {
    return m_mover.of_MouseMove(button, x, y);
}

// Re-registering the mover makes it movable and resizable again and restores the default move
// pointer.
void cls_ObjData::rebind(QWidget *control) {
    m_control = control;
    m_reset.of_Register(control);
    m_target.rebind(control);
    m_mover.of_Register(control);
    if (m_action) m_action->of_Register(control);
}

QString cls_ObjData::of_GetApplicationString() const {
    return m_action ? m_action->Application() : QString();
}

// An existing action without parameters is replaced by a fresh one rather than reused, unlike
// of_ClickActionRegister, which keeps whatever action there is.
void cls_ObjData::of_SetApplicationString(const QString &text) {
    if (!of_ClickActionCanClick()) {
        m_action = std::make_unique<cls_Action>(m_controller);
        m_action->of_Register(m_control);
    }
    m_action->setApplication(text);
    keepActionWithParameters();
}

void cls_ObjData::of_ClickActionRegister(const QString &workFolder) {
    if (!m_action) {
        m_action = std::make_unique<cls_Action>(m_controller);
        m_action->of_Register(m_control);
    }
    m_action->of_SetParm(workFolder);
    keepActionWithParameters();
}

void cls_ObjData::of_ClickActionUnRegister() {
    m_action.reset();
    m_clickAction = false;
}

// Afterwards m_clickAction is true exactly when an action is held.
void cls_ObjData::keepActionWithParameters() {
    if (m_action && !m_action->of_HasParm()) m_action.reset();
    m_clickAction = m_action != nullptr;
}

void cls_ObjData::of_RandomMoveRegister(double speed, double x, double y, double width,
                                        double height) {
    if (!m_roam) m_roam = std::make_unique<cls_RandomMove>();
    m_roam->of_Register(&m_target, speed, x, y, width, height, m_target.outerSize());
}

// The explore part is dropped after the dialog whenever it has no parameters, even if it existed
// before; the help callback reaches the owner form through the controller and shows nothing when
// either is null.
int cls_ObjData::of_ExploreRegister(QWidget *parent) {
    if (!m_explore) {
        m_explore = std::make_unique<cls_Explore>();
        m_explore->of_Register(&m_target);
    }
    IPageController *controller = m_controller;
    const int result = frm_ExploreParm::of_SetParm(*m_explore, parent, [controller] {
        if (IPageOwner *owner = controller ? controller->of_GetOwnerForm() : nullptr)
            owner->showHelp(frm_ExploreParm::HelpTopic);
    });
    if (!m_explore->of_HasParm()) m_explore.reset();
    return result;
}

int cls_ObjData::of_ExploreRecord() {
    return m_explore ? m_explore->of_Record() : 0;
}

// Kept so that a flight created later by of_Load gets the same interval.
void cls_ObjData::setTickInterval(int milliseconds) {
    m_tickInterval = milliseconds;
    if (m_fly) m_fly->setTickInterval(milliseconds);
}

void cls_ObjData::of_MouseUp(int button, double x, double y) {
    // An object the user moved starts its next run from its new place.
    if (!m_started && m_reset.hasMoved()) {
        m_reset.of_Remember();
        if (m_fly) m_fly->of_Resize();
    }
    m_mover.of_MouseUp(button, x, y);
}

// The first tick remembers the place and rewinds the frame, then lets events run and stops if the
// object died meanwhile. m_control is checked again between the later steps because the control
// itself may go away while they run.
void cls_ObjData::of_Timer() {
    if (!m_control) return;
    if (!m_started) {
        m_reset.of_Remember();
        controlprops::set(m_control, "Frame", 0);
        m_frameCounter = 0;
        if (!letEventsRun()) return;
        m_started = true;
        if (m_explore) m_explore->of_StartRun();
    }
    if (m_roam) m_roam->of_Move();
    if (m_fly) m_fly->of_Fly();
    if (m_explore && m_control) m_explore->of_Play();
    if (m_control) advanceFrames();
}

void cls_ObjData::advanceFrames() {
    const int frames = controlprops::intValue(m_control, "Frames");
    if (frames <= 0) return;
    // With 3 frames, the counter reaches 9 on every tenth tick; frame 2 then becomes 3, which
    // wraps to 0. Other controls are asked to run their own Play slot by name.
    if (m_control->objectName().contains(QLatin1String("lbl_objTitle"), Qt::CaseInsensitive)) {
        // A title shows each of its frames for ten ticks.
        if (m_frameCounter == 9) {
            m_frameCounter = 0;
            const int next = controlprops::intValue(m_control, "Frame") + 1;
            controlprops::set(m_control, "Frame", next >= frames ? 0 : next);
        } else {
            ++m_frameCounter;
        }
    } else {
        QMetaObject::invokeMethod(m_control, "Play");
    }
    letEventsRun(); // the last step: nothing of the object is touched after it
}

void cls_ObjData::of_Reset() {
    if (!m_control) return;
    if (m_fly) m_fly->of_Reset();
    if (m_explore) m_explore->of_Rewind();
    m_reset.of_Reset();
    controlprops::set(m_control, "Frame", 0);
    m_frameCounter = 0;
    // m_started is written only when the object still exists, because it is a member of an object
    // that may have been freed.
    if (letEventsRun()) m_started = false;
}

void cls_ObjData::of_Resize(bool pageResized) {
    // A page resize widens the roaming area to the whole container; resizing the object itself
    // makes its current place the one a reset returns to.
    if (pageResized) {
        const QSizeF page = m_target.containerSize();
        if (m_roam) m_roam->of_Resize(0, 0, page.width(), page.height(), m_target.outerSize());
    } else {
        m_reset.of_Remember();
    }
    // A flight plans again from home on its next tick.
    if (m_fly) m_fly->of_Resize();
}

namespace {

// The items the object and its model write; the rest of its section is carried.
bool isOwnedKey(const QString &key) {
    static const QStringList owned = {QStringLiteral("ObjType"),      QStringLiteral("Object"),
                                      QStringLiteral("Picture"),      QStringLiteral("Text"),
                                      QStringLiteral("Font"),         QStringLiteral("Group1"),
                                      QStringLiteral("ImageDisplay"), QStringLiteral("Action"),
                                      QStringLiteral("Fly"),          QStringLiteral("Explore")};
    return owned.contains(key, Qt::CaseInsensitive);
}

} // namespace

int cls_ObjData::of_Save(cls_IOItem &items, const QString &section, cls_IOExtData &extData) const {
    using itemvalues::flag;
    Behaviours behaviours = this->behaviours();
    int result = 0;
    const QString attachment =
        m_control ? m_control->property(AttachmentProperty).toString() : QString();
    // The click flag is written as set whenever an attachment exists, even without an action, and
    // each write failure gives -1 while the remaining items are still written.
    behaviours.clickAction = m_action || !attachment.isEmpty();
    if (items.Action(section, itemvalues::join({flag(behaviours.fly), flag(behaviours.roam),
                                                flag(behaviours.explore),
                                                flag(behaviours.clickAction)})) != 0)
        result = -1;
    if (m_fly && m_fly->of_Save(items, section) != 0) result = -1;
    if (m_action && m_action->of_Save(items, section) != 0) result = -1;
    if (m_explore && m_explore->of_Save(items, section, extData) != 0) result = -1;
    // A name that already gives the attached file, in any letter case, is kept as written.
    if (!attachment.isEmpty() &&
        (!m_action || m_action->Application().compare(attachment, Qt::CaseInsensitive) != 0) &&
        items.Application(section + cls_Action::SectionSuffix, attachment) != 0)
        result = -1;
    cls_Profile file;
    file.of_Register(items.of_File());
    if (m_carried.writeTo(file, section) != 0) result = -1;
    return result;
}

int cls_ObjData::of_Load(const cls_IOItem &items, const QString &section,
                         const cls_IOExtData &extData, const QString &workFolder) {
    // The flags are read in the order they are written: fly, roam, explore, click action; each
    // part is rebuilt from nothing and only when its flag is set.
    const QStringList flags = itemvalues::split(items.Action(section), 4);
    m_clickAction = itemvalues::isTrue(flags[3]);
    int result = 0;
    m_fly.reset();
    if (itemvalues::isTrue(flags[0])) {
        m_fly = std::make_unique<cls_Fly>(*m_clock);
        m_fly->of_Register(&m_target);
        m_fly->setTickInterval(m_tickInterval);
        if (m_fly->of_Load(items, section) != 0) result = -1;
    }
    m_roam.reset();
    if (itemvalues::isTrue(flags[1])) {
        const QSizeF page = m_target.containerSize();
        of_RandomMoveRegister(cls_RandomMove::PageSpeed, 0, 0, page.width(), page.height());
    }
    m_explore.reset();
    if (itemvalues::isTrue(flags[2])) {
        m_explore = std::make_unique<cls_Explore>();
        m_explore->of_Register(&m_target);
        if (m_explore->of_Load(items, section, extData) != 0) result = -1;
    }

    cls_Profile file;
    file.of_Register(items.of_File());
    const QString related = section + QLatin1Char('_');
    const QString actionSection = section + cls_Action::SectionSuffix;
    // Carried are unowned keys of the object's section, unowned keys of its action section, and
    // whole sections whose names start with the object's section plus an underscore. The action
    // section is tested before that prefix rule, so its owned keys are not carried even if its
    // name matches the prefix.
    m_carried = ForeignItems::read(file, [&](const QString &name, const QString &key) {
        if (name.compare(section, Qt::CaseInsensitive) == 0) return !isOwnedKey(key);
        if (name.compare(actionSection, Qt::CaseInsensitive) == 0)
            return !cls_Action::isOwnedKey(key);
        return name.startsWith(related, Qt::CaseInsensitive);
    });
    // Names become relative to the section, so of_Save writes them under whatever section it is
    // given, e.g. a section loaded as "Control_3" plus a suffix is written back as "Control_5"
    // plus the same suffix.
    m_carried.dropPrefix(section.size());

    m_action.reset();
    // The action's load result does not affect the returned value.
    if (m_clickAction) {
        m_action = std::make_unique<cls_Action>(m_controller);
        m_action->of_Register(m_control);
        m_action->of_Load(items, section, workFolder);
    }

    // An attached file is the application of a picture's click action, named in any case.
    const QString application = m_action ? m_action->Application() : QString();
    // Only the file name is kept on the control, and only when the name resolves in the work
    // folder.
    if (m_control && application.startsWith(QLatin1String("ATT_"), Qt::CaseInsensitive) &&
        cls_ObjType::IsPicture(cls_ObjType::of_GetType(m_control->objectName()))) {
        if (const std::optional<QString> file = WorkFolderName::resolve(workFolder, application))
            m_control->setProperty(AttachmentProperty, pathnames::fileName(*file));
    }
    return result;
}

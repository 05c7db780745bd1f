#pragma once

#include "animation/cls_Explore.h"
#include "animation/cls_Fly.h"
#include "animation/cls_RandomMove.h"
#include "document/ForeignItems.h"
#include "page/cls_Action.h"
#include "page/cls_MoveResize.h"
#include "page/cls_ObjReset.h"
#include "page/ObjectTarget.h"

#include <memory>
#include <QPointer>
#include <QString>
#include <QWidget>

class cls_IOExtData;
class cls_IOItem;
class IPageController;

// One object of a page: its control (the frame of a message), its place before a run, its
// run state and the behaviours the user gave it (fly, roam, explore, click action), each
// present only when set. Items of its sections that it does not own are carried and
// written back unchanged, under whatever number the object has then. An attached file is
// the application of its click action.
class cls_ObjData {
public:
    struct Behaviours {
        bool fly = false;
        bool roam = false;
        bool explore = false;
        bool clickAction = false;
    };

    // controller: what the click action needs of the open mail; may be null.
    explicit cls_ObjData(QWidget *control, IPageController *controller = nullptr);
    ~cls_ObjData();

    QWidget *control() const { return m_control; }
    cls_ObjReset &reset() { return m_reset; }
    Behaviours behaviours() const;
    bool started() const { return m_started; }

    cls_MoveResize &mover() { return m_mover; }

    // A left press on a started object runs its click action; otherwise presses and drags
    // move or resize it (x, y: twips in the control). A release after a drag makes the new
    // place the place before a run. of_MouseMove is true when the object moved or resized.
    void of_MouseDown(int button, double x, double y);
    bool of_MouseMove(int button, double x, double y);
    void of_MouseUp(int button = 1, double x = 0, double y = 0);
    // The control shows something else now (a changed picture): its place, mover and
    // action follow it.
    void rebind(QWidget *control);

    // The click action: set it in its dialog (it stays only when it has parameters), drop
    // it, and whether a click does something. Null when the object has none.
    void of_ClickActionRegister(const QString &workFolder);
    void of_ClickActionUnRegister();
    bool of_ClickActionCanClick() const { return m_action && m_action->of_HasParm(); }
    cls_Action *clickAction() const { return m_action.get(); }
    // The click action's application text; setting it first gives the object a new action
    // when it has none with parameters, and an action left without parameters goes.
    QString of_GetApplicationString() const;
    void of_SetApplicationString(const QString &text);
    // Roam inside the area (twips) at the speed; drop it.
    void of_RandomMoveRegister(double speed, double x, double y, double width, double height);
    void of_RandomMoveUnRegister() { m_roam.reset(); }
    void of_FlyUnRegister() { m_fly.reset(); }
    cls_Fly *fly() const { return m_fly.get(); }
    cls_RandomMove *roam() const { return m_roam.get(); }
    // The explore path: asks for its parameters (parent: the dialog's owner) and keeps it
    // only when it has some; the dialog's result (1: record now).
    int of_ExploreRegister(QWidget *parent);
    void of_ExploreUnRegister() { m_explore.reset(); }
    // One sample of the path being recorded: its count, -1 when full, 0 without a path.
    int of_ExploreRecord();
    cls_Explore *explore() const { return m_explore.get(); }
    // Milliseconds between run ticks, and the clock a flight measures them by.
    void setTickInterval(int milliseconds);
    void setClock(const IAnimationClock &clock) { m_clock = &clock; }
    // One run tick.
    void of_Timer();
    void of_Reset();
    void of_Resize(bool pageResized);

    // The item `Action` of the object's section and the carried items: 0, or -1 when
    // writing failed.
    int of_Save(cls_IOItem &items, const QString &section, cls_IOExtData &extData) const;
    int of_Load(const cls_IOItem &items, const QString &section, const cls_IOExtData &extData,
                const QString &workFolder);

    // The control property of an attached file.
    static inline const char *AttachmentProperty = "AttachmentFile";

private:
    void advanceFrames();
    // Lets window events run: false when one of them ended this object.
    bool letEventsRun() const;
    void keepActionWithParameters();

    QPointer<QWidget> m_control;
    IPageController *m_controller;
    std::unique_ptr<cls_Action> m_action;
    cls_ObjReset m_reset;
    ObjectTarget m_target{nullptr, m_reset};
    std::unique_ptr<cls_Fly> m_fly;
    std::unique_ptr<cls_RandomMove> m_roam;
    std::unique_ptr<cls_Explore> m_explore;
    int m_tickInterval = cls_Fly::DefaultTickInterval;
    const IAnimationClock *m_clock = &SteadyAnimationClock::shared();
    cls_MoveResize m_mover;
    bool m_clickAction = false;
    // Named relative to the object's section: "" for the section itself, "_ClickAction"...
    ForeignItems m_carried;
    bool m_started = false;
    int m_frameCounter = 0;
    // Cleared by the destructor; a tick or reset holds a copy across window events.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

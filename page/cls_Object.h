#pragma once

#include "page/cls_ObjData.h"
#include "page/cls_SelectionIndicator.h"

#include <memory>
#include <vector>

class cls_IOItem;
class frm_Page;
class QWidget;

// The object model of one page: the page's objects in slots numbered from 1 (an empty slot
// is reused by the next new object), and the fan-out of the page's mouse releases, run
// ticks, resets and resizes to them.
class cls_Object {
public:
    cls_Object() = default;
    ~cls_Object();
    cls_Object(const cls_Object &) = delete;
    cls_Object &operator=(const cls_Object &) = delete;

    void of_Init(frm_Page *page) { m_page = page; }
    // Adds a new object centred on (x, y) (twips), in front of the others, with the page's
    // current animation speed. The slot it took.
    int of_Register(QWidget *control, double x, double y);
    // Forgets the object and unloads its control (with the text inside a message).
    void of_UnRegisterObject(QWidget *control);
    void of_UnRegister();
    // Takes an object out of the model with its behaviours kept, and puts it back (in the
    // lowest empty slot); for undo and redo.
    std::unique_ptr<cls_ObjData> detach(QWidget *control);
    void attach(std::unique_ptr<cls_ObjData> data);

    cls_SelectionIndicator *of_GetSelectionIndicator() { return &m_indicator; }

    // A press selects the object (a control that is no object drops the selection) and
    // runs the click action of a started object or starts a move or resize; moves drag it
    // with its handles. x, y: twips in the control.
    void of_MouseDown(QWidget *control, int button, double x = 0, double y = 0);
    bool of_MouseMove(QWidget *control, int button, double x, double y);
    void of_MouseUp(QWidget *control, int button = 1, double x = 0, double y = 0);
    // Sets the object's click action in its dialog; it stays only when it has parameters.
    void of_ClickActionRegister(QWidget *control);
    void of_ClickActionUnRegister(QWidget *control);
    bool of_ClickActionCanClick(const QWidget *control) const;
    // Roam inside the area (twips) at the speed; drop roam, fly or explore.
    void of_RandomMoveRegister(QWidget *control, double speed, double x, double y, double width,
                               double height);
    void of_RandomMoveUnRegister(QWidget *control);
    void of_FlyUnRegister(QWidget *control);
    void of_ExploreUnRegister(QWidget *control);
    // Asks for the explore parameters; 1 when the user chose to record the path now.
    int of_ExploreRegister(QWidget *control);
    // One sample of the path being recorded: its count, -1 when full.
    int of_ExploreRecord(QWidget *control);
    bool of_FlyCanFly(const QWidget *control) const;
    bool of_RandomMoveCanMove(const QWidget *control) const;
    bool of_ExploreCanExplore(const QWidget *control) const;
    // The object in the slot shows a changed picture.
    void of_ChangePicture(QWidget *control, int slot);
    QString of_GetApplicationString(int slot) const;
    void of_SetApplicationString(int slot, const QString &text);
    void of_Timer();
    void of_Reset();
    // Ends the click sound any object is playing, with its remaining repeats.
    void of_StopClickSounds();
    void of_Resize(bool pageResized);

    // The object's behaviours in its section (and the sections named after it); long texts
    // go to the extra-data file. A control that is no object gives 0.
    int of_Save(QWidget *control, cls_IOItem &items, const QString &section,
                cls_IOExtData &extData) const;
    int of_Load(QWidget *control, const cls_IOItem &items, const QString &section,
                const cls_IOExtData &extData, const QString &workFolder);

    cls_ObjData *find(const QWidget *control) const;
    // The slot of the control, 0 when it is no object.
    int slotOf(const QWidget *control) const;
    int count() const;
    // Sets the animation speed of every object, and the run clock's interval (ms).
    void applySpeed(int speed);
    void applyTickInterval(int milliseconds);
    // The clock flights measure their ticks by (tests turn it by hand).
    void setClock(const IAnimationClock &clock) { m_clock.setBase(clock); }
    // A paused page: its animations resume where they stood, without a jump.
    void of_Pause(bool paused) { m_clock.setPaused(paused); }
    bool resetting() const { return m_resetting; }

private:
    template <typename Step> void forEach(Step step);

    cls_ObjData *inSlot(int slot) const;

    frm_Page *m_page = nullptr;
    cls_SelectionIndicator m_indicator;
    std::vector<std::unique_ptr<cls_ObjData>> m_slots{1}; // slot 0 is never used
    std::vector<std::unique_ptr<cls_ObjData>> m_retired;
    bool m_resetting = false;
    bool m_walking = false;
    // Cleared by the destructor; a walk holds a copy to learn whether it may go on.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_tickInterval = cls_Fly::DefaultTickInterval;
    // Every object's animations run on it; it stands still while the page is paused.
    PausableAnimationClock m_clock{SteadyAnimationClock::shared()};
};

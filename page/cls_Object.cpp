/*
 * Keeps one page's objects as owned cls_ObjData entries in a slot vector whose slot 0 stays empty,
 * so a slot number of 0 can mean "no object". Registration centres and raises the control, fills
 * the lowest empty slot and hands the new entry the model's tick interval and clock; every lookup
 * scans the slots for the control. Mouse, click-action and behaviour calls go to the found object
 * and keep the selection indicator in step. Timer ticks and resets walk the slots through forEach,
 * which copes with objects being removed, or the model being destroyed, during a step: removed
 * objects wait in m_retired until the outermost walk ends.
 */
#include "page/cls_Object.h"

#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/Twips.h"

// Any walk still inside a step holds its own copy of this flag, so it learns here that the model
// is gone and stops before touching members.
cls_Object::~cls_Object() {
    *m_alive = false;
}

int cls_Object::of_Register(QWidget *control, double x, double y) {
    if (!control) return 0;
    const QRectF place = twips::geometry(control);
    // Centres on the point: a 400 by 200 twip control at (1000, 500) gets its top-left at (800,
    // 400).
    twips::move(control, x - place.width() / 2, y - place.height() / 2);
    control->raise();
    // Looks from slot 1 for the first empty slot; with objects in slots 1 and 3 of four, the new
    // one takes slot 2, and when all are full a slot is appended.
    std::size_t slot = 1;
    while (slot < m_slots.size() && m_slots[slot])
        ++slot;
    if (slot == m_slots.size()) m_slots.emplace_back();
    // The new entry gets the page's controller, or null when the model has no page.
    m_slots[slot] =
        std::make_unique<cls_ObjData>(control, m_page ? m_page->of_GetController() : nullptr);
    if (m_page) controlprops::set(control, "Speed", m_page->of_GetCurrentSpeed());
    m_slots[slot]->setTickInterval(m_tickInterval);
    m_slots[slot]->setClock(m_clock);
    return int(slot);
}

void cls_Object::of_UnRegisterObject(QWidget *control) {
    // The selection is dropped first so no handles stay around a control that is about to be
    // unloaded.
    if (m_indicator.selected() == control) m_indicator.of_Remove();
    const int slot = slotOf(control);
    if (slot > 0) {
        // An object whose tick is running (it lets window events run) goes when the tick ends.
        if (m_walking) m_retired.push_back(std::move(m_slots[std::size_t(slot)]));
        // Outside a walk this destroys the entry now; inside one the move above has already
        // emptied the slot and the entry lives on in m_retired.
        m_slots[std::size_t(slot)].reset();
    }
    // The control is unloaded even when it was no registered object.
    if (m_page) m_page->of_UnloadControl(control);
}

std::unique_ptr<cls_ObjData> cls_Object::detach(QWidget *control) {
    const int slot = slotOf(control);
    // A control that is no object gives null and leaves the selection alone.
    if (slot <= 0) return nullptr;
    if (m_indicator.selected() == control) m_indicator.of_Remove();
    // Moving out leaves the slot empty, so it can be reused, while the returned entry keeps its
    // behaviours.
    return std::move(m_slots[std::size_t(slot)]);
}

void cls_Object::attach(std::unique_ptr<cls_ObjData> data) {
    if (!data) return;
    std::size_t slot = 1;
    while (slot < m_slots.size() && m_slots[slot])
        ++slot;
    if (slot == m_slots.size()) m_slots.emplace_back();
    // The model's current interval and clock are applied again, because they may have changed
    // while the entry was detached.
    data->setTickInterval(m_tickInterval);
    data->setClock(m_clock);
    m_slots[slot] = std::move(data);
}

void cls_Object::of_UnRegister() {
    m_indicator.of_Remove();
    // Objects whose tick is running go when the walk ends.
    if (m_walking)
        for (auto &data : m_slots)
            if (data) m_retired.push_back(std::move(data));
    // Back to only the unused slot 0, so later registrations start again at slot 1.
    m_slots.clear();
    m_slots.resize(1);
    m_page = nullptr;
}

cls_ObjData *cls_Object::find(const QWidget *control) const {
    const int slot = slotOf(control);
    return slot > 0 ? m_slots[std::size_t(slot)].get() : nullptr;
}

int cls_Object::slotOf(const QWidget *control) const {
    // Null and unknown controls both give 0; the scan is linear in the number of slots.
    if (!control) return 0;
    for (std::size_t i = 1; i < m_slots.size(); ++i)
        if (m_slots[i] && m_slots[i]->control() == control) return int(i);
    return 0;
}

int cls_Object::count() const {
    int n = 0;
    for (const auto &data : m_slots)
        if (data) ++n;
    return n;
}

void cls_Object::of_MouseDown(QWidget *control, int button, double x, double y) {
    cls_ObjData *data = find(control);
    if (!data) {
        // Pressing a control that is no object clears the selection.
        m_indicator.of_Remove();
        return;
    }
    m_indicator.of_Set(control, true);
    data->of_MouseDown(button, x, y);
}

bool cls_Object::of_MouseMove(QWidget *control, int button, double x, double y) {
    cls_ObjData *data = find(control);
    // The handles follow only a move that the selected object itself handled.
    if (!data || !data->of_MouseMove(button, x, y)) return false;
    if (m_indicator.selected() == control) m_indicator.of_Move();
    return true;
}

void cls_Object::of_ClickActionRegister(QWidget *control) {
    if (cls_ObjData *data = find(control))
        data->of_ClickActionRegister(m_page ? m_page->of_GetWorkDir() : QString());
}

void cls_Object::of_ClickActionUnRegister(QWidget *control) {
    if (cls_ObjData *data = find(control)) data->of_ClickActionUnRegister();
}

bool cls_Object::of_ClickActionCanClick(const QWidget *control) const {
    const cls_ObjData *data = find(control);
    return data && data->of_ClickActionCanClick();
}

void cls_Object::of_MouseUp(QWidget *control, int button, double x, double y) {
    if (cls_ObjData *data = find(control))
        data->of_MouseUp(button, x, y);
    else
        m_indicator.of_Remove();
}

void cls_Object::of_RandomMoveRegister(QWidget *control, double speed, double x, double y,
                                       double width, double height) {
    if (cls_ObjData *data = find(control)) data->of_RandomMoveRegister(speed, x, y, width, height);
}

void cls_Object::of_RandomMoveUnRegister(QWidget *control) {
    if (cls_ObjData *data = find(control)) data->of_RandomMoveUnRegister();
}

void cls_Object::of_FlyUnRegister(QWidget *control) {
    if (cls_ObjData *data = find(control)) data->of_FlyUnRegister();
}

void cls_Object::of_ExploreUnRegister(QWidget *control) {
    if (cls_ObjData *data = find(control)) data->of_ExploreUnRegister();
}

int cls_Object::of_ExploreRegister(QWidget *control) {
    cls_ObjData *data = find(control);
    return data ? data->of_ExploreRegister(m_page) : 0;
}

int cls_Object::of_ExploreRecord(QWidget *control) {
    cls_ObjData *data = find(control);
    // A control that is no object gives -1, the same value as a full path.
    return data ? data->of_ExploreRecord() : -1;
}

bool cls_Object::of_FlyCanFly(const QWidget *control) const {
    const cls_ObjData *data = find(control);
    return data && data->behaviours().fly;
}

bool cls_Object::of_RandomMoveCanMove(const QWidget *control) const {
    const cls_ObjData *data = find(control);
    return data && data->behaviours().roam;
}

bool cls_Object::of_ExploreCanExplore(const QWidget *control) const {
    const cls_ObjData *data = find(control);
    return data && data->behaviours().explore;
}

cls_ObjData *cls_Object::inSlot(int slot) const {
    // Slot 0, negative slots and slots past the end give null.
    return slot > 0 && std::size_t(slot) < m_slots.size() ? m_slots[std::size_t(slot)].get()
                                                          : nullptr;
}

void cls_Object::of_ChangePicture(QWidget *control, int slot) {
    if (cls_ObjData *data = inSlot(slot)) data->rebind(control);
    if (m_indicator.selected() == control) m_indicator.of_Move();
}

QString cls_Object::of_GetApplicationString(int slot) const {
    const cls_ObjData *data = inSlot(slot);
    return data ? data->of_GetApplicationString() : QString();
}

void cls_Object::of_SetApplicationString(int slot, const QString &text) {
    if (cls_ObjData *data = inSlot(slot)) data->of_SetApplicationString(text);
}

template <typename Step> void cls_Object::forEach(Step step) {
    // Index by index: a step lets window events run, which may add or remove objects, or
    // end the page and this model with it.
    const std::shared_ptr<bool> alive = m_alive;
    // In a nested walk (a step that led to another tick) only the outermost walk clears the state.
    const bool outer = !m_walking;
    m_walking = true;
    // The size is read again on each pass, so objects added during a step are visited, and removed
    // ones leave empty slots that are skipped.
    for (std::size_t i = 1; i < m_slots.size(); ++i) {
        if (m_slots[i]) step(*m_slots[i]);
        // Once the model is gone, m_walking and m_retired must not be touched, so the walk returns
        // at once.
        if (!*alive) return;
    }
    if (outer) {
        m_walking = false;
        // Retired entries are destroyed only here, since their steps may still have been running
        // further up the stack.
        m_retired.clear();
    }
}

void cls_Object::of_Timer() {
    // No ticks run while a reset walk is in progress, because a reset step can let a timer event
    // arrive.
    if (m_resetting) return;
    forEach([](cls_ObjData &data) { data.of_Timer(); });
}

void cls_Object::of_Reset() {
    m_resetting = true;
    forEach([](cls_ObjData &data) { data.of_Reset(); });
    m_resetting = false;
}

void cls_Object::of_StopClickSounds() {
    for (std::size_t i = 1; i < m_slots.size(); ++i)
        if (cls_Action *action = m_slots[i] ? m_slots[i]->clickAction() : nullptr)
            action->of_StopSound();
}

void cls_Object::of_Resize(bool pageResized) {
    for (std::size_t i = 1; i < m_slots.size(); ++i)
        if (m_slots[i]) m_slots[i]->of_Resize(pageResized);
}

void cls_Object::applySpeed(int speed) {
    // Writes the same Speed property that a new object gets at registration.
    for (std::size_t i = 1; i < m_slots.size(); ++i)
        if (m_slots[i] && m_slots[i]->control())
            controlprops::set(m_slots[i]->control(), "Speed", speed);
}

void cls_Object::applyTickInterval(int milliseconds) {
    // The interval is stored first so that objects registered or attached later get it too.
    m_tickInterval = milliseconds;
    for (std::size_t i = 1; i < m_slots.size(); ++i)
        if (m_slots[i]) m_slots[i]->setTickInterval(milliseconds);
}

int cls_Object::of_Save(QWidget *control, cls_IOItem &items, const QString &section,
                        cls_IOExtData &extData) const {
    const cls_ObjData *data = find(control);
    return data ? data->of_Save(items, section, extData) : 0;
}

int cls_Object::of_Load(QWidget *control, const cls_IOItem &items, const QString &section,
                        const cls_IOExtData &extData, const QString &workFolder) {
    cls_ObjData *data = find(control);
    // Unlike of_Save, which gives 0, this reports a control that is no object as -1.
    return data ? data->of_Load(items, section, extData, workFolder) : -1;
}

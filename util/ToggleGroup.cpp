/*
 * Keeps toggles exclusive by writing each one's "Value" property. m_setting counts writes in
 * progress, so isSetting() tells a host that a click came from the group and not the user.
 */
#include "util/ToggleGroup.h"

void ToggleGroup::setValue(QWidget *toggle, bool down) {
    if (!toggle || isDown(toggle) == down) return;
    ++m_setting;
    toggle->setProperty("Value", down ? -1 : 0);
    --m_setting;
}

void ToggleGroup::press(QWidget *toggle, bool down) {
    // Others are released before the chosen one, so press(nullptr) releases every toggle.
    for (const QPointer<QWidget> &each : m_toggles)
        if (each && each != toggle) setValue(each, false);
    setValue(toggle, down);
}

bool ToggleGroup::isDown(const QWidget *toggle) const {
    return toggle && toggle->property("Value").toInt() != 0;
}

QWidget *ToggleGroup::pressed() const {
    for (const QPointer<QWidget> &each : m_toggles)
        if (isDown(each)) return each;
    return nullptr;
}

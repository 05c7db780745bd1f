#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Toggle buttons of which at most one is down: the host presses one and the others come
// up. Buttons are driven through their "Value" property (0 up, -1 down); setting it fires
// their click, so a host's click handler ignores clicks while isSetting().
class ToggleGroup {
public:
    void add(QWidget *toggle) { m_toggles.append(toggle); }
    // toggle down (or up when down is false), the others up.
    void press(QWidget *toggle, bool down = true);
    void releaseAll() { press(nullptr); }
    bool isDown(const QWidget *toggle) const;
    QWidget *pressed() const;
    bool isSetting() const { return m_setting > 0; }

private:
    void setValue(QWidget *toggle, bool down);

    QList<QPointer<QWidget>> m_toggles;
    int m_setting = 0;
};

#pragma once

#include <functional>
#include <QIcon>
#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

// The program's tray icon at a log-in start: a small animated picture beside the clock
// whose menu opens the program or ends it. It leaves gv_DialogResult 1 to open the main
// window and -1 to end the program; with no tray on the desktop it says so and opens
// the main window. The desktop session ending (a quit request) ends the wait with -1.
class frm_Systray : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> options; // "Set Up Options..."
        std::function<void()> about;   // "About Quillo"
        std::function<void()> site;    // "Check the Latest Features"
    };

    explicit frm_Systray(Actions actions, QObject *parent = nullptr);
    ~frm_Systray() override;

    // Shows the icon and, when dueDays is not empty, a notification naming them. Sets
    // gv_DialogResult to 0 while the icon waits for the user.
    void start(const QString &dueDays);
    // The icon's tip: the product name, cut to what the tray shows (63 characters).
    static QString tipText(const QString &text);

    QMenu &menu() const { return *m_menu; }
    QSystemTrayIcon *icon() const { return m_icon; }
    int logoShown() const { return m_logo; }
    // One animation step; the timer steps every 500 ms.
    void tick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close(int result);
    void setLogo(int logo);

    Actions m_actions;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
    QTimer *m_timer = nullptr;
    QIcon m_logos[2];
    int m_step = 0;
    int m_logo = 0;
    bool m_waiting = true; // until the user or the session answers
};

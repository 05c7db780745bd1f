#pragma once

#include "app/cls_EditHistory.h"
#include "app/Command.h"
#include "app/Enabling.h"
#include "app/MailCommands.h"

#include <functional>
#include <memory>
#include <QCursor>
#include <QHash>
#include <QPointer>
#include <QWidget>

class IMailController;
class IProgramParts;
class MainMenus;
class MainStrip;
class frm_ShowInTaskBar;
class frm_Splash;
class frm_Wizard;
class QLabel;
class QTimer;
class lmTgl;

// The main window: a tool strip without title bar at the top right of the screen. Its
// buttons, toggles, menus and keys run the program's commands, most of them on the mail
// controller, the current page or another part's dialog. Other windows call the
// Q_INVOKABLE members by name.
class frm_Quillo : public QWidget {
    Q_OBJECT
    // The busy pointer the controller shows during long work.
    Q_PROPERTY(QCursor MouseIcon READ MouseIcon WRITE setMouseIcon)

public:
    struct StartFacts {
        QString commandLine;          // the arguments after the program name, as one line
        bool anotherInstance = false; // another instance of the program runs already
    };

    frm_Quillo(IMailController &pages, IProgramParts &parts, StartFacts facts,
               QWidget *parent = nullptr);
    ~frm_Quillo() override;

    // The form's load: the splash, the controller, the pictures, the wizard, the task bar
    // entry. Runs once, before the window is first shown.
    void Form_Load();

    // The mail controller; other parts reach it through the main window.
    IMailController &icls_Pages;

    Q_INVOKABLE void of_EnableDisable();
    // The keyboard table; page windows, pads and the wizard pass their keys here (inEdit:
    // the key was pressed in a text being edited; the table is the same).
    Q_INVOKABLE void of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inEdit);
    Q_INVOKABLE void of_MailProgress(int numerator, int denominator);
    // The controller reports its loading progress here.
    Q_INVOKABLE void of_LoadProgress(int position, int count) { of_MailProgress(position, count); }
    Q_INVOKABLE int of_Save();
    Q_INVOKABLE void of_PlayFinished();
    // The main window has no title bar: the mail's caption is not shown.
    Q_INVOKABLE void of_SetCaption(const QString &) {}
    Q_INVOKABLE bool of_IsPlayOnly() const { return false; }
    Q_INVOKABLE QString of_GetGroupFileName() const { return m_groupFile; }
    Q_INVOKABLE void of_Stop();
    // The speed spinner moved: the current page runs at the new relative speed.
    Q_INVOKABLE void of_SpeedChanged(int speed);
    // Runs a command by its handler name ("mn_file_Save_Click"); false for an unknown name.
    Q_INVOKABLE bool runCommand(const QString &name);
    // The value of the toggle that the command of that name flips (0 off); 0 for others.
    Q_INVOKABLE int toggleState(const QString &name) const;
    void of_Command(Command command);

    frm_Wizard *wizard() const;
    frm_ShowInTaskBar *taskBarEntry() const;
    cls_EditHistory &editHistory() { return m_history; }
    const MainMenus &menus() const { return *m_menus; }
    QCursor MouseIcon() const { return m_busyCursor; }
    void setMouseIcon(const QCursor &cursor) { m_busyCursor = cursor; }
    // The busy pointer, the system's one when the program's picture is missing.
    QCursor busyCursor() const;
    QString statusText() const;
    // The last key pressed in the main window (zeroed when it is released).
    int lastKey() const { return m_lastKey; }
    Qt::KeyboardModifiers lastModifiers() const { return m_lastModifiers; }

signals:
    // The window has closed and the program is to end.
    void programEnded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Route = std::function<void()>;

    void buildRoutes();
    void route(Command command, Route action, bool stopFirst = false);
    void wireControls();
    // The connect toggle comes up and the connection is no longer watched.
    void raiseConnect();
    void loadPictures();
    void placeWindow();
    // The special-days line, the command line's file and the help the splash asked for,
    // once the event loop runs.
    void startOnceRunning();
    // Modal until a choice, or, with a file on the command line, up only until it is open.
    void showSplash();
    void handleCommandLine();
    void popMenu(QMenu *menu, QWidget *label);
    void popMenuBelow(QMenu *menu, QWidget *button);
    void copyMenuCaptions();
    void setMenuLabelsEnabled(bool enabled);
    void updateMailMenu();
    void updateToolMenu();
    EnablingFacts enablingFacts() const;
    void showStatus(const QString &text);
    void flipToggle(lmTgl *toggle);
    void runListEdit(bool addressBook);
    void startSpecialDaysLine(const QString &text);
    void stopSpecialDaysLine();
    void publishForWeb(bool testing);
    void addObject(QWidget *button);
    void setAllPages(bool minimized);
    void startPlayer(int mode);
    // After an open: a received mail goes to the player.
    void playIfReceived(bool opened);
    void copyToClipboard(const QString &text);
    void toggleWizard();
    void followTaskBar(bool minimized);
    void startObjectDrag(QWidget *button);
    void endProgram();

    IProgramParts &m_parts;
    StartFacts m_facts;
    cls_EditHistory m_history;
    MailCommands m_mail;
    std::unique_ptr<MainMenus> m_menus;
    MainStrip *m_strip = nullptr;
    QHash<Command, Route> m_routes;
    QPointer<frm_Wizard> m_wizard;
    QPointer<frm_ShowInTaskBar> m_taskBar;
    QTimer *m_specialDaysTimer = nullptr;
    QTimer *m_connectTimer = nullptr; // watches the connection while the toggle is down
    QCursor m_busyCursor;
    QString m_groupFile;
    QPointer<frm_Splash> m_splash; // the splash over a command line's file, while it opens
    int m_splashChoice = 0;
    bool m_loaded = false;
    bool m_commandLineDone = false;
    bool m_ending = false;
    bool m_savedAudioPad = false;
    bool m_savedFormatPad = false;
    int m_lastKey = 0;
    Qt::KeyboardModifiers m_lastModifiers;
    QPoint m_dragStart;
    QWidget *m_dragButton = nullptr;
};

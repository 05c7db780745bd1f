#pragma once

#include "app/Command.h"

#include <functional>
#include <QList>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

// The main window's five menus. They have no menu bar: the menu labels pop them up.
// Every item runs its command through the handler; the recent mails items run
// openRecent with their index (1 = newest). Shortcuts are shown in the items but handled
// by the window's keyboard table, so that keys pressed in other windows reach them too.
class MainMenus {
public:
    MainMenus(QWidget *owner, std::function<void(Command)> run,
              std::function<void(int)> openRecent);

    QMenu *mn_file = nullptr;
    QMenu *mn_Page = nullptr;
    QMenu *mn_object = nullptr;
    QMenu *mn_Tool = nullptr;
    QMenu *mn_Help = nullptr;
    QMenu *mn_file_CreateMail = nullptr;
    QMenu *mn_file_OpenMail = nullptr;

    QList<QMenu *> topMenus() const { return {mn_file, mn_Page, mn_object, mn_Tool, mn_Help}; }
    // Every item that runs command.
    QList<QAction *> actions(Command command) const;
    QAction *action(Command command) const;
    const QList<std::pair<Command, QAction *>> &allActions() const { return m_actions; }
    // The recent mails in both places: the "Open Mail" menu and the end of the Mail menu.
    void showRecent(const QStringList &captions);
    const QList<QAction *> &recentInOpenMenu() const { return m_recentOpen; }
    const QList<QAction *> &recentAtEnd() const { return m_recentEnd; }

private:
    QMenu *menu(QWidget *owner, const char *name, const char *title);
    QAction *add(QMenu *menu, Command command, const char *name, const char *text,
                 const char *shortcut = nullptr);
    QList<QAction *> addRecent(QMenu *menu, const char *name);

    std::function<void(Command)> m_run;
    std::function<void(int)> m_openRecent;
    QList<std::pair<Command, QAction *>> m_actions;
    QList<QAction *> m_recentOpen; // [0] is the separator
    QList<QAction *> m_recentEnd;
};

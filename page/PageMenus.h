#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The page window's four pop-up menus (background, picture, title, message). Every item
// is a named action ("mn_Picture_ToFront"), so the catalogue can translate it and the
// window can find it.
class PageMenus {
public:
    enum class Kind { Background, Picture, Title, Message };

    explicit PageMenus(QWidget *page);

    QMenu *menu(Kind kind) const;
    // nullptr for a name no menu has.
    QAction *action(const QString &name) const;

private:
    QMenu *build(QWidget *page, const QString &name,
                 std::initializer_list<std::pair<const char *, const char *>> items);

    QHash<Kind, QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
};

/*
 * Builds the page window's four pop-up menus from fixed lists of name and caption pairs, and keeps
 * each item as a named action. The constructor builds every menu, then hides some items and makes
 * others checkable by looking them up by name, which works only once all menus exist. menu and
 * action answer later lookups from the two hashes. The menus are children of the page widget and
 * go with it.
 */
#include "page/PageMenus.h"

#include <QAction>
#include <QMenu>

namespace {

// A caption of nullptr is a separator.
using Item = std::pair<const char *, const char *>;

} // namespace

// Each build call also fills m_actions, so all four menus must be built before the hidden and
// checkable items are looked up at the end.
PageMenus::PageMenus(QWidget *page) {
    // A pair of nullptrs marks a separator; the other pairs give object name and caption, with &
    // marking the underlined access key.
    m_menus.insert(
        Kind::Background,
        build(page, QStringLiteral("mn_Background"),
              {{"mn_Background_Picture", "Change Background P&icture..."},
               {"mn_Background_Color", "Change Background Co&lor..."},
               {"mn_Background_Title", "Change Pa&ge Title..."},
               {nullptr, nullptr},
               {"mn_Background_AddPicture", "Add &Picture Object (Picture Or File Attachment)..."},
               {"mn_Background_AddTitle", "Add &Title Object (3D Text Or Web/E-mail Address)..."},
               {"mn_Background_AddMessage", "Add &Message Object (Text with Nice Layout)"},
               {"mn_Background_AddAudio", "Add Audio File..."},
               {nullptr, nullptr},
               {"mn_Background_FormatPad", "S&how Format Pad..."},
               {"mn_Background_AudioPad", "Show &Audio Pad..."},
               {"mn_Background_RunPage", "&Run Page"},
               {nullptr, nullptr},
               {"mn_Background_SavePicture", "Save Background Picture As..."},
               {"mn_Background_SaveAudio", "Save Audio As..."},
               {nullptr, nullptr},
               {"mn_Background_Remove", "Remove Background"},
               {"mn_Background_RemoveAudio", "Remove Audio"},
               {nullptr, nullptr},
               {"mn_Background_Help", "Help"},
               {"mn_Background_Tile", "T&ile Background Picture not in use"}}));
    // Besides the ordering, run and removal items it shares with titles and messages, the picture
    // menu has items for the picture and its file attachment.
    m_menus.insert(Kind::Picture,
                   build(page, QStringLiteral("mn_Picture"),
                         {{"mn_Picture_Change", "Change &Picture Or File Attachment..."},
                          {"mn_Picture_FormatPad", "S&how Format Pad..."},
                          {nullptr, nullptr},
                          {"mn_Picture_ToFront", "Bring To &Front"},
                          {"mn_Picture_ToBack", "Send To Bac&k"},
                          {nullptr, nullptr},
                          {"mn_Picture_Explore", "&Explore..."},
                          {"mn_Picture_Roam", "Roa&m"},
                          {"mn_Picture_ClickAction", "Mouse Click &Action..."},
                          {"mn_Picture_RunPage", "&Run Page"},
                          {nullptr, nullptr},
                          {"mn_Picture_SavePicture", "Save Picture As..."},
                          {"mn_Picture_SaveAttachment", "Save File Attachment As..."},
                          {nullptr, nullptr},
                          {"mn_Picture_Remove", "Remove Picture Object"},
                          {nullptr, nullptr},
                          {"mn_Picture_Help", "Help"},
                          {"mn_Picture_Fly", "F&ly..."}}));
    // The title menu has no save or spelling items.
    m_menus.insert(Kind::Title, build(page, QStringLiteral("mn_Title"),
                                      {{"mn_Title_ChangeText", "Change &Text..."},
                                       {"mn_Title_FormatPad", "S&how Format Pad..."},
                                       {nullptr, nullptr},
                                       {"mn_Title_ToFront", "Bring To &Front"},
                                       {"mn_Title_ToBack", "Send To Bac&k"},
                                       {nullptr, nullptr},
                                       {"mn_Title_Explore", "&Explore..."},
                                       {"mn_Title_Roam", "Roa&m"},
                                       {"mn_Title_ClickAction", "Mouse Click &Action..."},
                                       {"mn_Title_RunPage", "&Run Page"},
                                       {nullptr, nullptr},
                                       {"mn_Title_Remove", "Remove Title Object"},
                                       {nullptr, nullptr},
                                       {"mn_Title_Help", "Help"},
                                       {"mn_Title_Fly", "F&ly..."}}));
    // The message menu adds saving its text and a spelling check, which the constructor hides.
    m_menus.insert(Kind::Message, build(page, QStringLiteral("mn_Message"),
                                        {{"mn_Message_ChangeText", "Change &Text..."},
                                         {"mn_Message_FormatPad", "S&how Format Pad..."},
                                         {nullptr, nullptr},
                                         {"mn_Message_ToFront", "Bring To &Front"},
                                         {"mn_Message_ToBack", "Send To Bac&k"},
                                         {nullptr, nullptr},
                                         {"mn_Message_Explore", "&Explore..."},
                                         {"mn_Message_Roam", "Roa&m"},
                                         {"mn_Message_ClickAction", "Mouse Click &Action..."},
                                         {"mn_Message_RunPage", "&Run Page"},
                                         {nullptr, nullptr},
                                         {"mn_Message_SaveMessage", "Save Message As..."},
                                         {"mn_Message_Spelling", "Check &Spelling and Grammar"},
                                         {nullptr, nullptr},
                                         {"mn_Message_Remove", "Remove Message Object"},
                                         {nullptr, nullptr},
                                         {"mn_Message_Help", "Help"},
                                         {"mn_Message_Fly", "F&ly..."}}));
    // Items the window keeps out of sight.
    for (const char *hidden : {"mn_Background_Tile", "mn_Picture_Fly", "mn_Title_Fly",
                               "mn_Message_Fly", "mn_Message_Spelling"})
        m_actions.value(QLatin1String(hidden))->setVisible(false);
    // Every name in this list and in the hidden list above is built into some menu, so value()
    // finds an action for each. The pads, run page and per-object behaviour items show a check
    // mark when on.
    for (const char *checkable :
         {"mn_Background_FormatPad", "mn_Background_AudioPad", "mn_Background_RunPage",
          "mn_Background_Tile", "mn_Picture_Explore", "mn_Picture_Roam", "mn_Picture_ClickAction",
          "mn_Title_Explore", "mn_Title_Roam", "mn_Title_ClickAction", "mn_Message_Explore",
          "mn_Message_Roam", "mn_Message_ClickAction"})
        m_actions.value(QLatin1String(checkable))->setCheckable(true);
}

// Object names must differ across all menus, because m_actions is keyed on them and a later insert
// of the same name replaces the earlier one.
QMenu *PageMenus::build(QWidget *page, const QString &name, std::initializer_list<Item> items) {
    // Parenting to the page gives the page ownership of the menu and its actions.
    auto *menu = new QMenu(page);
    menu->setObjectName(name);
    for (const Item &item : items) {
        // Only the first member is tested, so a separator needs nullptr as its name.
        if (!item.first) {
            menu->addSeparator();
            continue;
        }
        // Captions are UTF-8 source text; the new action belongs to the menu.
        QAction *action = menu->addAction(QString::fromUtf8(item.second));
        action->setObjectName(QLatin1String(item.first));
        m_actions.insert(action->objectName(), action);
    }
    return menu;
}

QMenu *PageMenus::menu(Kind kind) const {
    // A kind never built gives nullptr, though the constructor builds all four.
    return m_menus.value(kind);
}

QAction *PageMenus::action(const QString &name) const {
    // Names are matched exactly, case included.
    return m_actions.value(name);
}

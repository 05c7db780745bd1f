/*
 * Builds the main window's five pop-up menus as children of owner. Every item gets an object name,
 * is linked to its Command, and is kept in m_actions so that the window can find it again to
 * enable, check or hide it. The recent-mails block appears twice, once in the Open Mail submenu
 * and once at the end of the Mail menu; each block is a separator plus six items that stay hidden
 * until showRecent fills them. The shortcut text written into each caption is shown only; the keys
 * themselves are handled by the window's keyboard table.
 */
#include "app/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

MainMenus::MainMenus(QWidget *owner, std::function<void(Command)> run,
                     std::function<void(int)> openRecent)
    : m_run(std::move(run)), m_openRecent(std::move(openRecent)) {
    // Items appear in the order of the add calls below.
    mn_file = menu(owner, "mn_file", "&Mail");
    mn_file_CreateMail = menu(owner, "mn_file_CreateMail", "Cr&eate Mail");
    mn_file->addMenu(mn_file_CreateMail);
    add(mn_file_CreateMail, Command::MailNewWithTemplate, "mn_file_NewTemplate",
        "With &Template...");
    add(mn_file_CreateMail, Command::MailNew, "mn_file_New", "Wit&hout Template...");
    mn_file_OpenMail = menu(owner, "mn_file_OpenMail", "Open &Mail");
    mn_file->addMenu(mn_file_OpenMail);
    add(mn_file_OpenMail, Command::OpenInbox, "mn_file_OpenInbox", "&Inbox...");
    add(mn_file_OpenMail, Command::OpenOutbox, "mn_file_OpenOutbox", "&Outbox...");
    add(mn_file_OpenMail, Command::OpenSentItems, "mn_file_OpenSent", "&Sent Items...");
    // Hidden, yet still kept in m_actions, so action(Command::OpenLastAccessed) still finds it.
    add(mn_file_OpenMail, Command::OpenLastAccessed, "mn_file_OpenLast", "&Last Accessed...")
        ->setVisible(false);
    // The first recent block follows the three mail boxes inside Open Mail.
    m_recentOpen = addRecent(mn_file_OpenMail, "mn_file_Recent");
    add(mn_file, Command::MailClose, "mn_file_Close", "C&lose Mail");
    mn_file->addSeparator();
    add(mn_file, Command::MailSave, "mn_file_Save", "&Save Mail", "Ctrl+S");
    add(mn_file, Command::MailSaveAs, "mn_file_SaveAs", "Sa&ve Mail As...");
    add(mn_file, Command::MailDelete, "mn_file_Delete", "&Delete Mail");
    mn_file->addSeparator();
    add(mn_file, Command::MailParameters, "mn_file_Parm",
        "Set Up Mail Pa&rameters, Reply/Forward Mail...", "Ctrl+R");
    add(mn_file, Command::Slideshow, "mn_file_Slideshow",
        "Turn Pages into Au&tomatic Slideshow...");
    add(mn_file, Command::RunMailInBrowser, "mn_file_RunHTML", "Run M&ail", "Ctrl+W");
    add(mn_file, Command::RunMailInPlayer, "mn_File_Run", "&Play Mail", "Ctrl+A");
    mn_file->addSeparator();
    add(mn_file, Command::Connect, "mn_file_Connect",
        "&Connect To My E-mail Software/Mail Server...")
        ->setCheckable(true);
    add(mn_file, Command::Send, "mn_file_Send", "S&end Mail", "Ctrl+E");
    mn_file->addSeparator();
    add(mn_file, Command::CopyFileName, "mn_file_CopyName", "Copy Mail &File Name");
    add(mn_file, Command::CopyAttachmentInfo, "mn_file_CopyAttachment",
        "Copy Mail Attac&hment Information");
    add(mn_file, Command::MailActivity, "mn_file_Activity",
        "Get Mail Activit&y Information for Technical Support");
    mn_file->addSeparator();
    add(mn_file, Command::Exit, "mn_file_Exit", "E&xit");
    // The second recent block comes last, after Exit.
    m_recentEnd = addRecent(mn_file, "mn_file_History");

    mn_Page = menu(owner, "mn_Page", "&Page");
    add(mn_Page, Command::PageAdd, "mn_Page_Add", "A&dd Page...", "Ctrl+D");
    add(mn_Page, Command::PageTitle, "mn_Page_Title", "Change Page &Title...", "Ctrl+T");
    add(mn_Page, Command::PageOrder, "mn_Page_Order", "Change Page &Order...", "Ctrl+O");
    mn_Page->addSeparator();
    add(mn_Page, Command::RunPage, "mn_Page_Run", "&Run Page", "Ctrl+Q")->setCheckable(true);
    add(mn_Page, Command::PrintPage, "mn_Page_Print", "&Print Page...");
    mn_Page->addSeparator();
    add(mn_Page, Command::PageDelete, "mn_Page_Delete", "De&lete Page");
    mn_Page->addSeparator();
    add(mn_Page, Command::MinimizeAllPages, "mn_Page_MinimizeAll", "Minimize &All Pages");
    add(mn_Page, Command::RestoreAllPages, "mn_Page_RestoreAll", "R&estore All Pages");

    mn_object = menu(owner, "mn_object", "&Object");
    add(mn_object, Command::AddPicture, "mn_object_picture",
        "Add &Picture Object (Picture Or File Attachment)...");
    add(mn_object, Command::AddTitle, "mn_object_Title",
        "Add &Title Object (3D Text Or Web/E-mail Address)...");
    add(mn_object, Command::AddMessage, "mn_object_message",
        "Add &Message Object (Text with Nice Layout)");

    mn_Tool = menu(owner, "mn_Tool", "&Tools");
    add(mn_Tool, Command::AddressBook, "mn_tool_AddressBook", "Set Up Address Boo&k...", "Ctrl+K");
    add(mn_Tool, Command::SpecialDays, "mn_tool_SpecialDays", "Set Up Special Da&ys...", "Ctrl+Y");
    add(mn_Tool, Command::AudioSettings, "mn_tool_Audio", "Set Up A&udio Properties...");
    add(mn_Tool, Command::StartupOptions, "mn_tool_Startup", "Set Up Startup &Options...");
    add(mn_Tool, Command::MailDestination, "mn_tool_MailDestination",
        "Specify How to Sen&d Out E-mails...");
    mn_Tool->addSeparator();
    add(mn_Tool, Command::AudioPad, "mn_tool_AudioPad", "Show Audio &Pad...", "Ctrl+P")
        ->setCheckable(true);
    add(mn_Tool, Command::FormatPad, "mn_tool_FormatPad", "Show &Format Pad...", "Ctrl+F")
        ->setCheckable(true);
    add(mn_Tool, Command::Wizard, "mn_tool_Wizard", "Show &Quillo Wizard...", "F2")
        ->setCheckable(true);
    // Hidden, yet F4 still runs it, because commandForKey maps F4 to ChangeLanguage whether or not
    // the menu item is visible.
    add(mn_Tool, Command::ChangeLanguage, "mn_tool_Language", "Change &Language", "F4")
        ->setVisible(false);

    mn_Help = menu(owner, "mn_Help", "&Help");
    add(mn_Help, Command::HelpTopics, "mn_help_Topics", "Help &Topics");
    add(mn_Help, Command::GettingStarted, "mn_help_GettingStarted", "&Getting Started");
    add(mn_Help, Command::SendingOnline, "mn_help_SendOnline", "&Sending Online E-mails");
    add(mn_Help, Command::LatestFeatures, "mn_help_Latest", "Checking the &Latest Features");
    add(mn_Help, Command::ContactingUs, "mn_help_Contact", "&Contacting Us");
    mn_Help->addSeparator();
    add(mn_Help, Command::About, "mn_help_About", "&About Quillo...");
}

QMenu *MainMenus::menu(QWidget *owner, const char *name, const char *title) {
    // Parented to owner, which deletes it; nothing adds it to a menu bar.
    auto *created = new QMenu(QString::fromUtf8(title), owner);
    created->setObjectName(QLatin1String(name));
    return created;
}

QAction *MainMenus::add(QMenu *menu, Command command, const char *name, const char *text,
                        const char *shortcut) {
    QString caption = QString::fromUtf8(text);
    // Qt shows the text after a tab as the item's shortcut column without binding the key: "&Save
    // Mail" becomes "&Save Mail\tCtrl+S".
    if (shortcut) caption += QLatin1Char('\t') + QLatin1String(shortcut);
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // The connection ends when menu is destroyed; the lambda captures this and the command by
    // value.
    QObject::connect(action, &QAction::triggered, menu, [this, command] { m_run(command); });
    // Entries stay in creation order; actions() returns every entry that shares a command.
    m_actions.append({command, action});
    return action;
}

QList<QAction *> MainMenus::addRecent(QMenu *menu, const char *name) {
    // Index 0 is the separator named name_0; items 1 to 6 are named, for example,
    // "mn_file_Recent_3", and that item calls m_openRecent(3).
    QList<QAction *> items{menu->addSeparator()};
    items.first()->setObjectName(QStringLiteral("%1_0").arg(QLatin1String(name)));
    for (int i = 1; i <= 6; ++i) {
        QAction *item = menu->addAction(QString());
        item->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        QObject::connect(item, &QAction::triggered, menu, [this, i] { m_openRecent(i); });
        items.append(item);
    }
    // The separator and all six items start hidden, until showRecent gets captions.
    for (QAction *item : items)
        item->setVisible(false);
    return items;
}

QList<QAction *> MainMenus::actions(Command command) const {
    QList<QAction *> found;
    for (const auto &[entry, action] : m_actions)
        if (entry == command) found.append(action);
    return found;
}

QAction *MainMenus::action(Command command) const {
    const QList<QAction *> found = actions(command);
    // The first item made for the command, or nullptr when none was made.
    return found.isEmpty() ? nullptr : found.first();
}

void MainMenus::showRecent(const QStringList &captions) {
    // Both blocks get the same captions.
    for (QList<QAction *> *items : {&m_recentOpen, &m_recentEnd}) {
        (*items)[0]->setVisible(!captions.isEmpty());
        for (int i = 1; i < items->size(); ++i) {
            // With two captions, items 1 and 2 show captions[0] and captions[1], and items 3 to 6
            // are hidden and cleared; captions past the sixth are ignored.
            const bool shown = i <= captions.size();
            (*items)[i]->setVisible(shown);
            (*items)[i]->setText(shown ? captions[i - 1] : QString());
        }
    }
}

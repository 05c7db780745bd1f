#pragma once

#include <optional>
#include <QString>

// Every command of the main window: its menu items, buttons, toggles and keys all run
// one of these.
enum class Command {
    // Mail
    MailNewWithTemplate,
    MailNew,
    OpenInbox,
    OpenOutbox,
    OpenSentItems,
    OpenLastAccessed,
    MailClose,
    MailParameters,
    MailSave,
    MailSaveAs,
    Slideshow,
    RunMailInBrowser,
    RunMailInPlayer,
    MailDelete,
    Connect,
    Send,
    CopyFileName,
    CopyAttachmentInfo,
    MailActivity,
    Exit,
    // Page
    PageAdd,
    PageTitle,
    PageOrder,
    RunPage,
    PrintPage,
    PageDelete,
    MinimizeAllPages,
    RestoreAllPages,
    // Objects
    AddPicture,
    AddTitle,
    AddMessage,
    // Tools
    AddressBook,
    SpecialDays,
    AudioSettings,
    StartupOptions,
    MailDestination,
    AudioPad,
    FormatPad,
    Wizard,
    ChangeLanguage,
    // Help
    HelpTopics,
    GettingStarted,
    SendingOnline,
    LatestFeatures,
    ContactingUs,
    About,
    // Buttons and labels of the window
    HelpMainWindow,
    CreateMailMenu,
    OpenMailMenu,
    SpecialDaysList,
    Minimize,
    Close,
    // Keys only
    PublishForWeb,
    PublishForWebTesting,
};

// The name other windows call a command by (the handler names of the main window, such
// as "mn_file_Save_Click"), and back.
QString commandName(Command command);
std::optional<Command> commandFromName(const QString &name);

/*
 * Maps each Command to the handler-style name other windows use for it, and back, through one
 * constant table searched from the start in both directions.
 */
#include "app/Command.h"

#include <array>
#include <utility>

namespace {

using Entry = std::pair<Command, const char *>;

// The table holds one entry for each enumerator, in the enum's order. Because lookup by name
// ignores case, names that differ only in case would resolve to the first of them.
constexpr std::array kNames = {
    Entry{Command::MailNewWithTemplate, "mn_file_NewTemplate_Click"},
    Entry{Command::MailNew, "mn_file_New_Click"},
    Entry{Command::OpenInbox, "mn_file_OpenInbox_Click"},
    Entry{Command::OpenOutbox, "mn_file_OpenOutbox_Click"},
    Entry{Command::OpenSentItems, "mn_file_OpenSent_Click"},
    Entry{Command::OpenLastAccessed, "mn_file_OpenLast_Click"},
    Entry{Command::MailClose, "mn_file_Close_Click"},
    Entry{Command::MailParameters, "mn_file_Parm_Click"},
    Entry{Command::MailSave, "mn_file_Save_Click"},
    Entry{Command::MailSaveAs, "mn_file_SaveAs_Click"},
    Entry{Command::Slideshow, "mn_file_Slideshow_Click"},
    Entry{Command::RunMailInBrowser, "cmd_RunHTML_Click"},
    Entry{Command::RunMailInPlayer, "mn_File_Run_Click"},
    Entry{Command::MailDelete, "mn_file_Delete_Click"},
    Entry{Command::Connect, "mn_file_Connect_Click"},
    Entry{Command::Send, "mn_file_Send_Click"},
    Entry{Command::CopyFileName, "mn_file_CopyName_Click"},
    Entry{Command::CopyAttachmentInfo, "mn_file_CopyAttachment_Click"},
    Entry{Command::MailActivity, "mn_file_Activity_Click"},
    Entry{Command::Exit, "mn_file_Exit_Click"},
    Entry{Command::PageAdd, "mn_Page_Add_Click"},
    Entry{Command::PageTitle, "mn_Page_Title_Click"},
    Entry{Command::PageOrder, "mn_Page_Order_Click"},
    Entry{Command::RunPage, "mn_Page_Run_Click"},
    Entry{Command::PrintPage, "mn_Page_Print_Click"},
    Entry{Command::PageDelete, "mn_Page_Delete_Click"},
    Entry{Command::MinimizeAllPages, "mn_Page_MinimizeAll_Click"},
    Entry{Command::RestoreAllPages, "mn_Page_RestoreAll_Click"},
    Entry{Command::AddPicture, "mn_object_picture_Click"},
    Entry{Command::AddTitle, "mn_object_Title_Click"},
    Entry{Command::AddMessage, "mn_object_message_Click"},
    Entry{Command::AddressBook, "mn_tool_AddressBook_Click"},
    Entry{Command::SpecialDays, "mn_tool_SpecialDays_Click"},
    Entry{Command::AudioSettings, "mn_tool_Audio_Click"},
    Entry{Command::StartupOptions, "mn_tool_Startup_Click"},
    Entry{Command::MailDestination, "mn_tool_MailDestination_Click"},
    Entry{Command::AudioPad, "mn_tool_AudioPad_Click"},
    Entry{Command::FormatPad, "mn_tool_FormatPad_Click"},
    Entry{Command::Wizard, "mn_tool_Wizard_Click"},
    Entry{Command::ChangeLanguage, "mn_tool_Language_Click"},
    Entry{Command::HelpTopics, "mn_help_Topics_Click"},
    Entry{Command::GettingStarted, "mn_help_GettingStarted_Click"},
    Entry{Command::SendingOnline, "mn_help_SendOnline_Click"},
    Entry{Command::LatestFeatures, "mn_help_Latest_Click"},
    Entry{Command::ContactingUs, "mn_help_Contact_Click"},
    Entry{Command::About, "mn_help_About_Click"},
    Entry{Command::HelpMainWindow, "cmd_Help_Click"},
    Entry{Command::CreateMailMenu, "cmd_New_Click"},
    Entry{Command::OpenMailMenu, "cmd_Open_Click"},
    Entry{Command::SpecialDaysList, "cmd_SpecialDays_Click"},
    Entry{Command::Minimize, "lbl_Minimize_Click"},
    Entry{Command::Close, "lbl_Close_Click"},
    Entry{Command::PublishForWeb, "PublishForWeb"},
    Entry{Command::PublishForWebTesting, "PublishForWebTesting"},
};

} // namespace

// Returns an empty QString for a command absent from the table.
QString commandName(Command command) {
    // Here entry binds the Command and name the text; commandFromName binds them the other way
    // round.
    for (const auto &[entry, name] : kNames)
        if (entry == command) return QLatin1String(name);
    return {};
}

// Lookup ignores case: "MN_FILE_SAVE_CLICK" gives Command::MailSave. The first match in table
// order wins, and an unknown name gives nullopt.
std::optional<Command> commandFromName(const QString &name) {
    for (const auto &[command, entry] : kNames)
        if (name.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0) return command;
    return std::nullopt;
}

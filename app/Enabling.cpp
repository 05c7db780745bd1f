/*
 * Maps each main-window command to the facts it depends on. Save needs unsaved changes, most page
 * and object commands need a current page, and ordering or deleting pages needs more than one
 * page.
 */
#include "app/Enabling.h"

bool isEnabled(Command command, const EnablingFacts &facts) {
    switch (command) {
    case Command::MailSave:
        return facts.mailChanged;
    case Command::MailParameters:
    case Command::MailSaveAs:
    case Command::RunMailInBrowser:
    case Command::RunMailInPlayer:
    case Command::MailClose:
    case Command::PageTitle:
    case Command::PrintPage:
    case Command::PageAdd:
    case Command::MinimizeAllPages:
    case Command::RestoreAllPages:
    case Command::RunPage:
    case Command::AddPicture:
    case Command::AddTitle:
    case Command::AddMessage:
    case Command::FormatPad:
        return facts.hasPage;
    case Command::AudioPad:
        return facts.hasPage && facts.soundCard;
    case Command::Slideshow:
        return facts.mailHasFileName;
    case Command::Send:
        // Send also works without a page, provided the Outbox holds mail and the connection toggle
        // is on.
        return facts.hasPage || (facts.outboxHasMail && facts.connectOn);
    case Command::MailDelete:
        return facts.mailFileExists;
    case Command::PageOrder:
    case Command::PageDelete:
        // With a single page, reordering or deleting pages is never offered.
        return facts.pageCount > 1;
    default:
        return true;
    }
}

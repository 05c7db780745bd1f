/*
 * Hands the proposed text, the isNew flag and the mode (-1 page name, 0 title text) to the dialog
 * through shared program values, and reads the accepted text back from the same value.
 */
#include "app/mail/TextInput.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "text/frm_TextInput.h"
#include "util/ProgramValues.h"

std::optional<QString> runTextInput(const QString &proposed, bool isNew, bool pageName) {
    gs_DialogText = proposed;
    gv_DialogResult = isNew;
    gi_DialogMode = pageName ? -1 : 0;
    frm_TextInput form;
    if (platform::dialogs().execModal(form) != QDialog::Accepted) return std::nullopt;
    return gs_DialogText;
}

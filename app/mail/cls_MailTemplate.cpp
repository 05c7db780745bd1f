/*
 * Decides from a file's path whether a mail is a template, and turns that into a go-on (0) or stop
 * (-1) answer for sending, saving and opening. Every check goes through of_IsMailTemplate.
 * Refusals and the open warning reach the user through showWithNewHint, which adds the hint on
 * making a mail from a template.
 */
#include "app/mail/cls_MailTemplate.h"

#include "app/mail/MailBoxes.h"
#include "platform/Messages.h"
#include "platform/Services.h"

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The catalogue text of key followed by the hint how to make a mail from a template.
int showWithNewHint(const QString &key, const QStringList &values, MsgIcon icon) {
    platform::MessageBoxRequest request;
    request.key = key;
    // The key's text and the hint are joined with two spaces between them. The values fill only
    // the key's text.
    request.text = platform::messageText(key, values) + QStringLiteral("  ") +
                   platform::messageText(QStringLiteral("msg_NewWithTemplate"));
    request.title = platform::programTitle();
    request.icon = icon;
    // Returns the box's answer. The callers here ignore it, because these boxes only inform the
    // user.
    return platform::messageBox().show(request);
}

} // namespace

bool cls_MailTemplate::of_IsMailTemplate(const QString &file) {
    QString templates = mailboxes::folder(QStringLiteral("Template"));
    // chop(1) drops the last character of the template folder path, so the prefix test below
    // compares against that shorter string.
    templates.chop(1);
    // Case is ignored, so a path that differs from the folder only in letter case still counts as
    // a template.
    return file.startsWith(templates, Qt::CaseInsensitive);
}

int cls_MailTemplate::of_SendTemplate(const QString &file) const {
    if (!of_IsMailTemplate(file)) return 0;
    showWithNewHint(QStringLiteral("msg_CanNotSendTemplate"), {file}, MsgIcon::Exclamation);
    return -1;
}

int cls_MailTemplate::of_SaveToTemplate(const QString &oldFile, const QString &newFile) const {
    const bool fromTemplate = of_IsMailTemplate(oldFile);
    const bool toTemplate = of_IsMailTemplate(newFile);
    // Saving a template to another template, or a plain mail to another plain mail, needs no
    // question and goes on.
    if (fromTemplate == toTemplate) return 0;
    // Saving into the template folder goes on only when the user answers Yes. Any other answer
    // gives -1.
    if (toTemplate)
        return platform::showMessage(QStringLiteral("msg_SureToSaveTemplate"), {newFile},
                                     MsgIcon::Question, MsgButtons::YesNo, 2) == platform::MsgYes
                   ? 0
                   : -1;
    // Only a template being saved outside the template folder reaches this point, and it is always
    // refused.
    showWithNewHint(QStringLiteral("msg_SaveToTemplateFolder"), {}, MsgIcon::Exclamation);
    return -1;
}

void cls_MailTemplate::of_ShowOpenMessage(const QString &file) const {
    if (of_IsMailTemplate(file))
        showWithNewHint(QStringLiteral("msg_OpenTemplateWarning"), {file}, MsgIcon::Information);
}

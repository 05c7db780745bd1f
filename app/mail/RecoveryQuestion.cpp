/*
 * Asks about one left mail with a Yes/No/Cancel box whose buttons are captioned Recover, Discard
 * and Later. The text names the mail by its file name, or by the catalogue's word for a new mail
 * when it was never saved, along with its last autosave time in the locale's short format. The
 * answer is then turned into a RecoveryAnswer.
 */
#include "app/mail/RecoveryQuestion.h"

#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QFileInfo>
#include <QLocale>

RecoveryAnswer askRecovery(const RecoveryPackage &left) {
    platform::MessageBoxRequest request;
    request.key = QStringLiteral("msg_RecoverMail");
    const QString name = left.mailFile.isEmpty()
                             ? platform::messageText(QStringLiteral("msg_RecoverNewMail"))
                             : QFileInfo(left.mailFile).fileName();
    request.text = platform::messageText(
        request.key, {name, QLocale().toString(left.saved, QLocale::ShortFormat)});
    request.title = platform::programTitle();
    request.icon = platform::MsgIcon::Question;
    request.buttons = platform::MsgButtons::YesNoCancel;
    request.captions = {platform::messageText(QStringLiteral("msg_RecoverButton")),
                        platform::messageText(QStringLiteral("msg_DiscardButton")),
                        platform::messageText(QStringLiteral("msg_LaterButton"))};
    // Yes recovers and No discards; Cancel, and any other answer the box gives, leaves the package
    // for later.
    switch (platform::messageBox().show(request)) {
    case platform::MsgYes:
        return RecoveryAnswer::Recover;
    case platform::MsgNo:
        return RecoveryAnswer::Discard;
    default:
        return RecoveryAnswer::Later;
    }
}

/*
 * Reads and writes the SMTP connection settings in the "Connection" section of the user INI file,
 * with the password kept in the desktop keyring only while remembering is on. of_Load fills the
 * fields from the file and fetches a remembered password under a key built from the e-mail address
 * and host. of_Save writes the items, then stores or removes the keyring entry, and writes the
 * RememberPassword flag last. of_Edit chains load, the modal dialog and save, removing an entry
 * left under the old account's key.
 */
#include "send/cls_MailConnectionParm.h"

#include "document/cls_IOItem.h"
#include "document/cls_Profile.h"
#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "send/frm_MailConnectionParm.h"
#include "send/PasswordStore.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Section = QStringLiteral("Connection");
}

int cls_MailConnectionParm::usualPort(const QString &security) {
    // "tls" is the implicit-TLS port 465 and "none" the plain port 25; "auto", "starttls" and any
    // unknown text fall through to 587.
    if (security == QLatin1String("tls")) return 465;
    if (security == QLatin1String("none")) return 25;
    return 587;
}

int cls_MailConnectionParm::port() const {
    // toInt yields 0 for empty or non-numeric text, so "", "abc" and "-5" all lead to the usual
    // port, while "2525" is used as given.
    const int given = SMTPPort.toInt();
    return given > 0 ? given : usualPort(Security);
}

QString cls_MailConnectionParm::settingsFile() {
    return platform::appFolder() + QStringLiteral("User/User.INI");
}

bool cls_MailConnectionParm::makeSettingsFolder() {
    return QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
}

int cls_MailConnectionParm::of_Load() {
    cls_IOItem items;
    if (items.of_Register(settingsFile()) != 0) {
        platform::showMessage(QStringLiteral("msg_FailedToReadFromFile"), {settingsFile(), {}},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    UserName = items.UserName(Section);
    UserEMail = items.UserEMail(Section);
    MailHost = items.MailHost(Section);
    // Normalized through toInt: " 587 " is stored as "587", and a blank or unreadable value
    // becomes "0", the usual port.
    SMTPPort = QString::number(items.SMTPPort(Section).trimmed().toInt());
    const QString security = items.Security(Section).trimmed().toLower();
    // Lowercased so that "TLS" matches usualPort's "tls"; a blank value means "auto".
    Security = security.isEmpty() ? QStringLiteral("auto") : security;
    CAFile = items.CAFile(Section);
    PlainAuthHost = items.PlainAuthHost(Section);
    cls_Profile flags;
    flags.of_Register(settingsFile());
    RememberPassword = flags.of_Read(Section, QStringLiteral("RememberPassword")).toInt() != 0;
    // A keyring that does not answer now leaves the box to be filled in by hand.
    if (RememberPassword) passwordstore::load(passwordstore::keyFor(UserEMail, MailHost), Password);
    return 0;
}

int cls_MailConnectionParm::of_Save() {
    if (!makeSettingsFolder()) return -1;
    cls_IOItem items;
    if (items.of_Register(settingsFile()) != 0) return -1;
    items.UserName(Section, UserName);
    items.UserEMail(Section, UserEMail);
    items.MailHost(Section, MailHost);
    items.SMTPPort(Section, SMTPPort);
    items.Security(Section, Security);
    // The items are flushed before the keyring is touched, so a failed write returns -1 with the
    // keyring unchanged.
    if (items.hasWriteError() || items.of_FlushCache() != 0) return -1;
    const QString key = passwordstore::keyFor(UserEMail, MailHost);
    if (RememberPassword) {
        QString why;
        const passwordstore::Result saved = passwordstore::save(key, Password, &why);
        if (saved != passwordstore::Result::Done) {
            // A keyring that refuses does not fail the save. The flag is turned off so the file
            // never claims a password the keyring lacks, and the warning gives the reason.
            RememberPassword = false;
            platform::showMessage(QStringLiteral("msg_PasswordNotRemembered"),
                                  {saved == passwordstore::Result::NoKeyring
                                       ? QStringLiteral("no desktop keyring answers.")
                                       : why},
                                  platform::MsgIcon::Exclamation);
        }
    } else {
        // With remembering off, any entry under the current key is removed, so an earlier stored
        // password does not outlive the choice.
        passwordstore::remove(key);
    }
    cls_Profile flags;
    flags.of_Register(settingsFile());
    // Written last, so it carries the reset made above when the keyring refused; its result is the
    // method's result.
    return flags.of_Write(Section, QStringLiteral("RememberPassword"),
                          QString::number(RememberPassword ? 1 : 0));
}

int cls_MailConnectionParm::of_Edit() {
    if (of_Load() != 0) return -1;
    frm_MailConnectionParm dialog(*this);
    if (platform::dialogs().execModal(dialog) != QDialog::Accepted) return -1;
    // Key and flag are taken before the assignment below overwrites both with the dialog's
    // parameters.
    const QString oldKey = passwordstore::keyFor(UserEMail, MailHost);
    const bool remembered = RememberPassword;
    *this = dialog.parameters();
    // A password remembered for another account or server is not left behind.
    if (remembered && oldKey != passwordstore::keyFor(UserEMail, MailHost))
        passwordstore::remove(oldKey);
    if (of_Save() != 0) {
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {settingsFile(), {}},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    return 0;
}

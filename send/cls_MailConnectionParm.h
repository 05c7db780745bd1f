#pragma once

#include <QString>

// The connection to the user's SMTP server: the "Connection" items of the user settings
// and the password, which lives only in memory.
class cls_MailConnectionParm {
public:
    QString UserName;
    QString UserEMail;
    QString MailHost;
    QString SMTPPort = QStringLiteral("0");    // "0": the default port of the security used
    QString Security = QStringLiteral("auto"); // auto, starttls, tls or none
    QString CAFile;
    QString PlainAuthHost; // the one server that may get a password without TLS
    QString Password;
    // The password is kept in the desktop keyring between runs (never in a file).
    bool RememberPassword = false;

    // The port a security choice uses unless another is given: 465, 25 or 587.
    static int usualPort(const QString &security);
    // The port to reach: SMTPPort, or the usual one of the security when it is "0".
    int port() const;

    // "User/User.INI" under the program folder.
    static QString settingsFile();
    // Makes the folder of the settings file; false when it cannot be made.
    static bool makeSettingsFolder();
    // 0, or -1 after a warning. A remembered password comes from the keyring.
    int of_Load();
    // The items; with RememberPassword the password goes to the keyring, else it is taken
    // out of it. 0, or -1 when the items could not be written.
    int of_Save();
    // Loads, lets the user confirm the parameters and stores them. 0, or -1 when cancelled
    // or failed.
    int of_Edit();
};

/*
 * Sends mail packages through the SMTP server of the user settings. The packages and the --to
 * address are checked before the connection settings load. The password then comes from a file,
 * from the loaded settings, or from the terminal, in that order. Status lines and the activity log
 * go to standard error.
 */
#include "qlotool/Commands.h"

#include "document/cls_IOMail.h"
#include "send/cls_CheckEmail.h"
#include "send/cls_Mail.h"
#include "send/OutgoingPackage.h"

#include <QFile>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace qlotool {

namespace {

// A line typed on the terminal without echo; empty when there is no terminal.
QString askPassword(QTextStream &err) {
    // Without a terminal there is no prompt and the password stays empty.
    if (!isatty(STDIN_FILENO)) return {};
    err << "SMTP password: " << Qt::flush;
    termios old{};
    tcgetattr(STDIN_FILENO, &old);
    termios quiet = old;
    // Echo is turned off while the password is typed, and the old setting is put back whether or
    // not the read succeeds.
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    char buffer[1024] = {};
    const bool read = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
    err << Qt::endl;
    // fgets keeps the line end, so the newline and any carriage return are removed.
    return read ? QString::fromUtf8(buffer).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))
                : QString();
}

} // namespace

int send(Console &console, const QStringList &arguments) {
    QStringList packages;
    QString to;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--to")) {
            // A --to with nothing after it is a usage error; a later --to replaces an earlier one.
            if (++i >= arguments.size())
                return usage(console, QStringLiteral("--to needs an address"));
            to = arguments[i];
        } else {
            packages << arguments[i];
        }
    }
    if (packages.isEmpty())
        return usage(console, QStringLiteral("send needs at least one package"));
    if (!to.isEmpty() && cls_CheckEmail::of_Check(to, true, true) != 0) return UsageError;
    for (const QString &package : packages)
        if (!cls_IOMail::of_MailFileExists(package)) return Failed;

    OutgoingPackageFile outgoing;
    cls_Mail mail(outgoing);
    if (mail.connection.of_Load() != 0) return Failed;
    const QByteArray passwordFile = qgetenv("QUILLO_SMTP_PASSWORD_FILE");
    if (!passwordFile.isEmpty()) {
        QFile file(QString::fromLocal8Bit(passwordFile));
        if (!file.open(QIODevice::ReadOnly)) {
            console.err << "qlotool: cannot read the password file: " << file.errorString()
                        << Qt::endl;
            return Failed;
        }
        // Only the first line of the file is used, with surrounding whitespace trimmed.
        mail.connection.Password = QString::fromUtf8(file.readLine()).trimmed();
    } else if (mail.connection.Password.isEmpty()) {
        // A password the user chose to remember came from the keyring with the settings.
        mail.connection.Password = askPassword(console.err);
    }
    mail.overrideTo = to;
    QTextStream &err = console.err;
    mail.onStatus = [&err](const QString &text) {
        if (!text.isEmpty()) err << text << Qt::endl;
    };
    const int result = mail.of_SendList(packages);
    // The log is written even when sending failed.
    err << mail.activityLog().Retrieve() << Qt::flush;
    return result == 0 ? Success : Failed;
}

} // namespace qlotool

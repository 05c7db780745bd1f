#include "document/tool/QloTool.h"

#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/cls_IOPage.h"
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "platform/Messages.h"
#include "send/cls_CheckEmail.h"
#include "send/cls_Mail.h"
#include "send/OutgoingPackage.h"
#include "send/PageSetFromDescriptions.h"
#include "util/cls_File.h"
#include "util/PathNames.h"
#include "util/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

QString yesNo(int flag) {
    return flag ? QStringLiteral("yes") : QStringLiteral("no");
}

int addressCount(const QString &list) {
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    int count = 0;
    for (const QString &part : list.split(separators))
        count += part.trimmed().isEmpty() ? 0 : 1;
    return count;
}

// A line typed on the terminal without echo; empty when there is no terminal.
QString askPassword(QTextStream &err) {
    if (!isatty(STDIN_FILENO)) return {};
    err << "SMTP password: " << Qt::flush;
    termios old{};
    tcgetattr(STDIN_FILENO, &old);
    termios quiet = old;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    char buffer[1024] = {};
    const bool read = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
    err << Qt::endl;
    return read ? QString::fromUtf8(buffer).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))
                : QString();
}

} // namespace

int QloTool::run(const QStringList &arguments) {
    const QString command = arguments.value(0);
    const qsizetype operands = arguments.size() - 1;
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help"))
        return help();
    if (command == QLatin1String("info") && operands == 1) return info(arguments[1]);
    if (command == QLatin1String("unpack") && operands == 2)
        return unpack(arguments[1], arguments[2]);
    if (command == QLatin1String("pack") && operands == 2) return pack(arguments[1], arguments[2]);
    if (command == QLatin1String("web") && operands == 2) return web(arguments[1], arguments[2]);
    if (command == QLatin1String("outgoing") &&
        (operands == 2 || (operands == 3 && arguments[3] == QLatin1String("--runner"))))
        return outgoing(arguments[1], arguments[2], operands == 3);
    if (command == QLatin1String("send")) return send(arguments.mid(1));
    if (command.isEmpty()) return usage(QStringLiteral("no command given"));
    return usage(QStringLiteral("unknown command or wrong number of arguments: ") +
                 arguments.join(QLatin1Char(' ')));
}

int QloTool::help() {
    m_out << "Usage: qlotool COMMAND ARGUMENTS\n"
             "\n"
             "Works with Quillo mail packages (.qlo files).\n"
             "\n"
             "Commands:\n"
             "  info FILE.qlo         check the package as opening it does and print its\n"
             "                        subject, sender, recipients, slideshow and pages\n"
             "                        (the blind-copy list only as a count)\n"
             "  unpack FILE.qlo DIR   unpack every file of the package into DIR\n"
             "  pack DIR FILE.qlo     pack the files of DIR (not its subfolders or links)\n"
             "                        into FILE.qlo, replacing it only once complete\n"
             "  web FILE.qlo DIR      unpack into DIR and write its Web pages afresh from\n"
             "                        the package's page descriptions (without the\n"
             "                        descriptions and extra data); start page\n"
             "                        DIR/$QLO$_Index.htm; DIR must not be the folder\n"
             "                        of FILE.qlo\n"
             "  outgoing FILE.qlo DIR [--runner]\n"
             "                        write into DIR (made when missing) what sending\n"
             "                        FILE.qlo as an attachment sends: the package\n"
             "                        without its blind-copy list (its voices compressed\n"
             "                        when the mail asks for that, its Web pages written\n"
             "                        from its descriptions when it has none) and, with\n"
             "                        --runner, the self-running FILE.run; prints the\n"
             "                        paths written\n"
             "  send FILE.qlo... [--to ADDR]\n"
             "                        send the packages through the SMTP server of the\n"
             "                        \"Connection\" section of User/User.INI, to the\n"
             "                        recipients of each package (or ADDR); the password\n"
             "                        comes from the file named by QUILLO_SMTP_PASSWORD_FILE,\n"
             "                        else from the desktop keyring when remembered there,\n"
             "                        else it is asked on the terminal; the activity log\n"
             "                        goes to standard error\n"
             "  --help                show this text\n"
             "\n"
             "Exit codes:\n"
             "  0  done\n"
             "  1  wrong usage\n"
             "  2  the package was refused or could not be read or written, or a mail\n"
             "     was not accepted by the server (the reason is printed on standard\n"
             "     error)\n";
    m_out.flush();
    return Success;
}

int QloTool::usage(const QString &problem) {
    m_err << "qlotool: " << problem << "\nTry 'qlotool --help'." << Qt::endl;
    return UsageError;
}

int QloTool::info(const QString &mailFile) {
    if (!cls_IOMail::of_MailFileExists(mailFile)) return Failed;
    const ScratchFolder scratch;
    if (scratch.path().isEmpty() ||
        cls_Unzip().of_UnzipExt(mailFile, scratch.path(),
                                {QStringLiteral("*.ini"), QStringLiteral("*.dat")}) != 0 ||
        MailDescription::checkHeader(MailDescription::pathIn(scratch.path())) != 0)
        return Failed;

    const MailParameters mail = MailDescription::read(scratch.path());
    cls_IOItem description;
    description.of_Register(MailDescription::pathIn(scratch.path()));
    const QStringList pages = MailDescription::pages(scratch.path());

    QString sender = mail.UserName;
    if (!mail.UserEMail.isEmpty())
        sender += (sender.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('<') +
                  mail.UserEMail + QLatin1Char('>');
    m_out << "File:      " << mailFile << '\n'
          << "Version:   " << description.Version(MailDescription::MailSection) << '\n'
          << "Subject:   " << mail.Subject << '\n'
          << "From:      " << sender << '\n'
          << "To:        " << mail.SendTo << '\n'
          << "CC:        " << mail.CCTo << '\n'
          << "BCC:       " << addressCount(mail.BCCTo) << " address(es), not shown\n"
          << "Sent:      " << mail.SentDateTime << '\n'
          << "Slideshow: every " << mail.SlideAutoInterval << " s, random order "
          << yesNo(mail.SlideAutoRandom) << ", starts by itself " << yesNo(mail.SlideAutoRun)
          << '\n'
          << "Pages:     " << pages.size() << '\n';
    cls_IOItem page;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString file = scratch.path() + pages[i];
        page.of_Register(file);
        m_out << "  " << (i + 1) << ". " << pages[i];
        if (QFileInfo::exists(file) && cls_IOPage().of_Open(file).isEmpty())
            m_out << "  \"" << page.Text(MailDescription::PageSection) << '"';
        else
            m_out << "  (missing or unreadable)";
        m_out << '\n';
    }
    m_out.flush();
    return Success;
}

int QloTool::unpack(const QString &mailFile, const QString &folder) {
    if (!cls_IOMail::of_MailFileExists(mailFile)) return Failed;
    return cls_Unzip().of_Unzip(mailFile, folder) == 0 ? Success : Failed;
}

int QloTool::pack(const QString &folder, const QString &mailFile) {
    if (!QFileInfo(folder).isDir()) return usage(QStringLiteral("not a folder: ") + folder);
    return cls_Zip().of_Zip(pathnames::fixPath(folder) + QStringLiteral("*.*"), mailFile, true) == 0
               ? Success
               : Failed;
}

int QloTool::web(const QString &mailFile, const QString &folder) {
    // The descriptions removed afterwards could be those of other mails kept there.
    const QString mailFolder = QFileInfo(mailFile).absoluteDir().canonicalPath();
    if (!mailFolder.isEmpty() && QFileInfo(folder).canonicalFilePath() == mailFolder) {
        platform::showMessage(QStringLiteral("msg_CannotCopyToSameLocation"), {folder},
                              platform::MsgIcon::Exclamation);
        return Failed;
    }
    if (unpack(mailFile, folder) != Success) return Failed;
    const QString target = pathnames::fixPath(folder);
    if (pagesetfromdescriptions::write(target) != 0) return Failed;
    const cls_File files;
    if (files.of_DeleteFiles(target + QStringLiteral("$QLO$_*.dat"), false) != 0 ||
        files.of_DeleteFiles(target + QStringLiteral("$QLO$_*.ini"), false) != 0)
        return Failed;
    return Success;
}

int QloTool::outgoing(const QString &mailFile, const QString &folder, bool withRunner) {
    // As web does, a missing folder is made.
    if (!QDir().mkpath(folder)) {
        m_err << "qlotool: cannot make the folder " << folder << Qt::endl;
        return Failed;
    }
    OutgoingPackage::Files files;
    if (OutgoingPackage::of_Build(mailFile, folder, withRunner, files) != 0) return Failed;
    m_out << files.package << '\n';
    if (!files.runner.isEmpty()) m_out << files.runner << '\n';
    m_out.flush();
    return Success;
}

int QloTool::send(const QStringList &arguments) {
    QStringList packages;
    QString to;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--to")) {
            if (++i >= arguments.size()) return usage(QStringLiteral("--to needs an address"));
            to = arguments[i];
        } else {
            packages << arguments[i];
        }
    }
    if (packages.isEmpty()) return usage(QStringLiteral("send needs at least one package"));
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
            m_err << "qlotool: cannot read the password file: " << file.errorString() << Qt::endl;
            return Failed;
        }
        mail.connection.Password = QString::fromUtf8(file.readLine()).trimmed();
    } else if (mail.connection.Password.isEmpty()) {
        // A password the user chose to remember came from the keyring with the settings.
        mail.connection.Password = askPassword(m_err);
    }
    mail.overrideTo = to;
    mail.onStatus = [this](const QString &text) {
        if (!text.isEmpty()) m_err << text << Qt::endl;
    };
    const int result = mail.of_SendList(packages);
    m_err << mail.activityLog().Retrieve() << Qt::flush;
    return result == 0 ? Success : Failed;
}

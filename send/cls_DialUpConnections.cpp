#include "send/cls_DialUpConnections.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

QStringList lines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList all;
    QTextStream in(&file);
    while (!in.atEnd())
        all << in.readLine().trimmed();
    return all;
}

// The value of a prefs.js line: after the first blank followed by a double quote, up to the
// next double quote, trimmed.
QString prefValue(const QString &line) {
    const qsizetype start = line.indexOf(QStringLiteral(" \""));
    if (start < 0) return {};
    const qsizetype end = line.indexOf(QLatin1Char('"'), start + 2);
    return line.mid(start + 2, end < 0 ? -1 : end - start - 2).trimmed();
}

} // namespace

void cls_DialUpConnections::readThunderbird() {
    static const QRegularExpression email(
        QStringLiteral("\"mail\\.identity\\.[^.\"]+\\.(reply_to|useremail)\""),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression name(QStringLiteral("\"mail\\.identity\\.[^.\"]+\\.fullname\""),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression server(
        QStringLiteral("\"mail\\.smtpserver\\.[^.\"]+\\.hostname\""),
        QRegularExpression::CaseInsensitiveOption);
    const QDir root(QDir::homePath() + QStringLiteral("/.thunderbird"));
    for (const QString &profile : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Setup setup;
        for (const QString &line : lines(root.filePath(profile + QStringLiteral("/prefs.js")))) {
            const QRegularExpressionMatch mail = email.match(line);
            if (mail.hasMatch() &&
                (mail.captured(1).compare(QLatin1String("reply_to"), Qt::CaseInsensitive) == 0 ||
                 setup.Email.isEmpty()))
                setup.Email = prefValue(line);
            else if (name.match(line).hasMatch() && setup.Name.isEmpty())
                setup.Name = prefValue(line);
            else if (server.match(line).hasMatch() && setup.Server.isEmpty())
                setup.Server = prefValue(line);
        }
        if (setup.Server.isEmpty()) continue;
        setup.Account =
            QStringLiteral("[Thunderbird] ") + (setup.Name.isEmpty() ? setup.Server : setup.Name);
        m_setups << setup;
    }
}

void cls_DialUpConnections::readMsmtp() {
    Setup current;
    QString account;
    auto finish = [&] {
        if (!current.Server.isEmpty()) {
            current.Account =
                QStringLiteral("[msmtp] ") + (account.isEmpty() ? current.Server : account);
            m_setups << current;
        }
        current = Setup{};
    };
    for (const QString &line : lines(QDir::homePath() + QStringLiteral("/.msmtprc"))) {
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        const QString value = line.section(QLatin1Char(' '), 1).trimmed();
        if (key == QLatin1String("account")) {
            finish();
            account = value.section(QLatin1Char(':'), 0, 0).trimmed();
        } else if (key == QLatin1String("host")) {
            current.Server = value;
        } else if (key == QLatin1String("from")) {
            current.Email = value;
        }
    }
    finish();
}

void cls_DialUpConnections::readGit() {
    Setup setup;
    QString section;
    for (const QString &line : lines(QDir::homePath() + QStringLiteral("/.gitconfig"))) {
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed().toLower();
            continue;
        }
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (section == QLatin1String("sendemail") && key == QLatin1String("smtpserver"))
            setup.Server = value;
        else if (section == QLatin1String("sendemail") && key == QLatin1String("from"))
            setup.Email = value;
        else if (section == QLatin1String("user") && key == QLatin1String("name"))
            setup.Name = value;
        else if (section == QLatin1String("user") && key == QLatin1String("email") &&
                 setup.Email.isEmpty())
            setup.Email = value;
    }
    // A path is git's local sendmail program, not a server.
    if (setup.Server.isEmpty() || setup.Server.startsWith(QLatin1Char('/'))) return;
    setup.Account =
        QStringLiteral("[git send-email] ") + (setup.Name.isEmpty() ? setup.Server : setup.Name);
    m_setups << setup;
}

int cls_DialUpConnections::of_Get() {
    m_setups.clear();
    readThunderbird();
    readMsmtp();
    readGit();
    return int(m_setups.size()) - 1;
}

bool cls_DialUpConnections::of_Has() {
    return of_Get() >= 0;
}

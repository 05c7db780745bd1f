/*
 * Gathers mail setups already made on this computer from Thunderbird profiles, Evolution sources,
 * ~/.msmtprc and ~/.gitconfig into m_setups, in that order. of_Get clears the list and runs all
 * four readers on each call. Each reader appends only setups that name a server, labelled with its
 * source in brackets and then the name, or the server when there is no name. Missing or unreadable
 * files add nothing.
 */
#include "send/cls_DialUpConnections.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

namespace {

QStringList lines(const QString &path) {
    QFile file(path);
    // An unreadable file gives an empty list, so its source contributes nothing.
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
    // E.g. user_pref("mail.smtpserver.s1.hostname", "smtp.example.org"); gives smtp.example.org;
    // with no closing quote the rest of the line is taken.
    const qsizetype start = line.indexOf(QStringLiteral(" \""));
    if (start < 0) return {};
    const qsizetype end = line.indexOf(QLatin1Char('"'), start + 2);
    return line.mid(start + 2, end < 0 ? -1 : end - start - 2).trimmed();
}

// A key file ("[Group]" lines, then "Key=Value") as group -> key -> value.
QHash<QString, QHash<QString, QString>> keyFile(const QString &path) {
    QHash<QString, QHash<QString, QString>> groups;
    QString group;
    for (const QString &line : lines(path)) {
        // Lines before any group go under the empty group name, "#" lines are skipped, the value
        // is everything after the first "=", and a repeated key keeps its last value.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            groups[group][line.section(QLatin1Char('='), 0, 0).trimmed()] =
                line.section(QLatin1Char('='), 1).trimmed();
    }
    return groups;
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
    // Each profile folder, in name order, gives at most one setup.
    for (const QString &profile : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Setup setup;
        for (const QString &line : lines(root.filePath(profile + QStringLiteral("/prefs.js")))) {
            // Name and server keep the first match found in the file.
            const QRegularExpressionMatch mail = email.match(line);
            // A reply_to line always sets Email, so the last one found wins; useremail fills it
            // only while it is empty.
            if (mail.hasMatch() &&
                (mail.captured(1).compare(QLatin1String("reply_to"), Qt::CaseInsensitive) == 0 ||
                 setup.Email.isEmpty()))
                setup.Email = prefValue(line);
            else if (name.match(line).hasMatch() && setup.Name.isEmpty())
                setup.Name = prefValue(line);
            else if (server.match(line).hasMatch() && setup.Server.isEmpty())
                setup.Server = prefValue(line);
        }
        // A profile without an SMTP server is skipped, even when it has an identity.
        if (setup.Server.isEmpty()) continue;
        setup.Account =
            QStringLiteral("[Thunderbird] ") + (setup.Name.isEmpty() ? setup.Server : setup.Name);
        m_setups << setup;
    }
}

void cls_DialUpConnections::readEvolution() {
    // Each account is an identity source that names its transport source by uid (the
    // transport's file name); the transport holds the server.
    const QDir sources(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/evolution/sources"));
    for (const QString &file :
         sources.entryList({QStringLiteral("*.source")}, QDir::Files, QDir::Name)) {
        const auto identity = keyFile(sources.filePath(file));
        const QString transportUid =
            identity.value(QStringLiteral("Mail Submission")).value(QStringLiteral("TransportUid"));
        // A uid containing "/" is skipped, which keeps the transport file inside the sources
        // folder.
        if (!identity.contains(QStringLiteral("Mail Identity")) || transportUid.isEmpty() ||
            transportUid.contains(QLatin1Char('/')))
            continue;
        const auto transport = keyFile(sources.filePath(transportUid + QStringLiteral(".source")));
        // Only SMTP transports count, compared ignoring case.
        if (transport.value(QStringLiteral("Mail Transport"))
                .value(QStringLiteral("BackendName"))
                .compare(QLatin1String("smtp"), Qt::CaseInsensitive) != 0)
            continue;
        Setup setup;
        setup.Server =
            transport.value(QStringLiteral("Authentication")).value(QStringLiteral("Host"));
        if (setup.Server.isEmpty()) continue;
        const auto &who = identity[QStringLiteral("Mail Identity")];
        setup.Name = who.value(QStringLiteral("Name"));
        // ReplyTo is preferred; Address is used when it is empty.
        setup.Email = who.value(QStringLiteral("ReplyTo"));
        if (setup.Email.isEmpty()) setup.Email = who.value(QStringLiteral("Address"));
        setup.Account =
            QStringLiteral("[Evolution] ") + (setup.Name.isEmpty() ? setup.Server : setup.Name);
        m_setups << setup;
    }
}

void cls_DialUpConnections::readMsmtp() {
    // Settings before the first account line make a setup of their own, labelled by its host, when
    // they name one.
    Setup current;
    QString account;
    // Adds the setup in progress when it has a host, then starts a fresh one, so nothing carries
    // over between accounts.
    auto finish = [&] {
        if (!current.Server.isEmpty()) {
            current.Account =
                QStringLiteral("[msmtp] ") + (account.isEmpty() ? current.Server : account);
            m_setups << current;
        }
        current = Setup{};
    };
    for (const QString &line : lines(QDir::homePath() + QStringLiteral("/.msmtprc"))) {
        // Key and value split at the first space: "host smtp.example.org" sets Server.
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        const QString value = line.section(QLatin1Char(' '), 1).trimmed();
        if (key == QLatin1String("account")) {
            finish();
            // Only the text before ":" names the account.
            account = value.section(QLatin1Char(':'), 0, 0).trimmed();
        } else if (key == QLatin1String("host")) {
            current.Server = value;
        } else if (key == QLatin1String("from")) {
            current.Email = value;
        }
    }
    // Adds the last account, which no later account line closes.
    finish();
}

void cls_DialUpConnections::readGit() {
    // The whole file feeds a single setup.
    Setup setup;
    QString section;
    for (const QString &line : lines(QDir::homePath() + QStringLiteral("/.gitconfig"))) {
        if (line.startsWith(QLatin1Char('['))) {
            // Section names are lowercased and taken whole, so a subsection such as [sendemail
            // "x"] matches neither sendemail nor user.
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed().toLower();
            continue;
        }
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        // sendemail.from always sets Email, while user.email only fills it when empty, so from
        // wins in either order.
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
    readEvolution();
    readMsmtp();
    readGit();
    // The index of the last setup: three setups give 2, none gives -1.
    return int(m_setups.size()) - 1;
}

bool cls_DialUpConnections::of_Has() {
    // Reads every source again and rebuilds m_setups.
    return of_Get() >= 0;
}

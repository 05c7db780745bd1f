/*
 * A gtest fixture that runs one local SMTP server script under python3 for each suite, with a
 * fresh self-signed certificate, plus helpers that point a cls_Mail at it and read back what
 * arrived. SetUpTestSuite makes the certificate, starts the server and reads "name port" lines
 * until six listeners are known. SetUp fails a case when that did not happen and empties the inbox
 * folder; arrived reads the JSON files the server drops there. MailFileDesktop separately puts a
 * fake xdg-mime first on PATH, gives TMPDIR a folder of its own and records openings through a
 * FakeOpener, restoring both variables when it goes.
 */
#pragma once

#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "locale/MessageCatalogue.h"
#include "send/cls_Mail.h"
#include "send/IOutgoingFile.h"

#include "tests/support/FakeOpener.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace send_test {

using testing_support::TempHome;

inline const QString Sender = QStringLiteral("ann@example.com");
// The length 17 is given because the literal holds a NUL byte; repeated 300 times the picture is
// 5100 bytes.
inline const QByteArray Picture = QByteArray("\x89PNG\r\n.\r\n\0binary", 17).repeated(300);

// One local SMTP server process for each suite of this fixture.
class SmtpServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Each suite of this fixture starts its own server.
        s_ports.clear();
        s_dir = new QTemporaryDir;
        const QString cert = s_dir->filePath(QStringLiteral("cert.pem"));
        const QString key = s_dir->filePath(QStringLiteral("key.pem"));
        ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                    {QStringLiteral("req"), QStringLiteral("-x509"),
                                     QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                     QStringLiteral("-nodes"), QStringLiteral("-days"),
                                     QStringLiteral("1"), QStringLiteral("-subj"),
                                     QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                     QStringLiteral("subjectAltName=IP:127.0.0.1"),
                                     QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert}),
                  0);
        s_cert = cert;
        ASSERT_TRUE(QFile::exists(SMTP_SERVER_SCRIPT));
        QDir().mkpath(s_dir->filePath(QStringLiteral("in")));
        s_server = new QProcess;
        // The server's errors go straight to the test's stderr while its standard output stays
        // readable for the port lines.
        s_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        s_server->start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(SMTP_SERVER_SCRIPT), s_dir->filePath(QStringLiteral("in")), cert, key});
        ASSERT_TRUE(s_server->waitForStarted());
        // Each wait allows 15 seconds for more output; a repeated name overwrites its entry
        // without adding to the count, and a line without a second word stores port 0.
        while (s_ports.size() < 6) {
            if (!s_server->canReadLine()) ASSERT_TRUE(s_server->waitForReadyRead(15000));
            while (s_server->canReadLine()) {
                const QList<QByteArray> words = s_server->readLine().trimmed().split(' ');
                s_ports[QString::fromLatin1(words.value(0))] = words.value(1).toInt();
            }
        }
        localization::installMessageCatalogue();
    }
    static void TearDownTestSuite() {
        // Nothing to stop when the suite setup failed before starting the server.
        if (!s_server) return;
        // The server is killed outright; deleting s_dir then removes the certificate, key and
        // inbox.
        s_server->kill();
        s_server->waitForFinished();
        delete s_server;
        delete s_dir;
        s_server = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override {
        // A server that did not start fails every case rather than skipping it.
        ASSERT_TRUE(s_server && s_ports.size() >= 6) << "the local SMTP server did not start";
        clearArrived();
        // Runs after the fixture's members, home among them, are built, so the outbox folder is
        // made under whatever home is in effect for the case.
        QDir().mkpath(cls_Mail::outboxFolder());
    }

    static void clearArrived() {
        QDir in(s_dir->filePath(QStringLiteral("in")));
        // Removes every file in the inbox, not only the JSON ones.
        for (const QString &name : in.entryList(QDir::Files))
            in.remove(name);
    }

    static QList<QJsonObject> arrived() {
        QList<QJsonObject> mails;
        QDir in(s_dir->filePath(QStringLiteral("in")));
        // Sorted by file name, so mails come back in the order of their names; an unreadable or
        // malformed file gives an empty object.
        for (const QString &name :
             in.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(in.filePath(name));
            file.open(QIODevice::ReadOnly);
            mails << QJsonDocument::fromJson(file.readAll()).object();
        }
        return mails;
    }

    // A package in the Outbox holding its description and a picture.
    QString outboxPackage(const MailParameters &p, const QString &name = QStringLiteral("m.qlo"),
                          const QByteArray &pictureBytes = Picture) {
        // The work folder is deleted when this returns, after zipping, while the package stays in
        // the outbox.
        QTemporaryDir work;
        const QString folder = work.path() + QLatin1Char('/');
        EXPECT_EQ(MailDescription::write(folder, p, {}), 0);
        QFile picture(folder + QStringLiteral("pic.bin"));
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(pictureBytes);
        picture.close();
        const QString package = cls_Mail::outboxFolder() + name;
        EXPECT_EQ(cls_Zip().of_Zip(folder + QStringLiteral("*.*"), package, true), 0);
        return package;
    }

    void connect(cls_Mail &mail, const QString &listener = QStringLiteral("normal")) {
        mail.connection.UserName = QStringLiteral("Ann Sender");
        mail.connection.UserEMail = Sender;
        mail.connection.MailHost = QStringLiteral("127.0.0.1");
        // The listener is picked by the name the server printed; an unknown name falls back to
        // port 1.
        mail.connection.SMTPPort = QString::number(s_ports.value(listener, 1));
        // STARTTLS checked against the suite's own certificate, which the server uses.
        mail.connection.Security = QStringLiteral("starttls");
        mail.connection.CAFile = s_cert;
        mail.connection.Password = QStringLiteral("secret");
    }

    TempHome home;
    PackageAsSaved asSaved;
    static inline QTemporaryDir *s_dir = nullptr;
    static inline QProcess *s_server = nullptr;
    static inline QString s_cert;
    static inline QMap<QString, int> s_ports;
};

// The desktop for mail files: an xdg-mime naming a mail program (or none), a recording
// xdg-open, and a temporary folder of their own.
class MailFileDesktop {
public:
    // m_oldPath is filled by its member initializer before this body runs, so the PATH set below
    // can be undone; unlike DesktopTools, the fake folder is put before the old PATH rather than
    // in place of it.
    explicit MailFileDesktop(bool mailProgram) : m_oldTemp(qgetenv("TMPDIR")) {
        QFile script(m_bin.filePath(QStringLiteral("xdg-mime")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // With no mail program the script prints nothing, so every query finds none.
        script.write(mailProgram ? "#!/bin/sh\necho mailreader.desktop\n" : "#!/bin/sh\nexit 0\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_oldPath);
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        // The opener is made after PATH and TMPDIR change, and the destructor drops it first,
        // before restoring them.
        m_opener.emplace(0);
    }
    ~MailFileDesktop() {
        m_opener.reset();
        qputenv("PATH", m_oldPath);
        qputenv("TMPDIR", m_oldTemp);
    }
    QStringList opened() const { return m_opener->opened(); }

private:
    QTemporaryDir m_bin, m_temp;
    QByteArray m_oldPath = qgetenv("PATH");
    QByteArray m_oldTemp;
    std::optional<testing_support::FakeOpener> m_opener;
};

} // namespace send_test

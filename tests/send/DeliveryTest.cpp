// What a personal mailing does when a recipient is refused, the connection drops, the user
// cancels or the sender is killed: every recipient ends with exactly one copy.
#include "send/cls_Mail.h"
#include "document/DeliveryRecord.h"
#include "SmtpServerFixture.h"

#include "tests/support/RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

using testing_support::RecordingMessageBox;

namespace {

class Delivery : public send_test::SmtpServer {
protected:
    static MailParameters personal(const QStringList &to) {
        MailParameters p;
        p.SendTo = to.join(QStringLiteral(", "));
        p.SendPersonal = 1;
        p.Subject = QStringLiteral("Club news");
        p.Message = QStringLiteral("Hello");
        return p;
    }
    // How many copies each recipient got.
    static QMap<QString, int> copies() {
        QMap<QString, int> count;
        for (const QJsonObject &m : arrived())
            for (const QJsonValue &to : m[QStringLiteral("rcpt_tos")].toArray())
                ++count[to.toString()];
        return count;
    }
    static QMap<QString, int> once(const QStringList &to) {
        QMap<QString, int> count;
        for (const QString &address : to)
            count[address] = 1;
        return count;
    }
    static QString inFolder(const QString &name) {
        return s_dir->filePath(QStringLiteral("in/") + name);
    }
};

TEST_F(Delivery, ARefusedAddressIsNamedAndARetrySendsOnlyToTheOthersLeft) {
    const QStringList first = {QStringLiteral("amy@example.com"),
                               QStringLiteral("refused.bob@example.com"),
                               QStringLiteral("cat@example.com")};
    const QString package = outboxPackage(personal(first));
    {
        cls_Mail mail(asSaved);
        connect(mail);
        RecordingMessageBox boxes;
        EXPECT_EQ(mail.of_Send(QString(), false), -2);
        EXPECT_EQ(copies(), once({first[0], first[2]}));
        // One message for the batch, naming the address and the server's reason.
        ASSERT_EQ(boxes.shown().size(), 1);
        const QString text = boxes.shown()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("refused.bob@example.com (550 5.1.1")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("m.qlo: Sent to 2 of 3"))) << text.toStdString();
    }
    EXPECT_TRUE(QFile::exists(package));
    EXPECT_TRUE(DeliveryRecord::summary(package).startsWith(
        QStringLiteral("Sent to 2 of 3, last error: The server refused the address "
                       "refused.bob@example.com")))
        << DeliveryRecord::summary(package).toStdString();

    // Sent again as it is, the refused address alone is tried.
    {
        cls_Mail mail(asSaved);
        connect(mail);
        RecordingMessageBox boxes;
        EXPECT_EQ(mail.of_Send(QString(), false), -2);
        EXPECT_EQ(copies(), once({first[0], first[2]}));
        EXPECT_TRUE(mail.activityLog().Retrieve().contains(QStringLiteral("refused.bob")));
        EXPECT_FALSE(mail.activityLog().Retrieve().contains(QStringLiteral("To amy@")));
    }
    // Corrected by the user, the mail goes to the new address only and is done.
    const QStringList corrected = {first[0], QStringLiteral("bob@example.com"), first[2]};
    outboxPackage(personal(corrected));
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    EXPECT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
    EXPECT_EQ(copies(), once(corrected));
    EXPECT_FALSE(QFile::exists(package));
    EXPECT_TRUE(QFile::exists(cls_Mail::sentItemsFolder() + QStringLiteral("m.qlo")));
    EXPECT_FALSE(QFile::exists(DeliveryRecord::pathFor(package)));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The connection is cut in the middle of a message, or closed by the server with a 421.
TEST_F(Delivery, AClosedConnectionIsReopenedAndNoRecipientGetsTwo) {
    QStringList to;
    for (int i = 0; i < 6; ++i)
        to << QStringLiteral("member%1@example.com").arg(i);
    for (const char *listener : {"dropthird", "closethird"}) {
        SCOPED_TRACE(listener);
        clearArrived();
        const QString package = outboxPackage(personal(to));
        cls_Mail mail(asSaved);
        connect(mail, QString::fromLatin1(listener));
        RecordingMessageBox boxes;
        EXPECT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
        EXPECT_EQ(copies(), once(to));
        EXPECT_TRUE(boxes.shown().isEmpty());
        // Each connection ends at its third message: three connections carry the six.
        QSet<int> peers;
        for (const QJsonObject &m : arrived())
            peers << m[QStringLiteral("peer")].toArray()[1].toInt();
        EXPECT_EQ(peers.size(), 3);
    }
}

TEST_F(Delivery, ProgressComesDuringTheUploadAndCancelStopsAfterTheMessage) {
    // Random bytes stay large in the package: about 20 MB to upload.
    QByteArray big(15 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(big.data()), big.size() / 4);
    const QStringList to = {QStringLiteral("amy@example.com"), QStringLiteral("bo@example.com"),
                            QStringLiteral("cy@example.com")};
    const QString package = outboxPackage(personal(to), QStringLiteral("m.qlo"), big);
    cls_Mail mail(asSaved);
    connect(mail);
    QList<SendProgress> seen;
    bool uploadSeen = false;
    mail.onProgress = [&](const SendProgress &p) {
        seen << p;
        uploadSeen |= p.bytesSent > 0 && p.bytesSent < p.bytesTotal;
        // Asked during the first message; honoured once it is through.
        if (p.recipient == 1 && p.bytesSent > 0) mail.cancel();
    };
    // A timer of this thread: it only fires while the event loop runs during the upload.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    RecordingMessageBox boxes;
    EXPECT_EQ(mail.of_Send(QString(), false), -1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(copies(), once({to[0]}));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first().recipient, 1);
    EXPECT_EQ(seen.first().recipients, 3);
    EXPECT_GT(seen.last().bytesTotal, 20'000'000);
    EXPECT_EQ(seen.last().bytesSent, seen.last().bytesTotal);
    EXPECT_TRUE(uploadSeen) << "no progress between the first and the last byte";
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(DeliveryRecord::summary(package),
              QStringLiteral("Sent to 1 of 3, last error: cancelled"));

    // The next send goes on with the two left.
    mail.onProgress = nullptr;
    EXPECT_EQ(mail.of_Send(QString(), false), 0);
    EXPECT_EQ(copies(), once(to));
    EXPECT_FALSE(QFile::exists(DeliveryRecord::pathFor(package)));
}

// The sender is killed with SIGKILL while the server holds the 250th message, started
// again, and every one of 500 recipients ends with exactly one copy.
TEST_F(Delivery, AKilledMailingStartedAgainSendsEachRecipientOneCopy) {
    QStringList to;
    for (int i = 0; i < 500; ++i)
        to << QStringLiteral("pupil%1@school.example").arg(i, 3, 10, QLatin1Char('0'));
    const QString package = outboxPackage(personal(to), QStringLiteral("m.qlo"), "small");
    QTemporaryDir dir;
    const QString passwordFile = dir.filePath(QStringLiteral("pw"));
    QFile pw(passwordFile);
    ASSERT_TRUE(pw.open(QIODevice::WriteOnly));
    pw.write("secret\n");
    pw.close();
    const auto sender = [&](const QString &listener) {
        home.write(QStringLiteral("User/User.INI"),
                   QStringLiteral("[Connection]\nUserName=Ann\nUserEMail=ann@example.com\n"
                                  "MailHost=127.0.0.1\nSMTPPort=%1\nSecurity=starttls\nCAFile=%2\n")
                       .arg(s_ports[listener])
                       .arg(s_cert)
                       .toUtf8());
        auto *tool = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLO_SMTP_PASSWORD_FILE"), passwordFile);
        tool->setProcessEnvironment(env);
        tool->setStandardOutputFile(QProcess::nullDevice());
        tool->setStandardErrorFile(QProcess::nullDevice());
        tool->start(QStringLiteral(QLOTOOL_PATH), {QStringLiteral("send"), package});
        EXPECT_TRUE(tool->waitForStarted());
        return std::unique_ptr<QProcess>(tool);
    };

    const std::unique_ptr<QProcess> first = sender(QStringLiteral("stall"));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(inFolder(QStringLiteral("stalled"))) && waited.elapsed() < 120000 &&
           first->state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(inFolder(QStringLiteral("stalled"))))
        << "the sender never reached the 250th message over one connection";
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(first->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(copies(), once(to.mid(0, 249)));
    EXPECT_TRUE(QFile::exists(package));
    EXPECT_TRUE(DeliveryRecord::summary(package).startsWith(QStringLiteral("Sent to 249 of 500")));

    const std::unique_ptr<QProcess> second = sender(QStringLiteral("normal"));
    ASSERT_TRUE(second->waitForFinished(180000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(copies(), once(to));
    EXPECT_FALSE(QFile::exists(package));
    EXPECT_FALSE(QFile::exists(DeliveryRecord::pathFor(package)));
}

// The record as a crash leaves it: the line being written when the process died is cut
// short and counts for nothing; what was synced before it stands.
TEST(DeliveryRecordFile, ALineCutShortByACrashIsIgnored) {
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("m.qlo"));
    {
        DeliveryRecord record(package);
        EXPECT_TRUE(record.setTotal(3));
        EXPECT_TRUE(record.markAccepted(QStringLiteral("amy@example.com")));
        EXPECT_TRUE(record.noteError(QStringLiteral("first line\nsecond line")));
    }
    QFile file(DeliveryRecord::pathFor(package));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("accepted bo@exam");
    file.close();
    const DeliveryRecord again(package);
    EXPECT_TRUE(again.accepted(QStringLiteral("amy@example.com")));
    EXPECT_FALSE(again.accepted(QStringLiteral("bo@exam")));
    EXPECT_EQ(again.acceptedCount(), 1);
    EXPECT_EQ(DeliveryRecord::summary(package),
              QStringLiteral("Sent to 1 of 3, last error: first line second line"));
}

} // namespace

// A personal mailing of a 20 KB mail to many recipients through a real SMTP server (the
// Postfix that bench/mailing_postfix.sh sets up on 127.0.0.1): the program's sender (one
// connection for the batch, the delivery record synced after each recipient) to
// "p<i>@DOMAIN", against curl started once per recipient to "c<i>@DOMAIN". The script counts
// what arrives. Settings: QUILLO_BENCH_PORT (25), QUILLO_BENCH_RECIPIENTS (10000),
// QUILLO_BENCH_DOMAIN (bench.test).
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "send/cls_Mail.h"
#include "send/MailMessage.h"
#include "send/OutgoingPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An unset or empty variable falls back to the default. For example, with QUILLO_BENCH_PORT unset
// the port is "25". A value that is not a number makes toInt give 0.
QString setting(const char *name, const char *fallback) {
    const QByteArray value = qgetenv(name);
    return QString::fromLocal8Bit(value.isEmpty() ? QByteArray(fallback) : value);
}

// Built once through setup() and shared by both benchmarks, so both send the same package and the
// same message file.
struct Setup {
    QTemporaryDir dir;
    int port = setting("QUILLO_BENCH_PORT", "25").toInt();
    int count = setting("QUILLO_BENCH_RECIPIENTS", "10000").toInt();
    QString domain = setting("QUILLO_BENCH_DOMAIN", "bench.test");
    QString package;
    QString message;

    QStringList recipients(char kind) const {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QStringLiteral("%1%2@%3").arg(QLatin1Char(kind)).arg(i).arg(domain);
        return list;
    }

    Setup() {
        // QUILLO_HOME is set before any of the program's classes below are used.
        qputenv("QUILLO_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        MailParameters p;
        // All 'p' recipients go into one comma-separated SendTo, with SendPersonal set, so one
        // package covers the whole mailing.
        p.SendTo = recipients('p').join(QLatin1Char(','));
        p.SendPersonal = 1;
        p.Subject = QStringLiteral("Club news");
        p.Message = QStringLiteral("Hello from the club.");
        const QString work = dir.filePath(QStringLiteral("work/"));
        QDir().mkpath(work);
        MailDescription::write(work, p, {});
        // Random bytes keep their size in the package: a mail of about 20 KB.
        QByteArray bytes(13 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                      bytes.size() / 4);
        QFile media(work + QStringLiteral("media.bin"));
        media.open(QIODevice::WriteOnly);
        media.write(bytes);
        media.close();
        QDir().mkpath(cls_Mail::outboxFolder());
        package = cls_Mail::outboxFolder() + QStringLiteral("mailing.qlo");
        // The work folder is packed into the outbox. That package is both what the program sends
        // and the attachment of the curl message.
        cls_Zip().of_Zip(work + QStringLiteral("*.*"), package, true);

        // One message addressed to c0 is composed once and reused for every curl call. Curl's
        // --mail-rcpt changes only the envelope recipient, not the headers.
        MailMessage m;
        m.fromAddress = QStringLiteral("ann@example.com");
        m.to = {recipients('c').value(0)};
        m.subject = p.Subject;
        m.attachmentPath = package;
        m.attachmentName = QStringLiteral("mailing.qlo");
        m.text = p.Message;
        QString error;
        message = dir.filePath(QStringLiteral("message.eml"));
        QFile eml(message);
        eml.open(QIODevice::WriteOnly);
        eml.write(m.compose(error));
    }
};

Setup &setup() {
    static Setup s;
    return s;
}

void BM_ProgramSender(benchmark::State &state) {
    Setup &s = setup();
    state.counters["bytes_per_mail"] = double(QFileInfo(s.message).size());
    for (auto _ : state) {
        // A fresh OutgoingPackageFile and cls_Mail are built per iteration, so no connection state
        // carries over between runs.
        OutgoingPackageFile outgoing;
        cls_Mail mail(outgoing);
        mail.connection.UserEMail = QStringLiteral("ann@example.com");
        mail.connection.MailHost = QStringLiteral("127.0.0.1");
        mail.connection.SMTPPort = QString::number(s.port);
        mail.connection.Security = QStringLiteral("none");
        // On a nonzero result, the last 2000 characters of the activity log become the error text.
        if (mail.of_SendList({s.package}) != 0)
            state.SkipWithError(mail.activityLog().Retrieve().right(2000).toStdString().c_str());
    }
    // kIsRate divides count by the run's measured seconds. For example, 10000 mails in 50 s give
    // 200 per second.
    state.counters["mails_per_s"] = benchmark::Counter(s.count, benchmark::Counter::kIsRate);
}

void BM_CurlOneByOne(benchmark::State &state) {
    Setup &s = setup();
    const QString url = QStringLiteral("smtp://127.0.0.1:%1").arg(s.port);
    const QStringList recipients = s.recipients('c');
    for (auto _ : state) {
        for (const QString &recipient : recipients) {
            // QProcess::execute blocks until curl exits, so the recipients are sent strictly one
            // after another. A failure to start also gives a nonzero code.
            const int code = QProcess::execute(
                QStringLiteral("curl"),
                {QStringLiteral("-sS"), QStringLiteral("--url"), url,
                 QStringLiteral("--mail-from"), QStringLiteral("ann@example.com"),
                 QStringLiteral("--mail-rcpt"), recipient, QStringLiteral("-T"), s.message});
            if (code != 0) state.SkipWithError("curl failed");
        }
    }
    state.counters["mails_per_s"] = benchmark::Counter(s.count, benchmark::Counter::kIsRate);
}

} // namespace

// One iteration each, since a single run already sends count mails.
BENCHMARK(BM_ProgramSender)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CurlOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

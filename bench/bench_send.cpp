// Sending one personal mail of a 1 MB package to 200 recipients through the program's
// sender, against Debian's `curl --mail-rcpt` sending the same message once per recipient
// (a connection each), both to a local aiosmtpd server with STARTTLS and AUTH that drops
// what it gets. The goal is a ratio of at most 1.0; times are wall-clock.
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "send/cls_Mail.h"
#include "send/IOutgoingFile.h"
#include "send/MailMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks send to this many addresses, and each reports it as its "mails" counter.
constexpr int Recipients = 200;

// Everything the two benchmarks share. It holds a temporary directory (which owns all the files
// below), the certificate, the zipped package, the composed message file, the running SMTP server
// and the port it listens on, and the recipient list.
struct Setup {
    QTemporaryDir dir;
    QString cert;
    QString package;
    QString message;
    QProcess server;
    int port = 0;
    QStringList recipients;

    Setup() {
        // Set first, so every later step in this process sees a home folder inside the temporary
        // directory.
        qputenv("QUILLO_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        cert = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        openssl.setStandardErrorFile(QProcess::nullDevice());
        // Makes a one-day self-signed certificate and an unencrypted key (-nodes) for 127.0.0.1.
        // The IP subjectAltName lets a client that checks the host name against the certificate
        // accept the bare address.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                       key, QStringLiteral("-out"), cert});
        openssl.waitForFinished();
        server.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(SMTP_SERVER_SCRIPT), QStringLiteral("-"), cert, key});
        server.waitForStarted();
        // Reads server output until a line whose first word is "normal"; its second word is the
        // port, so "normal 2525" gives 2525. The loop ends after 15 s without output, and port
        // then stays 0.
        while (port == 0 && server.waitForReadyRead(15000))
            while (server.canReadLine()) {
                const QList<QByteArray> words = server.readLine().trimmed().split(' ');
                if (words.value(0) == "normal") port = words.value(1).toInt();
            }

        for (int i = 0; i < Recipients; ++i)
            recipients << QStringLiteral("r%1@example.com").arg(i);
        MailParameters p;
        p.SendTo = recipients.join(QLatin1Char(','));
        // One personal mail per recipient, addressed through the comma-joined list.
        p.SendPersonal = 1;
        p.Subject = QStringLiteral("Benchmark");
        const QString work = dir.filePath(QStringLiteral("work/"));
        QDir().mkpath(work);
        MailDescription::write(work, p, {});
        QFile media(work + QStringLiteral("media.bin"));
        media.open(QIODevice::WriteOnly);
        // A 1 MB block filled by a linear congruential generator seeded with 7, each byte taken
        // from the top 8 bits of the state, so every run sends the same bytes.
        QByteArray bytes(1 << 20, Qt::Uninitialized);
        quint32 state = 7;
        for (char &b : bytes)
            b = char((state = state * 1664525u + 1013904223u) >> 24);
        media.write(bytes);
        media.close();
        package = dir.filePath(QStringLiteral("bench.qlo"));
        // Zips every file of the work folder (description and media) into bench.qlo.
        cls_Zip().of_Zip(work + QStringLiteral("*.*"), package, true);

        // The message curl uploads, composed once with only the first recipient in its header;
        // curl's envelope recipient comes from --mail-rcpt instead. The compose error text is not
        // checked.
        MailMessage m;
        m.fromAddress = QStringLiteral("ann@example.com");
        m.to = {recipients[0]};
        m.subject = p.Subject;
        m.attachmentPath = package;
        m.attachmentName = QStringLiteral("bench.qlo");
        m.text = QStringLiteral("Benchmark");
        QString error;
        message = dir.filePath(QStringLiteral("message.eml"));
        QFile eml(message);
        eml.open(QIODevice::WriteOnly);
        eml.write(m.compose(error));
    }
    // Runs at static destruction after main returns. It stops the server, which would otherwise
    // outlive the benchmark.
    ~Setup() {
        server.kill();
        server.waitForFinished();
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so the setup cost is
// never measured.
Setup &setup() {
    static Setup s;
    return s;
}

// Each iteration builds a fresh sender with STARTTLS, the test certificate as CA and AUTH
// credentials, and hands it the one package. Any non-zero result marks the run as failed.
void BM_ProgramSender(benchmark::State &state) {
    Setup &s = setup();
    for (auto _ : state) {
        PackageAsSaved asSaved;
        cls_Mail mail(asSaved);
        mail.connection.UserEMail = QStringLiteral("ann@example.com");
        mail.connection.MailHost = QStringLiteral("127.0.0.1");
        mail.connection.SMTPPort = QString::number(s.port);
        mail.connection.Security = QStringLiteral("starttls");
        mail.connection.CAFile = s.cert;
        mail.connection.Password = QStringLiteral("secret");
        if (mail.of_SendList({s.package}) != 0) state.SkipWithError("the sender failed");
    }
    state.counters["mails"] = Recipients;
}

void BM_CurlOneByOne(benchmark::State &state) {
    Setup &s = setup();
    const QString url = QStringLiteral("smtp://127.0.0.1:%1").arg(s.port);
    for (auto _ : state) {
        for (const QString &recipient : s.recipients) {
            const int code = QProcess::execute(
                QStringLiteral("curl"),
                {QStringLiteral("-sS"), QStringLiteral("--ssl-reqd"), QStringLiteral("--cacert"),
                 s.cert, QStringLiteral("--user"), QStringLiteral("ann@example.com:secret"),
                 QStringLiteral("--url"), url, QStringLiteral("--mail-from"),
                 QStringLiteral("ann@example.com"), QStringLiteral("--mail-rcpt"), recipient,
                 QStringLiteral("-T"), s.message});
            if (code != 0) state.SkipWithError("curl failed");
        }
    }
    state.counters["mails"] = Recipients;
}

} // namespace

// Each benchmark runs exactly once, timed in wall-clock milliseconds.
BENCHMARK(BM_ProgramSender)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CurlOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
    // Created before the benchmarks so the Qt classes they use find an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

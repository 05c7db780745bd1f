/*
 * Saves, reads and deletes one password per account and server in the system keyring through
 * QtKeychain, turning each asynchronous job into a blocking call. run starts the job and spins a
 * local event loop until the job finishes or a timeout passes, then maps the job's error to a
 * Result.
 */
#include "send/PasswordStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>
#include <QTimer>

namespace passwordstore {

namespace {

const QString Service = QStringLiteral("Quillo SMTP");
// Thirty seconds; after that run reports Failed.
constexpr int TimeoutMs = 30000;

Result run(QKeychain::Job &job, QString *why) {
    // Never the plain-text fallback in a settings file.
    job.setInsecureFallback(false);
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    QEventLoop wait;
    QObject::connect(&job, &QKeychain::Job::finished, &wait, &QEventLoop::quit);
    // A keyring that hangs must not hold the program.
    QTimer::singleShot(TimeoutMs, &wait, &QEventLoop::quit);
    bool finished = false;
    // Both the finish and the timeout only quit the loop; this flag tells them apart.
    QObject::connect(&job, &QKeychain::Job::finished, &wait, [&finished] { finished = true; });
    job.start();
    // User input is held back while waiting; other events still run.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        if (why) *why = QStringLiteral("the keyring did not answer");
        return Result::Failed;
    }
    if (why) *why = job.errorString();
    switch (job.error()) {
    case QKeychain::NoError:
        return Result::Done;
    case QKeychain::EntryNotFound:
        return Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Result::NoKeyring;
    default:
        return Result::Failed;
    }
}

} // namespace

QString keyFor(const QString &userEMail, const QString &host) {
    return userEMail.trimmed().toLower() + QLatin1Char('@') + host.trimmed().toLower();
}

Result save(const QString &key, const QString &password, QString *why) {
    QKeychain::WritePasswordJob job(Service);
    job.setKey(key);
    job.setTextData(password);
    return run(job, why);
}

Result load(const QString &key, QString &password, QString *why) {
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(key);
    const Result result = run(job, why);
    // Any result but Done leaves the password empty.
    password = result == Result::Done ? job.textData() : QString();
    return result;
}

Result remove(const QString &key, QString *why) {
    QKeychain::DeletePasswordJob job(Service);
    job.setKey(key);
    const Result result = run(job, why);
    // Deleting an entry that is not there counts as done.
    return result == Result::NotFound ? Result::Done : result;
}

} // namespace passwordstore

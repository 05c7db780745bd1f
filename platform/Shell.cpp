/*
 * Runs outside programs without a shell, either waiting for their exit status or leaving them to
 * run on, and opens documents through xdg-open found on PATH.
 */
#include "platform/Shell.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

int runProgram(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Its stderr goes to the program's own stderr and its stdout is thrown away, so output nobody
    // reads cannot pile up in a pipe.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(5000))
        return -1;
    // On timeout the process is killed and waited for one second more so it is not left running;
    // the caller then sees -1, as for a crash.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

QString findProgram(const QString &name) { return QStandardPaths::findExecutable(name); }

int shellOpen(const QString &document)
{
    const QString opener = findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return -1;
    return runProgram(opener, {document});
}

} // namespace platform

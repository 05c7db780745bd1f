/*
 * Builds a throwaway folder tree for running a program under test, with a controlled environment
 * and shell-script recorders in place of desktop tools. The constructor creates the folders under
 * the temporary root and installs recorders for xdg-open and xdg-mime. run then starts a program
 * with PATH led by the sandbox bin folder, so those recorders are found before the system's tools,
 * and calls reads back what each recorder logged. Every path helper joins onto the same temporary
 * root.
 */
#include "RunnerSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// The shell script each recorder is made of. It appends its arguments, joined by spaces, as one
// line to a log named after its own path plus .log, then exits with FAKE_STATUS, or 0 when that is
// unset. For example, bin/xdg-open called with a and b appends "a b" to bin/xdg-open.log.
const char kRecorder[] = "#!/bin/sh\n"
                         "printf '%s\\n' \"$*\" >> \"$0.log\"\n"
                         "exit ${FAKE_STATUS:-0}\n";

// SkipEmptyParts drops the empty piece after the final newline, and also the empty line a call
// without arguments writes. A missing log reads as empty, so a tool never called gives an empty
// list.
QStringList logLines(const QString &file) {
    const QString text = QString::fromUtf8(readAll(file));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

RunnerSandbox::RunnerSandbox() {
    for (const char *folder : {"bin", "tmp", "data", "config", "home", "files"})
        QDir(m_root.path()).mkpath(QLatin1String(folder));
    addRecordingTool("xdg-open");
    addRecordingTool("xdg-mime");
}

void RunnerSandbox::addRecordingTool(const QString &name) const {
    // Owner-only read, write and execute, because a PATH lookup only runs a file that has the
    // execute bit.
    const QString file = writeFile("bin/" + name, kRecorder);
    QFile::setPermissions(file,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList RunnerSandbox::calls(const QString &tool) const {
    return logLines(path("bin/" + tool + ".log"));
}

RunnerSandbox::Result RunnerSandbox::run(const QString &program,
                                         const QStringList &arguments) const {
    // Starts from an empty environment, not the caller's, so only these variables reach the
    // program. DISPLAY is left out unless one was set.
    QProcessEnvironment environment;
    environment.insert("PATH", path("bin") + ":/usr/local/bin:/usr/bin:/bin");
    environment.insert("HOME", path("home"));
    environment.insert("TMPDIR", tempFolder());
    environment.insert("XDG_DATA_HOME", dataFolder());
    environment.insert("XDG_CONFIG_HOME", path("config"));
    environment.insert("FAKE_STATUS", QString::number(m_browserStatus));
    if (!m_display.isEmpty()) environment.insert("DISPLAY", m_display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(path("home"));
    process.start(program, arguments);
    Result result;
    // On a 60-second timeout or a crash the result keeps exit code -1 and empty errors.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString RunnerSandbox::runnerCopy(const QString &name) const {
    const QString copy = path("files/" + name);
    // QFile::copy does not overwrite an existing file, so an older copy is removed first.
    QFile::remove(copy);
    QFile::copy(builtRunner(), copy);
    return copy;
}

QString RunnerSandbox::zipPackage(const QString &name,
                                  const QList<std::pair<QString, QByteArray>> &members) const {
    const QString folder = path("files/members-" + name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // -j stores bare names without folders, -X leaves out extra file attributes and -q silences
    // zip. The files are listed in member order, which sets the stored order.
    QStringList arguments{"-q", "-j", "-X", path("files/" + name)};
    for (const auto &[member, content] : members) {
        // Members that differ only in case cannot share one folder.
        const QString sub = folder + "/" + QString::number(arguments.size());
        QDir().mkpath(sub);
        QFile file(sub + "/" + member);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        arguments << file.fileName();
    }
    // Removing the old archive makes zip build a new one instead of adding to it.
    QFile::remove(path("files/" + name));
    QProcess::execute("zip", arguments);
    return path("files/" + name);
}

QString RunnerSandbox::writeFile(const QString &relative, const QByteArray &content) const {
    const QString file = path(relative);
    // Parent folders are made first so a nested relative path such as bin/x can be written.
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(content);
    return file;
}

QString RunnerSandbox::path(const QString &relative) const {
    return m_root.path() + "/" + relative;
}

QByteArray readAll(const QString &file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QStringList filesUnder(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString builtRunner() {
    // RUNQLO_PROGRAM must expand to a string literal for QStringLiteral.
    return QStringLiteral(RUNQLO_PROGRAM);
}

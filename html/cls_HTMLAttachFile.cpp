/*
 * Makes a self-running file by copying a runner program to the target name with the run extension,
 * making it executable, and having the locale library append the payload. of_AddRunner and
 * of_BuildRunner differ only in the flag that tells addZip whether the payload is a library
 * archive. After the copy, any failure removes the new file, and the target is handed back only on
 * success.
 */
#include "html/cls_HTMLAttachFile.h"

#include "html/LmLocaleLibrary.h"
#include "platform/AppFolder.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

const QString cls_HTMLAttachFile::RunnerExtension = QStringLiteral("run");

QString cls_HTMLAttachFile::of_DefaultRunner() {
    // A runner in the program folder wins over the one beside the executable.
    const QString shipped = platform::appFolder() + QStringLiteral("_RunQlo");
    if (QFileInfo(shipped).isFile()) return shipped;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/RunQlo");
}

int cls_HTMLAttachFile::of_AddRunner(const QString &runner, const QString &package,
                                     QString &target) const {
    return attach(runner, package, target, false);
}

int cls_HTMLAttachFile::of_BuildRunner(const QString &runner, const QString &library,
                                       QString &target) const {
    return attach(runner, library, target, true);
}

int cls_HTMLAttachFile::attach(const QString &runner, const QString &payload, QString &target,
                               bool libraryArchive) const {
    // An empty payload is rejected before any file is touched.
    if (payload.isEmpty()) return -1;
    const QString program = runner.isEmpty() ? of_DefaultRunner() : runner;
    // With an empty target the payload's own name is used, given the run extension.
    const QString file =
        pathnames::setExtension(target.isEmpty() ? payload : target, RunnerExtension);
    // Appending to the payload itself would never end.
    const QFileInfo payloadInfo(payload), fileInfo(file);
    // canonicalFilePath is empty for a missing file, so the exists test keeps two missing paths
    // from comparing equal.
    if (fileInfo.exists() && payloadInfo.canonicalFilePath() == fileInfo.canonicalFilePath())
        return -1;
    QString error;
    if (!filecopy::copy(program, file, error)) return -1;
    // The recipient starts the file itself, whatever mode the shipped runner had.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // A library that cannot be bound counts as a failed append.
    const LmLocaleLibrary *lmLocale = LmLocaleLibrary::bind();
    if (!lmLocale ||
        lmLocale->addZip(QFile::encodeName(payload).constData(),
                         QFile::encodeName(file).constData(), libraryArchive ? 1 : 0) != 0) {
        QFile::remove(file);
        return -1;
    }
    // The target changes only here, after every step has succeeded.
    target = file;
    return 0;
}

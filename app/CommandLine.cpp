/*
 * Interprets the line the program was started with. It joins the arguments, recognises the
 * start-up and e-mail-scan starts, and turns a named file into an open request. fileRequest strips
 * quotes and makes the path absolute. It renames an extensionless ZIP archive to a fresh mail
 * name, then classes the file by its extension or by whether a runner package is found in it.
 */
#include "app/CommandLine.h"

#include "document/cls_ProductInfo.h"
#include "document/RunnerPackage.h"
#include "util/cls_Dir.h"
#include "util/cls_string.h"
#include "util/PathNames.h"

#include <filesystem>
#include <QFile>
#include <QFileInfo>

namespace commandline {
namespace {

const QString kStartUpFile = QStringLiteral("$QLO$_StartUp.qlo");

// Only a file that opens and begins with the two bytes "PK" counts; an unreadable or shorter file
// does not.
bool startsWithZipSignature(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "PK";
}

} // namespace

QString joined(const QStringList &arguments) {
    // Drops the program name at index 0, so an empty or one-item list gives an empty line.
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool isStartUp(const QString &line) {
    // The start-up file name may appear anywhere in the line, in any case.
    return line.contains(kStartUpFile, Qt::CaseInsensitive);
}

bool isScanEMail(const QString &line) {
    return line.trimmed().compare(QLatin1String("SCAN_EMAIL"), Qt::CaseInsensitive) == 0;
}

QString renameZipArchive(const QString &path) {
    if (!startsWithZipSignature(path)) return path;
    QString name = pathnames::fileName(path);
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    // The prefix is the part after the last "%", or the whole name when there is none: "x%mail."
    // becomes "x%mail" and then gives "mail".
    const QString prefix = name.mid(name.lastIndexOf(QLatin1Char('%')) + 1);
    const QString target = cls_Dir().of_GetTempFileName(pathnames::filePath(path), prefix,
                                                        cls_ProductInfo::FileExtension);
    // When no fresh name could be reserved, the archive keeps its path.
    if (target.isEmpty()) return path;
    // The fresh name was reserved as an empty file; the archive takes its place.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(path).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    // On a failed rename, the reserved empty file is deleted and the original path stays in use.
    if (!error) return target;
    QFile::remove(target);
    return path;
}

FileRequest fileRequest(const QString &line) {
    const QString trimmed = line.trimmed();
    // Empty lines and start-up lines ask for nothing.
    if (trimmed.isEmpty() || isStartUp(trimmed)) return {};
    QString file = cls_string::of_RemoveDoubleQuote(trimmed).trimmed();
    // A shell hands over names relative to the folder it was in.
    if (QFileInfo(file).isRelative()) file = QFileInfo(file).absoluteFilePath();
    // Only a file with no extension is checked for a ZIP archive. If it is renamed, the new mail
    // extension lets it match the test below.
    if (pathnames::extension(file).isEmpty()) file = renameZipArchive(file);

    const QString extension = pathnames::extension(file).toUpper();
    // Extensions are compared in upper case, so any case of the mail or group extension matches.
    if (extension == cls_ProductInfo::FileExtension.toUpper())
        return {FileRequest::Kind::Mail, file};
    if (extension == cls_ProductInfo::GroupFileExtension.toUpper())
        return {FileRequest::Kind::Group, file};
    // A runner mail is opened by the package inside it, whatever its name.
    if (runnerpackage::locate(file)) return {FileRequest::Kind::Mail, file};
    return {FileRequest::Kind::Invalid, file};
}

} // namespace commandline

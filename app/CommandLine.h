#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do when it was started.
namespace commandline {

// The arguments after the program name as one line, the way a shell hands them over.
QString joined(const QStringList &arguments);

// A start from the desktop's start-up folder: the line names "$QLO$_StartUp.qlo".
bool isStartUp(const QString &line);
// A start that collects the e-mail addresses found on the computer.
bool isScanEMail(const QString &line);

struct FileRequest {
    enum class Kind {
        None,    // nothing to open
        Mail,    // a ".qlo" mail to open, or a runner mail holding one
        Group,   // a ".qlg" group of mails to play
        Invalid, // not a file of this program
    };
    Kind kind = Kind::None;
    QString file;
};

// The file the line names, with one pair of surrounding quotes removed. A file without
// extension whose content is a ZIP archive (mail programs save attachments so) is first
// renamed in its folder to a fresh ".qlo" name.
FileRequest fileRequest(const QString &line);

// Renames the ZIP archive path to a fresh ".qlo" name in its folder, the name beginning
// with the part of its name after the last "%". The new path, or path itself when it is
// no ZIP archive or could not be renamed.
QString renameZipArchive(const QString &path);

} // namespace commandline

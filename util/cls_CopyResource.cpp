/*
 * Copies a file into a destination folder. When a differing file already exists there, it first
 * asks the user, showing both files' sizes and modification times side by side.
 */
#include "util/cls_CopyResource.h"

#include "platform/Messages.h"
#include "util/cls_File.h"
#include "util/cls_FileQuickCompare.h"
#include "util/PathNames.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace {

// Time first, then date, both in the current locale's long format.
QString dateTime(const QFileInfo &info) {
    const QLocale locale;
    const QDateTime modified = info.lastModified();
    return locale.toString(modified.time(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(modified.date(), QLocale::LongFormat);
}

bool userKeepsOld(const QString &source, const QString &destination, const QString &folder) {
    const cls_File files;
    const QFileInfo target(destination);
    const QFileInfo origin(source);
    // The catalogue message fills its placeholders in this order: name, folder, the existing
    // file's size and time, then the new file's size and time.
    const QStringList values = {pathnames::fileName(destination),
                                pathnames::withoutTrailingSlash(folder),
                                files.of_FormatFileDisplay(target.size(), true),
                                dateTime(target),
                                files.of_FormatFileDisplay(origin.size(), true),
                                dateTime(origin)};
    // No, button 2, is the default, so pressing Enter keeps the old file; any answer but Yes keeps
    // it.
    return platform::showMessage(QStringLiteral("msg_CopyFileConfirm"), values,
                                 platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                                 2) != platform::MsgYes;
}

} // namespace

QString cls_CopyResource::of_Copy(const QString &source, const QString &destinationFolder,
                                  const QString &destinationName, bool confirm) const {
    const QString folder = pathnames::fixPath(destinationFolder);
    const QString destination =
        folder + (destinationName.isEmpty() ? pathnames::fileName(source) : destinationName);
    // Copying a file onto itself is skipped and counts as success. The test ignores case, so names
    // that differ only in case are also treated as the same file.
    if (source.compare(destination, Qt::CaseInsensitive) == 0) return destination;
    // An identical existing file is overwritten without asking, and without confirm any existing
    // file is overwritten.
    if (confirm && QFileInfo::exists(destination) &&
        !cls_FileQuickCompare().of_Compare(source, destination) &&
        userKeepsOld(source, destination, folder))
        return {};
    // Overwrite confirmation is off here because the question, if any, was already asked above.
    return cls_File().of_Copy(source, destination, false) == 0 ? destination : QString();
}

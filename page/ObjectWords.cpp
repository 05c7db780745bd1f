/*
 * Turns a picture's file name into words for alternative text and screen readers.
 */
#include "page/ObjectWords.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace objectwords {

QString pictureWords(const QString &file) {
    const QFileInfo info(file);
    // ".gif" has an empty base name, so the whole name is used and comes out as "gif".
    QString words = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    static const QRegularExpression separators(QStringLiteral("[_.\\-\\s]+"));
    words.replace(separators, QStringLiteral(" "));
    words = words.trimmed();
    return words.isEmpty() ? info.fileName() : words;
}

} // namespace objectwords

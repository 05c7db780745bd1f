/*
 * Lists a folder's entries whose names match a wildcard. The pattern is split into folder and
 * name, the name becomes an anchored case-insensitive regular expression, and every entry that
 * matches is returned with the folder prefixed.
 */
#include "util/FilePattern.h"

#include "util/PathNames.h"

#include <QRegularExpression>

namespace filepattern {
namespace {

// Only "*" and "?" are wildcards: brackets are common in names ("photo [1].jpg") and
// must match themselves.
QRegularExpression nameExpression(const QString &pattern) {
    // Example: "a?.txt" becomes "a." followed by an escaped ".txt", anchored to the whole name.
    // DotMatchesEverything lets "*" and "?" also match line breaks in names.
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QStringList entries(const QString &pattern, QDir::Filters kinds) {
    const QString folder = pathnames::filePath(pattern);
    QString name = pathnames::fileName(pattern);
    // A pattern whose name part is empty matches nothing rather than every entry.
    if (name.isEmpty()) return {};
    if (name == QLatin1String("*.*")) name = QStringLiteral("*");
    const QRegularExpression matcher = nameExpression(name);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList result;
    for (const QString &entry :
         dir.entryList(kinds | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (matcher.match(entry).hasMatch()) result.append(folder + entry);
    return result;
}

} // namespace filepattern

/*
 * Turns a raw archive member name into path parts for unpacking, refusing any name that could
 * leave the target folder.
 */
#include "document/MemberName.h"

#include "util/FileText.h"

#include <QRegularExpression>

QString MemberName::decode(const QByteArray &rawName) {
    return filetext::decode(rawName);
}

std::optional<QStringList> MemberName::parts(const QByteArray &rawName) {
    QString name = decode(rawName);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch() ||
        name.contains(QChar(0)))
        return std::nullopt;
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Example: "a/../b" is refused as a whole, while "./a//b" gives ["a", "b"].
        if (part == QLatin1String("..")) return std::nullopt;
        if (part != QLatin1String(".")) parts.append(part);
    }
    return parts;
}

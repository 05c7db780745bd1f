/*
 * Matches file names against ";"-separated wildcard patterns and "Look For" words, and lists a
 * folder's matching files. Each pattern part becomes an anchored, case-insensitive regular
 * expression. list applies the pattern (or the executable test) and then the word filter, and
 * sorts the result.
 */
#include "picture/ChooserFileList.h"

#include "util/PathNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace chooserfiles {
namespace {

QRegularExpression wildcard(const QString &pattern) {
    // Taken literally, "*.*" would need a dot; this way it also matches names with none.
    if (pattern == QLatin1String("*.*")) return QRegularExpression(QStringLiteral("^.*$"));
    QString expression;
    // "*" becomes any run of characters and "?" exactly one; everything else is escaped. So
    // "*.wa?" matches "song.WAV" but not "songwav".
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

// The words are looked for in the name before its extension.
bool holdsWord(const QString &name, const QStringList &words) {
    // With no words there is no filter.
    if (words.isEmpty()) return true;
    // Only the base counts: the word "png" does not pick out "tree.png".
    const QString base = pathnames::splitName(name).base;
    for (const QString &word : words)
        if (base.contains(word, Qt::CaseInsensitive)) return true;
    return false;
}

} // namespace

QStringList patternsOf(const QString &pattern) {
    QStringList patterns;
    // Blank parts are dropped: " *.wav ; ;*.mp3" gives "*.wav" and "*.mp3".
    for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) patterns.append(part.trimmed());
    return patterns;
}

bool matches(const QString &name, const QString &pattern) {
    for (const QString &part : patternsOf(pattern))
        if (wildcard(part).match(name).hasMatch()) return true;
    return false;
}

QStringList filterWords(const QString &text) {
    QStringList words;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString word = part.trimmed();
        // Stops at the first empty word: "cat,,dog" gives only "cat", and an empty text gives no
        // words, which filters nothing.
        if (word.isEmpty()) break;
        words.append(word);
    }
    return words;
}

QStringList list(const QString &folder, const QString &pattern, const QStringList &words,
                 bool programsOnly) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    QStringList names;
    // Hidden files are left out, since the filter does not ask for them.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        const bool wanted = programsOnly ? file.isExecutable() : matches(name, pattern);
        if (wanted && holdsWord(name, words)) names.append(name);
    }
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    return names;
}

} // namespace chooserfiles

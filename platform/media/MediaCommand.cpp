/*
 * Splits a command string into verb, target, trailing words and the open options alias and type.
 * Flags and options are peeled off from the right end, so for open everything left of them, blanks
 * included, becomes the element; other verbs take the first word or quoted run as the target and
 * keep the rest both as written and as lower-case words.
 */
#include "platform/media/MediaCommand.h"

#include <QRegularExpression>

namespace media {
namespace {

QString unquoted(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        return text.mid(1, text.size() - 2);
    return text;
}

// The last word of text, removed from it; empty when text is empty.
QString takeLastWord(QString &text) {
    text = text.trimmed();
    const qsizetype blank = text.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString word = text.mid(blank + 1);
    text.truncate(blank < 0 ? 0 : blank);
    return word;
}

bool isFlag(const QString &word) {
    const QString lower = word.toLower();
    return lower == QLatin1String("wait") || lower == QLatin1String("notify") ||
           lower == QLatin1String("shareable");
}

// The first word of text (or a quoted run), removed from it.
QString takeFirstWord(QString &text) {
    text = text.trimmed();
    qsizetype end;
    // A quoted run ends at the next quote, or at the end of the text when none closes it: "my
    // voice" to 5 yields my voice and leaves to 5.
    if (text.startsWith('"')) {
        end = text.indexOf('"', 1);
        end = end < 0 ? text.size() : end + 1;
    } else {
        end = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
        if (end < 0) end = text.size();
    }
    const QString word = text.left(end);
    text = text.mid(end).trimmed();
    return unquoted(word);
}

} // namespace

MediaCommand MediaCommand::parse(const QString &text) {
    MediaCommand command;
    QString rest = text.trimmed();
    command.verb = takeFirstWord(rest).toLower();

    // Options stand at the end; whatever is left before them is the element or the tail.
    for (;;) {
        QString probe = rest;
        const QString last = takeLastWord(probe);
        if (last.isEmpty()) break;
        if (isFlag(last)) {
            // notify and shareable are removed but otherwise ignored; only wait sets a field.
            command.wait |= last.compare(QLatin1String("wait"), Qt::CaseInsensitive) == 0;
            rest = probe;
            continue;
        }
        if (command.verb != QLatin1String("open")) break;
        QString before = probe;
        const QString keyword = takeLastWord(before).toLower();
        // A keyword with nothing before it stays part of the element, so open alias x keeps the
        // target alias x. Trace of open /a b.wav alias v wait: wait is dropped, v becomes the
        // alias, then b.wav follows /a, which is not a keyword, so the loop stops with the target
        // /a b.wav.
        if (before.isEmpty() ||
            (keyword != QLatin1String("alias") && keyword != QLatin1String("type")))
            break;
        (keyword == QLatin1String("alias") ? command.alias : command.type) = last;
        rest = before;
    }
    command.type = command.type.toLower();

    if (command.verb == QLatin1String("open")) {
        command.target = unquoted(rest);
        return command;
    }
    command.target = takeFirstWord(rest);
    command.tail = rest;
    for (const QString &word :
         rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        command.words << word.toLower();
    return command;
}

// words are lower case, so keyword must be too; in seek x to 500 the value after to is 500.
QString MediaCommand::valueAfter(const QString &keyword) const {
    const qsizetype at = words.indexOf(keyword);
    return at >= 0 && at + 1 < words.size() ? words[at + 1] : QString();
}

} // namespace media

/*
 * Walks the target's words with spellingwords::next, skipping words in the ignore set and words
 * the dictionary knows. A word given Change All earlier is replaced again without asking. Any
 * other unknown word goes to ask with its line excerpt and suggestions. After each replacement,
 * the text is read back from the target and the scan resumes behind the new text.
 */
#include "text/SpellingSession.h"

#include "text/SpellDictionary.h"
#include "text/SpellingWords.h"

#include <QHash>
#include <QSet>

bool checkSpelling(SpellTarget &target, const SpellDictionary &dictionary,
                   const SpellingQuestion &ask) {
    QSet<QString> ignored;
    QHash<QString, QString> changeAll;
    QString text = target.plainText();
    qsizetype from = 0;
    while (const auto found = spellingwords::next(text, from)) {
        const QString word = text.mid(found->start, found->length);
        from = found->start + found->length;
        if (ignored.contains(word) || dictionary.check(word)) continue;

        SpellingAnswer answer;
        if (const auto known = changeAll.constFind(word); known != changeAll.cend()) {
            answer = {SpellingAnswer::Action::Change, known.value()};
        } else {
            const spellingwords::Excerpt line = spellingwords::around(text, *found);
            // The offset is relative to the excerpt. A word at 120 in an excerpt starting at 100
            // gets wordAt 20.
            answer = ask({word, line.text, found->start - line.start, dictionary.suggest(word)});
        }
        switch (answer.action) {
        case SpellingAnswer::Action::Cancel:
            return false;
        case SpellingAnswer::Action::IgnoreAll:
            ignored.insert(word);
            break;
        case SpellingAnswer::Action::Ignore:
            break;
        case SpellingAnswer::Action::ChangeAll:
            changeAll.insert(word, answer.replacement);
            [[fallthrough]];
        case SpellingAnswer::Action::Change:
            target.replace(found->start, found->length, answer.replacement);
            text = target.plainText();
            // The scan resumes after the replacement, not the old word. "teh" at 5 changed to
            // "there" resumes at 10.
            from = found->start + answer.replacement.size();
            break;
        }
    }
    return true;
}

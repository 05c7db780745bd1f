#pragma once

#include <functional>
#include <QString>
#include <QStringList>

class SpellDictionary;

// A text being checked: its plain text and a way to replace a stretch of it.
class SpellTarget {
public:
    virtual ~SpellTarget() = default;
    virtual QString plainText() const = 0;
    virtual void replace(qsizetype start, qsizetype length, const QString &text) = 0;
};

// A word the dictionary does not know, as the user is shown it.
struct Misspelling {
    QString word;
    QString line;         // the line of text it stands in
    qsizetype wordAt = 0; // where the word begins in line
    QStringList suggestions;
};

// What the user does with a word.
struct SpellingAnswer {
    enum class Action { Change, ChangeAll, Ignore, IgnoreAll, Cancel };
    Action action = Action::Cancel;
    QString replacement; // for Change and ChangeAll
};

using SpellingQuestion = std::function<SpellingAnswer(const Misspelling &)>;

// Goes through the words of target from the start, asks about every one the dictionary
// does not know and applies the answers. Replacements are not checked again. False when
// the user cancelled; the changes made until then stay.
bool checkSpelling(SpellTarget &target, const SpellDictionary &dictionary,
                   const SpellingQuestion &ask);

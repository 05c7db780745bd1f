#pragma once

#include <optional>
#include <QString>

// Where the words to check lie in a plain text. A word is a run of letters, apostrophes
// inside it included. Runs with digits, Web and e-mail addresses and the program's frame
// markers ("~t", "~n") are no words to check.
namespace spellingwords {

struct Word {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The first word that begins at or after from.
std::optional<Word> next(const QString &text, qsizetype from);

// The line of text around position, at most about maxLength characters, for showing a
// word where it stands; start is where the excerpt begins in text.
struct Excerpt {
    QString text;
    qsizetype start = 0;
};
Excerpt around(const QString &text, Word word, qsizetype maxLength = 90);

} // namespace spellingwords

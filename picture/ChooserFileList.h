#pragma once

#include <QString>
#include <QStringList>

// The chooser's file list: the names of a folder's files that match a pattern and the
// "Look For" words, sorted without regard to case, each once.
namespace chooserfiles {

// "*.wav;*.mp3" into its patterns; "*.*" anywhere stands for every name.
QStringList patternsOf(const QString &pattern);
// True when the name matches one of the patterns (letter case ignored).
bool matches(const QString &name, const QString &pattern);

// The words of a "Look For" text: separated by ",", trimmed, up to the first empty one.
QStringList filterWords(const QString &text);

// Names of the folder's files matching the pattern whose name holds one of the words
// (any, when there are none). With programsOnly the pattern is ignored and the folder's
// program files (executable regular files) are listed.
QStringList list(const QString &folder, const QString &pattern, const QStringList &words,
                 bool programsOnly = false);

} // namespace chooserfiles

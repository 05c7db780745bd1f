#pragma once

#include "text/SpellingSession.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

class QDialog;

// Readable QString values in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace texttest {

// The message catalogue of the shipped program data, read once per test program.
void installCatalogue();

// What a user saw in the spelling dialog and then did there.
struct SpellingVisit {
    QString word;
    QString line;
    QStringList suggestions;
};

// Works the spelling dialog as a user would: records what it shows, picks the
// replacement (empty: the dialog's own proposal) and clicks the button named.
int answerSpelling(QDialog &dialog, const char *buttonName, const QString &replacement,
                   QList<SpellingVisit> *visits);

} // namespace texttest

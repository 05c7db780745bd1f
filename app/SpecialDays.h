#pragma once

#include <QString>

class IProgramParts;

namespace specialdays {

// Asks the special days list, without showing it, for the text of the days that need
// attention now; empty when none is due.
QString silentCheck(IProgramParts &parts);

// The text as the scrolling line shows it: TAB, LF and CR become two spaces each, and of
// the pieces between "[Picture]" marks only the 1st, 3rd, 5th... are kept.
QString lineText(const QString &text);

} // namespace specialdays

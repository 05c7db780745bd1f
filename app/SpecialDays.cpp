/*
 * Special-day helpers: a silent run of the list editor that sends its answer back through the
 * shared dialog globals, and the cleanup of the text for the scrolling line.
 */
#include "app/SpecialDays.h"

#include "app/IProgramParts.h"
#include "util/ProgramValues.h"

#include <QStringList>

namespace specialdays {

QString silentCheck(IProgramParts &parts) {
    ResetDialogExchange();
    gv_DialogResult = false;
    // These values are the silent request that the receiver of runListEdit reads; its answer comes
    // back in gs_DialogText.
    gi_DialogMode = -1;
    parts.runListEdit();
    return gs_DialogText;
}

QString lineText(const QString &text) {
    QString line = text;
    for (const QChar c : {QChar(u'\t'), QChar(u'\n'), QChar(u'\r')})
        line.replace(c, QStringLiteral("  "));
    const QStringList pieces = line.split(QStringLiteral("[Picture]"));
    QString kept;
    // For example, "a[Picture]b[Picture]c" splits into a, b and c and gives "ac".
    for (int i = 0; i < pieces.size(); i += 2)
        kept += pieces[i];
    return kept;
}

} // namespace specialdays

/*
 * Appends addresses to a recipient box's text one at a time, checking each against all the text
 * holds, including addresses added earlier in the same call.
 */
#include "lists/Recipients.h"

namespace recipients {

QString addAddresses(const QString &boxText, const QStringList &addresses) {
    QString text = boxText.trimmed();
    for (const QString &address : addresses) {
        const QString added = address.trimmed();
        if (added.isEmpty()) continue;
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
        bool present = false;
        for (const QString &held : text.split(QLatin1Char(';')))
            present = present || held.trimmed().compare(added, Qt::CaseInsensitive) == 0;
        if (!present) text += added;
    }
    // A skipped duplicate leaves behind the ";" added before its check; this drops it when it
    // comes last.
    if (text.endsWith(QLatin1Char(';'))) text.chop(1);
    return text;
}

} // namespace recipients

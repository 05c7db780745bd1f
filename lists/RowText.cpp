/*
 * Splits a row text into status, fields, picture name and rest, and joins them back. parse looks
 * for the first status that starts the row, then for a pair of picture markers.
 */
#include "lists/RowText.h"

#include "util/cls_Tag.h"

#include <QStringList>

RowText RowText::parse(const QString &row, const QStringList &statuses) {
    RowText parsed;
    QString remaining = row;
    for (const QString &status : statuses) {
        // Statuses are tried in the given order and the first match wins, so a status listed
        // before a longer one that it begins takes its place.
        if (!status.isEmpty() && remaining.startsWith(status, Qt::CaseInsensitive)) {
            // Taken from the row rather than the list, so the row's own case is kept.
            parsed.status = remaining.left(status.size());
            remaining = remaining.mid(status.size());
            break;
        }
    }
    const QString marker = cls_Tag::Picture();
    const qsizetype first = remaining.indexOf(marker, 0, Qt::CaseInsensitive);
    if (first < 0) {
        parsed.text = remaining;
        return parsed;
    }
    parsed.text = remaining.left(first);
    // The TAB before the marker is dropped here, and compose adds it back.
    if (parsed.text.endsWith(QLatin1Char('\t'))) parsed.text.chop(1);
    const qsizetype valueStart = first + marker.size();
    const qsizetype second = remaining.indexOf(marker, valueStart, Qt::CaseInsensitive);
    if (second < 0) {
        // Without a closing marker, all after the first marker is the picture and rest stays
        // empty; compose then writes a closing marker.
        parsed.picture = remaining.mid(valueStart);
        return parsed;
    }
    parsed.picture = remaining.mid(valueStart, second - valueStart);
    parsed.rest = remaining.mid(second + marker.size());
    return parsed;
}

QString RowText::compose() const {
    QString row = status + text;
    if (!picture.isEmpty())
        row += QLatin1Char('\t') + cls_Tag::Picture() + picture + cls_Tag::Picture() + rest;
    else
        row += rest;
    return row;
}

QString RowText::plainField(QString text) {
    return text.remove(cls_Tag::Picture(), Qt::CaseInsensitive);
}

#pragma once

#include <QString>

// A row as the list display keeps it: an optional status prefix, the fields joined by
// TAB, and, when the row has a picture, TAB "[Picture]" name "[Picture]" and whatever
// followed the second marker.
struct RowText {
    QString status;
    QString text;
    QString picture;
    QString rest;

    // Splits a row text; the status is recognised only at the start of the row, so a
    // field that merely mentions a status text keeps it.
    static RowText parse(const QString &row, const QStringList &statuses);
    // The row text again: parse and compose give back what was parsed.
    QString compose() const;
    // A text from elsewhere as a field: without picture markers, which would make part of
    // it a picture name.
    static QString plainField(QString text);
    // The fields with what followed the picture (a country suffix), without the picture.
    QString textAndRest() const { return text + rest; }
};

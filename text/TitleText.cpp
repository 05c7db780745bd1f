/*
 * Converts a title between the marker form it is kept in and the form shown in and typed into a
 * field.
 */
#include "text/TitleText.h"

namespace titletext {

QString toDisplay(const QString &stored) {
    QString display = stored;
    return display.replace(QLatin1String("~n"), QLatin1String("\n"));
}

QString toStored(const QString &typed) {
    QString stored = typed;
    stored.replace(QLatin1String("#%"), QLatin1String("~t"));
    // "\r\n" is replaced before lone "\r" and "\n", so each Windows line break gives one "~n", not
    // two.
    stored.replace(QLatin1String("\r\n"), QLatin1String("~n"));
    stored.replace(QLatin1Char('\r'), QLatin1String("~n"));
    stored.replace(QLatin1Char('\n'), QLatin1String("~n"));
    return stored;
}

} // namespace titletext

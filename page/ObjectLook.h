#pragma once

#include <QString>

class QWidget;

// The look of a page object as its section in the page description keeps it: the items
// `Object` (nine positions), `Font`, `Group1` and `ImageDisplay`. A position whose property
// the control does not have is written empty and skipped when applied, so one rule serves
// titles, messages and pictures alike.
struct ObjectLook {
    QString object;
    QString font;
    QString group1;
    QString imageDisplay;

    // The items of control, an object of the given kind (cls_ObjType).
    static ObjectLook of(const QWidget *control, int kind);
    // Sets each stored value that differs from the control's own.
    void applyTo(QWidget *control, int kind) const;
};

// Values joined by the item delimiter, and the stored forms of flags and numbers.
namespace itemvalues {

QString join(const QStringList &parts);
// Always count parts; missing ones are empty.
QStringList split(const QString &value, int count);
QString flag(bool value);
// Any non-zero number is true.
bool isTrue(const QString &text);

} // namespace itemvalues

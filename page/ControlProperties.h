#pragma once

#include <QVariant>

class QObject;

// Page objects are different control classes that share property names (Frame, Speed,
// BackColor...). These reach a property by name; a control without it, or one that
// refuses the value (an invalid property value), is skipped, as a failing statement is.
namespace controlprops {

bool has(const QObject *control, const char *property);
// Invalid when the control has no such property.
QVariant get(const QObject *control, const char *property);
// False when the control has no such property or refused the value.
bool set(QObject *control, const char *property, const QVariant &value);
int intValue(const QObject *control, const char *property, int fallback = 0);

} // namespace controlprops

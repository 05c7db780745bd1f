/*
 * Reaches properties by name only when the control's meta-object declares them, so absent controls
 * and dynamic properties read as invalid and are never set.
 */
#include "page/ControlProperties.h"

#include <exception>
#include <QMetaObject>
#include <QObject>

namespace controlprops {

bool has(const QObject *control, const char *property) {
    return control && control->metaObject()->indexOfProperty(property) >= 0;
}

QVariant get(const QObject *control, const char *property) {
    return has(control, property) ? control->property(property) : QVariant();
}

bool set(QObject *control, const char *property, const QVariant &value) {
    if (!has(control, property)) return false;
    try {
        // setProperty gives false when the value cannot be converted to the property's type; an
        // exception thrown by the setter also counts as a refusal.
        return control->setProperty(property, value);
    } catch (const std::exception &) {
        return false;
    }
}

int intValue(const QObject *control, const char *property, int fallback) {
    const QVariant value = get(control, property);
    // A valid value that is not numeric gives 0, not the fallback.
    return value.isValid() ? value.toInt() : fallback;
}

} // namespace controlprops

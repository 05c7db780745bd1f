#pragma once

#include "controls/PropertyBag.h"

#include <QColor>

// Typed reads and writes of a property bag, so that every control stores its values the
// same way (see PropertyBag.h for the value types).
namespace controls {

int readInt(const PropertyBag &bag, const QString &name, int defaultValue);
// A Boolean stored as any non-zero number or as bool.
bool readFlag(const PropertyBag &bag, const QString &name, bool defaultValue);
QColor readColor(const PropertyBag &bag, const QString &name, quint32 defaultOle);
// defaultColor is what a missing value gives (a colour read just before, for example).
QColor readColor(const PropertyBag &bag, const QString &name, const QColor &defaultColor);

// A 32-bit Boolean: -1 for true, 0 for false.
void writeFlag(PropertyBag &bag, const QString &name, bool value, bool defaultValue);
void writeColor(PropertyBag &bag, const QString &name, const QColor &value, quint32 defaultOle);
void writeColor(PropertyBag &bag, const QString &name, const QColor &value,
                const QColor &defaultColor);

} // namespace controls

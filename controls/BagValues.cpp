/*
 * Typed reads and writes over a PropertyBag. Each read passes its default to ReadProperty and
 * falls back to it when the stored value does not convert. Colours are stored as OLE numbers
 * through colorFromOle and oleFromColor.
 */
#include "controls/BagValues.h"

#include "controls/OleColor.h"

namespace controls {
namespace {

// A stored QColor is used as is; otherwise the value is read as an OLE number, and anything
// non-numeric gives the fallback.
QColor colorFromVariant(const QVariant &value, const QColor &fallback) {
    if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
    bool ok = false;
    const quint32 ole = value.toUInt(&ok);
    return ok ? colorFromOle(ole) : fallback;
}

} // namespace

int readInt(const PropertyBag &bag, const QString &name, int defaultValue) {
    bool ok = false;
    const int value = bag.ReadProperty(name, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

// A bool is taken as it is, and any other number counts as true when non-zero: -1 or 1 give true,
// while text such as "abc" gives the default.
bool readFlag(const PropertyBag &bag, const QString &name, bool defaultValue) {
    const QVariant value = bag.ReadProperty(name, defaultValue);
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number != 0 : defaultValue;
}

QColor readColor(const PropertyBag &bag, const QString &name, quint32 defaultOle) {
    return colorFromVariant(bag.ReadProperty(name, defaultOle), colorFromOle(defaultOle));
}

// The default goes to the bag as an OLE number, but the QColor itself stays the fallback, so a
// non-numeric value returns defaultColor unchanged.
QColor readColor(const PropertyBag &bag, const QString &name, const QColor &defaultColor) {
    const quint32 defaultOle = oleFromColor(defaultColor);
    return colorFromVariant(bag.ReadProperty(name, defaultOle), defaultColor);
}

void writeFlag(PropertyBag &bag, const QString &name, bool value, bool defaultValue) {
    // The default is encoded as -1/0 too, so the bag compares the value and its default in the
    // same form.
    bag.WriteProperty(name, value ? -1 : 0, defaultValue ? -1 : 0);
}

void writeColor(PropertyBag &bag, const QString &name, const QColor &value, quint32 defaultOle) {
    bag.WriteProperty(name, oleFromColor(value), defaultOle);
}

void writeColor(PropertyBag &bag, const QString &name, const QColor &value,
                const QColor &defaultColor) {
    bag.WriteProperty(name, oleFromColor(value), oleFromColor(defaultColor));
}

} // namespace controls

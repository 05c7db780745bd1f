#pragma once

#include "controls/PropertyBag.h"

#include <QStringList>
#include <QVariantMap>

// A property bag in memory that also keeps the order of the keys written.
class MemoryBag : public controls::PropertyBag {
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) const override {
        return values.value(name, defaultValue);
    }
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &) override {
        values.insert(name, value);
        order.append(name);
    }

    QVariantMap values;
    QStringList order;
};

#pragma once

#include "controls/PropertyBag.h"

#include <QHash>

// A property bag in memory: how a new element of a control array takes the settings of
// its template.
class MemoryBag final : public controls::PropertyBag {
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) const override {
        return m_values.value(name, defaultValue);
    }
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &) override {
        m_values.insert(name, value);
    }

    const QHash<QString, QVariant> &values() const { return m_values; }
    void setValues(const QHash<QString, QVariant> &values) { m_values = values; }

private:
    QHash<QString, QVariant> m_values;
};

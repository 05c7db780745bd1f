#pragma once

#include <QString>
#include <QVariant>

namespace controls {

// Where a control keeps its design-time properties between sessions; the host provides it
// (its form or page data). Values travel as QVariant: int for 16- and 32-bit numbers
// (Booleans of 32-bit type as 0 or -1), bool for Booleans, uint for colours (0x00BBGGRR, or
// 0x800000nn for system colour nn), double for floats, QString, QFont and QPixmap.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    // The stored value of name, or defaultValue when nothing is stored under it.
    virtual QVariant ReadProperty(const QString &name, const QVariant &defaultValue) const = 0;
    // Stores value under name; a host may leave out a value equal to defaultValue.
    virtual void WriteProperty(const QString &name, const QVariant &value,
                               const QVariant &defaultValue) = 0;
};

} // namespace controls

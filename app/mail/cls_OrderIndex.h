#pragma once

#include <QList>

// The page order: order position -> slot number. Results: 0 done, -1 for an index outside
// the list.
class cls_OrderIndex {
public:
    void Reset() { m_values.clear(); }
    void Add(qint16 value) { m_values.append(value); }
    // An index past the end appends; a negative one inserts at the front.
    void Insert(int index, qint16 value);
    int Delete(int index);
    int Move(int oldIndex, int newIndex);
    // -1 when index is outside.
    qint16 Value(int index) const;
    // The first index holding value, -1 when none.
    int IndexForValue(qint16 value) const { return int(m_values.indexOf(value)); }
    int Count() const { return int(m_values.size()); }
    // Count - 1; -1 when empty.
    int LastIndex() const { return Count() - 1; }

private:
    bool inside(int index) const { return index >= 0 && index < m_values.size(); }

    QList<qint16> m_values;
};

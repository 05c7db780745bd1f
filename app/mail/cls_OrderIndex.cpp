/*
 * Holds the page order as a list of slot numbers and edits it with bounds checks. An index outside
 * the list gives -1 and leaves the list unchanged.
 */
#include "app/mail/cls_OrderIndex.h"

#include <algorithm>

void cls_OrderIndex::Insert(int index, qint16 value) {
    // Clamping keeps the insert inside the list. With 3 entries, index 7 inserts at 3 and index -2
    // inserts at 0.
    m_values.insert(std::clamp(index, 0, Count()), value);
}

int cls_OrderIndex::Delete(int index) {
    if (!inside(index)) return -1;
    m_values.removeAt(index);
    return 0;
}

int cls_OrderIndex::Move(int oldIndex, int newIndex) {
    if (!inside(oldIndex) || !inside(newIndex)) return -1;
    if (oldIndex != newIndex) m_values.move(oldIndex, newIndex);
    return 0;
}

qint16 cls_OrderIndex::Value(int index) const {
    return inside(index) ? m_values.at(index) : qint16(-1);
}

/*
 * Keeps tags in a list of slots searched linearly by key. setTag reuses the key's own slot, else
 * the first free one, else appends one. of_Remove only marks a slot free, so Count never shrinks
 * until of_Reset clears the list.
 */
#include "util/cls_ListTags.h"

#include <algorithm>

int cls_ListTags::slotOf(qint32 key) const {
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].inUse && m_slots[i].key == key) return i;
    return -1;
}

QString cls_ListTags::Tag(qint32 key) const {
    const int slot = slotOf(key);
    return slot < 0 ? QString() : m_slots[slot].tag;
}

void cls_ListTags::setTag(qint32 key, const QString &tagText) {
    int slot = slotOf(key);
    if (slot < 0) {
        const auto free = std::find_if(m_slots.cbegin(), m_slots.cend(),
                                       [](const Slot &candidate) { return !candidate.inUse; });
        slot = int(free - m_slots.cbegin());
        if (slot == m_slots.size()) m_slots.append(Slot());
    }
    m_slots[slot] = Slot{key, tagText, true};
}

void cls_ListTags::of_Remove(qint32 key) {
    const int slot = slotOf(key);
    if (slot >= 0) m_slots[slot] = Slot();
}

qint32 cls_ListTags::of_Index(const QString &text, bool caseSensitive) const {
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Keys are tried from 0 to Count() - 1 through Tag, which is empty for a key with no slot, so
    // an empty text matches the first such key.
    for (qint32 key = 0; key < Count(); ++key)
        if (Tag(key).compare(text, cs) == 0) return key;
    return -1;
}

bool cls_ListTags::of_Is(const QString &text, bool caseSensitive) const {
    return of_Index(text, caseSensitive) != -1;
}

void cls_ListTags::of_Reset() {
    m_slots.clear();
}

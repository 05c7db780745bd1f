#pragma once

#include <QList>
#include <QString>

// Tag texts kept under 32-bit keys in slots; a freed slot is taken again by the next new
// key.
class cls_ListTags {
public:
    // Empty for a key not in the list.
    QString Tag(qint32 key) const;
    // A key not in the list takes the first free slot, else a new one.
    void setTag(qint32 key, const QString &tagText);
    void of_Remove(qint32 key);
    // The first key from 0 to Count() - 1 whose tag equals text, or -1 (the callers number
    // their keys from 0).
    qint32 of_Index(const QString &text, bool caseSensitive) const;
    bool of_Is(const QString &text, bool caseSensitive) const;
    void of_Reset();
    // The number of slots, free ones included.
    int Count() const { return int(m_slots.size()); }

private:
    struct Slot {
        qint32 key = 0;
        QString tag;
        bool inUse = false;
    };
    int slotOf(qint32 key) const;

    QList<Slot> m_slots;
};

#pragma once

#include <QList>
#include <QString>

// A sorted index of texts. Each added text becomes an item record; the order holds, for
// each position in ascending key order, the record's data index as exactly five digits.
// Deleting a position leaves its record in place until Clear, so data indices only grow.
// Bad positions give -1 or empty values; nothing is raised to the caller.
class cls_Sort {
public:
    // Records the five-digit order can address.
    static constexpr int MaxRecords = 100000;

    void Clear();
    int Add(const QString &text);
    // Stores the text trimmed and lower-cased; returns its position, or -1 when the
    // records are full.
    int AddWithCallerIndex(const QString &text, int callerIndex);
    // The position of the exact (lower-cased) key, -1 when absent or while SortOff is set.
    int Search(const QString &text) const;
    // Stores the text as given and moves the item to where that text sorts.
    int Update(int position, const QString &text);
    // The same position, the one before when the last went, -1 when the index empties.
    int Delete(int position);
    // Adds each "key TAB value" line of a table file, the value as the item's Tag.
    int Load(const QString &file);
    // Data of every item becomes the code of the first character of List (isCharacter)
    // or the number List begins with.
    void ListToData(bool isCharacter);

    QString List(int position) const;
    QString Tag(int position) const;
    void setTag(int position, const QString &tag);
    double Data(int position) const;
    void setData(int position, double data);
    int CallerIndex(int position) const;
    int DataIndex(int position) const;
    int DataIndexToIndex(int dataIndex) const;
    int CallerIndexToIndex(int callerIndex) const;
    int ItemUBound() const;
    // While set, new items go to the end in the order added and Search finds nothing.
    void setSortOff(bool sortOff) { m_sortOff = sortOff; }
    // The positions as five-digit data indices.
    const QString &Order() const { return m_order; }

private:
    struct Item {
        QString list;
        QString tag;
        double data = 0;
        int callerIndex = -1;
    };

    int insertionPosition(const QString &text) const;
    void insertAt(int position, int dataIndex);
    void removeAt(int position);
    const Item *itemAt(int position) const;
    Item *itemAt(int position);

    QList<Item> m_items;
    QString m_order;
    bool m_sortOff = false;
};

/*
 * Keeps a sorted index of texts in two parts: m_items holds each record in the order it was added,
 * and m_order is one string of five-digit data indices, one for each position in key order. Every
 * lookup by position goes through DataIndex into m_items, so reordering only moves five characters
 * in m_order and never moves a record. Adds binary-search the keys for their position, and deletes
 * cut the five digits out while the record stays in m_items until Clear.
 */
#include "util/cls_Sort.h"

#include "platform/Messages.h"
#include "util/PlainText.h"

#include <QRegularExpression>

namespace {

// Width of one entry in m_order; MaxRecords keeps every data index within five digits (99999 at
// most).
constexpr int kDigits = 5;

// The middle of lo..hi, a half rounded to the even neighbour: positions chosen this way
// decide where equal keys go, so the rounding is part of the order's contract.
int middle(int lo, int hi) {
    // Worked cases: lo 0, hi 3 gives sum 3, below 1, odd, so 2; lo 1, hi 4 gives sum 5, below 2,
    // even, so 2.
    const int sum = lo + hi;
    if (sum % 2 == 0) return sum / 2;
    const int below = sum / 2;
    return below % 2 == 0 ? below : below + 1;
}

// The number a text begins with (blanks before it skipped), 0 when there is none.
double leadingNumber(const QString &text) {
    // Matches an optional sign, digits with an optional point or a point with digits, and an
    // optional exponent; "  12.5kg" gives 12.5, ".5" gives 0.5, "abc" gives 0.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

} // namespace

void cls_Sort::Clear() {
    // Clearing both parts together lets data indices start again at 0.
    m_items.clear();
    m_order.clear();
}

int cls_Sort::Add(const QString &text) {
    return AddWithCallerIndex(text, -1);
}

int cls_Sort::AddWithCallerIndex(const QString &text, int callerIndex) {
    if (m_items.size() >= MaxRecords) return -1;
    const QString key = plaintext::trimBlanks(text).toLower();
    // The position is worked out before the record is appended, so the search sees only the
    // existing keys.
    const int position = m_sortOff ? ItemUBound() + 1 : insertionPosition(key);
    m_items.append(Item{key, {}, 0, callerIndex});
    // The new record's data index is the last slot of m_items.
    insertAt(position, int(m_items.size()) - 1);
    return position;
}

int cls_Sort::Search(const QString &text) const {
    if (m_sortOff) return -1;
    const QString key = text.toLower();
    const int position = insertionPosition(key);
    const Item *item = itemAt(position);
    return item && item->list == key ? position : -1;
}

int cls_Sort::Update(int position, const QString &text) {
    Item *item = itemAt(position);
    if (!item) return -1;
    item->list = text;
    const int dataIndex = DataIndex(position);
    removeAt(position);
    const int target = insertionPosition(text);
    insertAt(target, dataIndex);
    return target;
}

int cls_Sort::Delete(int position) {
    if (!itemAt(position)) return -1;
    removeAt(position);
    if (m_order.isEmpty()) {
        // Once no position is left, the remaining records are dropped too.
        Clear();
        return -1;
    }
    // With positions 0..3 and 3 deleted, ItemUBound drops to 2, so 2 is returned.
    return qMin(position, ItemUBound());
}

int cls_Sort::Load(const QString &file) {
    std::vector<std::pair<QString, QString>> entries;
    QString error;
    if (!plaintext::readTable(file, entries, error)) {
        platform::showMessage(QStringLiteral("msg_FailedToOpenFile"), {file, error},
                              platform::MsgIcon::Critical);
        return -1;
    }
    for (const auto &[key, value] : entries)
        setTag(Add(key), value);
    return 0;
}

void cls_Sort::ListToData(bool isCharacter) {
    for (int position = 0; position <= ItemUBound(); ++position) {
        Item *item = itemAt(position);
        // itemAt is never null here because the loop stays within 0..ItemUBound.
        if (!isCharacter)
            item->data = leadingNumber(item->list);
        else if (item->list.isEmpty())
            item->data = 0;
        else
            item->data = item->list.toUcs4().constFirst();
    }
}

QString cls_Sort::List(int position) const {
    const Item *item = itemAt(position);
    return item ? item->list : QString();
}

QString cls_Sort::Tag(int position) const {
    const Item *item = itemAt(position);
    return item ? item->tag : QString();
}

void cls_Sort::setTag(int position, const QString &tag) {
    if (Item *item = itemAt(position)) item->tag = tag;
}

double cls_Sort::Data(int position) const {
    const Item *item = itemAt(position);
    return item ? item->data : 0.0;
}

void cls_Sort::setData(int position, double data) {
    if (Item *item = itemAt(position)) item->data = data;
}

int cls_Sort::CallerIndex(int position) const {
    const Item *item = itemAt(position);
    return item ? item->callerIndex : -1;
}

int cls_Sort::DataIndex(int position) const {
    if (position < 0 || position > ItemUBound()) return -1;
    // Position 2 reads characters 10 to 14, for example "00007", giving data index 7.
    return m_order.mid(qsizetype(position) * kDigits, kDigits).toInt();
}

int cls_Sort::DataIndexToIndex(int dataIndex) const {
    if (dataIndex < 0) return -1;
    // A linear scan, because m_order is keyed by position and not by data index.
    for (int position = 0; position <= ItemUBound(); ++position)
        if (DataIndex(position) == dataIndex) return position;
    return -1;
}

int cls_Sort::CallerIndexToIndex(int callerIndex) const {
    if (callerIndex < 0) return -1;
    for (int position = 0; position <= ItemUBound(); ++position)
        if (CallerIndex(position) == callerIndex) return position;
    return -1;
}

int cls_Sort::ItemUBound() const {
    // With 15 characters in m_order this gives 2; an empty order gives -1.
    return int(m_order.size() / kDigits) - 1;
}

int cls_Sort::insertionPosition(const QString &text) const {
    const int upper = ItemUBound();
    if (upper < 0) return 0;
    const auto key = [this](int position) -> const QString & { return itemAt(position)->list; };
    int lo = 0;
    int hi = upper;
    // Narrows lo..hi until at most two positions remain; a text equal to key(mid) moves hi down.
    while (hi - lo >= 2) {
        const int mid = middle(lo, hi);
        if (text <= key(mid))
            hi = mid;
        else
            lo = mid;
    }
    // Traced with keys a, c, e and text d: mid 1, d > c so lo 1, hi 2; d is not above e and not
    // equal to it, and not at most c, so position 2.
    if (text > key(hi)) return hi + 1;
    if (key(hi) == text) return hi;
    return text <= key(lo) ? lo : lo + 1;
}

void cls_Sort::insertAt(int position, int dataIndex) {
    // Data index 42 becomes "00042"; the text is inserted at five times the position.
    m_order.insert(qsizetype(position) * kDigits,
                   QStringLiteral("%1").arg(dataIndex, kDigits, 10, QLatin1Char('0')));
}

void cls_Sort::removeAt(int position) {
    m_order.remove(qsizetype(position) * kDigits, kDigits);
}

const cls_Sort::Item *cls_Sort::itemAt(int position) const {
    const int dataIndex = DataIndex(position);
    // Records of deleted positions stay reachable only through data indices that are no longer in
    // m_order.
    return dataIndex < 0 ? nullptr : &m_items[dataIndex];
}

cls_Sort::Item *cls_Sort::itemAt(int position) {
    const int dataIndex = DataIndex(position);
    return dataIndex < 0 ? nullptr : &m_items[dataIndex];
}

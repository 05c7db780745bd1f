/*
 * Reads, removes and replaces named values in one tag text, where each value sits between two
 * copies of its case-insensitive marker. Each call locates a group through findGroup, which gives
 * its start and the index one past its closing marker.
 */
#include "util/cls_Tag.h"

namespace {

// Where the first group of name starts and ends (one past its closing marker); false
// when the text holds no two markers of that name.
bool findGroup(const QString &tagText, const QString &name, qsizetype &start, qsizetype &end) {
    // An empty name would match at every index.
    if (name.isEmpty()) return false;
    start = tagText.indexOf(name, 0, Qt::CaseInsensitive);
    if (start < 0) return false;
    const qsizetype closing = tagText.indexOf(name, start + name.size(), Qt::CaseInsensitive);
    if (closing < 0) return false;
    end = closing + name.size();
    return true;
}

} // namespace

QString cls_Tag::of_Get(const QString &tagText, const QString &name) {
    qsizetype start = 0;
    qsizetype end = 0;
    if (!findGroup(tagText, name, start, end)) return {};
    const qsizetype valueStart = start + name.size();
    // For "[Repeat]3[Repeat]" the start is 0, the name has 8 characters and end is 17, so mid(8,
    // 1) gives "3".
    return tagText.mid(valueStart, end - name.size() - valueStart);
}

QString cls_Tag::of_Remove(const QString &tagText, const QString &name) {
    qsizetype start = 0;
    qsizetype end = 0;
    if (!findGroup(tagText, name, start, end)) return tagText;
    QString result = tagText;
    return result.remove(start, end - start);
}

QString cls_Tag::of_Set(const QString &tagText, const QString &name, const QString &value) {
    if (name.isEmpty()) return tagText;
    QString result = tagText;
    qsizetype start = 0;
    qsizetype end = 0;
    // Removes every group, not only the first, before appending.
    while (findGroup(result, name, start, end))
        result.remove(start, end - start);
    return result + name + value + name;
}

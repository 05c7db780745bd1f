/*
 * Fills a sorted list widget with the files of m_path that match the pattern and filter, and each
 * setter refreshes it. When translation is on and the path contains a m_transPath fragment, an
 * entry holds the dictionary's name for the file's base name, m_nameGap and the real name in
 * brackets. of_FileNameOf reads the real name back from such an entry, so FileName gives real
 * names whatever the list shows.
 */
#include "locale/cls_LocalList.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "util/PlainText.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {

// The visible part of an entry that shows a translation: the words after the first " - "
// lose their dashes and doubled blanks.
QString tidy(const QString &entry) {
    const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
    if (tab < 0) return entry;
    const QString visible = entry.left(tab);
    const qsizetype dash = visible.indexOf(QLatin1String(" - "));
    // Example: "Name - Big-Blue--Cat" keeps "Name - " and tidies "Big-Blue--Cat" to "Big Blue
    // Cat"; without " - " the whole visible part is tidied.
    const QString kept = dash < 0 ? QString() : visible.left(dash + 3);
    QString rest = dash < 0 ? visible : visible.mid(dash + 3);
    rest.replace(QLatin1Char('-'), QLatin1Char(' '));
    // Each pass halves runs of blanks, so runs of up to four become one, while five become two.
    for (int pass = 0; pass < 2; ++pass)
        rest.replace(QLatin1String("  "), QLatin1String(" "));
    // entry.mid(tab) keeps the gap and the bracketed name so of_FileNameOf still finds them.
    return kept + plaintext::trimBlanks(rest) + entry.mid(tab);
}

} // namespace

cls_LocalList::cls_LocalList() : cls_LocalList(localization::localeMaster()) {}

cls_LocalList::cls_LocalList(const cls_LOCALMaster &master)
    : m_master(master), m_dictionary(master) {}

void cls_LocalList::setListControl(QListWidget *list) {
    m_list = list;
    if (m_list) m_list->setSortingEnabled(true);
}

void cls_LocalList::setPath(const QString &path) {
    m_path = plaintext::trimBlanks(path);
    if (!m_path.endsWith(QLatin1Char('/'))) m_path += QLatin1Char('/');
    Refresh();
}

void cls_LocalList::of_SetPattern(const QString &pattern, const QString &filter) {
    m_pattern = pattern;
    m_filter = filter;
    Refresh();
}

int cls_LocalList::of_LoadDictionary(const QString &file) {
    // The list is emptied but not refilled; a later Refresh, setPath or of_SetPattern shows names
    // under the new dictionary.
    Clear();
    m_dictionary.Clear();
    // With locale index 0 no dictionary is loaded, translation stays off and the call still
    // reports success.
    if (m_master.LocaleIndex() == 0) {
        m_translationOn = false;
        return 0;
    }
    m_translationOn = m_dictionary.Load(file) == 0;
    return m_translationOn ? 0 : -1;
}

int cls_LocalList::Refresh() {
    Clear();
    if (!m_list || m_path.isEmpty()) return 0;
    // A "*.*" anywhere in the pattern, as in "*.txt;*.*", lists all files and drops the other
    // parts.
    const QString pattern = m_pattern.contains(QLatin1String("*.*"), Qt::CaseInsensitive)
                                ? QStringLiteral("*.*")
                                : m_pattern;

    for (const QString &one : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (m_filter.isEmpty()) {
            listFiles(one.trimmed());
            continue;
        }
        // With a filter only each pattern's extension is kept, and each filter word becomes
        // "*word*.ext". For instance "*.bmp;*.jpg" with "cat, dog" lists "*cat*.bmp", "*dog*.bmp",
        // "*cat*.jpg" and "*dog*.jpg".
        const QString extension = QFileInfo(one.trimmed()).suffix();
        for (const QString &raw : m_filter.split(QLatin1Char(','))) {
            const QString word = raw.trimmed();
            // An empty word ends the filter: "cat,,dog" lists only the cat files.
            if (word.isEmpty()) break;
            listFiles(QLatin1Char('*') + word + QStringLiteral("*.") + extension);
        }
    }
    return 0;
}

bool cls_LocalList::translates() const {
    if (!m_translationOn) return false;
    // Without fragments no path qualifies, so nothing is translated.
    const QStringList fragments = m_transPath.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    return std::any_of(fragments.begin(), fragments.end(), [this](const QString &fragment) {
        return m_path.contains(fragment, Qt::CaseInsensitive);
    });
}

QString cls_LocalList::of_Translate(const QString &name) const {
    return m_translationOn ? plaintext::trimBlanks(m_dictionary.Translate(name, false)) : name;
}

QString cls_LocalList::of_Entry(const QString &file) const {
    if (!translates()) return file;
    const QString base = QFileInfo(file).completeBaseName();
    const QString translation = m_dictionary.Translate(base, false);
    // The dictionary returning the base name itself means no translation, and the plain file name
    // is shown.
    if (translation == base) return file;
    // Example: "a.txt" translated to "Apple" gives "Apple", 15 tabs and "[a.txt]".
    return tidy(translation + m_nameGap + QLatin1Char('[') + file + QLatin1Char(']'));
}

void cls_LocalList::listFiles(const QString &pattern) {
    QDir folder(m_path);
    // "*" also matches names without a dot, which "*.*" would miss.
    folder.setNameFilters({pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern});
    // Without QDir::CaseSensitive patterns match whatever the letter case of the names.
    folder.setFilter(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &file : folder.entryList())
        addEntry(of_Entry(file));
}

void cls_LocalList::addEntry(const QString &entry) {
    auto *item = new QListWidgetItem(entry);
    m_list->addItem(item);
    const int row = m_list->row(item);
    const auto same = [this, &entry](int other) {
        return other >= 0 && other < m_list->count() && m_list->item(other)->text() == entry;
    };
    // Sorting puts an equal text next to the new item. Two patterns matching one file, as filter
    // words "cat" and "ca" do, would otherwise list it twice.
    if (same(row - 1) || same(row + 1)) delete m_list->takeItem(row);
}

QString cls_LocalList::FileName() const {
    // The current item must also be selected, so after setFileName with empty text this gives
    // empty.
    if (!m_list || !m_list->currentItem() || !m_list->currentItem()->isSelected()) return {};
    return of_FileNameOf(m_list->currentItem()->text());
}

QString cls_LocalList::of_FileNameOf(const QString &entry) const {
    const qsizetype gap = entry.indexOf(m_nameGap + QLatin1Char('['));
    // Any entry without a tab is a plain file name.
    if (!entry.contains(QLatin1Char('\t'))) return entry;
    if (gap < 0 || !entry.endsWith(QLatin1Char(']'))) return {};
    // Worked: "Apple", 15 tabs and "[a.txt]" is 27 long; gap is 5, start 21, and 27 - 1 - 21 = 5
    // characters give "a.txt".
    const qsizetype start = gap + m_nameGap.size() + 1;
    return entry.mid(start, entry.size() - 1 - start);
}

void cls_LocalList::setFileName(const QString &name) {
    if (name.isEmpty() && m_list) m_list->clearSelection();
}

void cls_LocalList::Clear() {
    if (m_list) m_list->clear();
}

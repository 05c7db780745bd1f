/*
 * Loads list files into a cls_PicList display, edits and saves its rows, and marks special days.
 * of_Register must come first: it stores the display and gives it the three state prefixes, and
 * every other method does nothing or returns -1 or an empty result without it. of_Load sets the
 * date window and the per-file country that of_AddDisplaySymbol uses to put a state prefix before
 * a row and a country suffix after it. of_RemoveDisplaySymbol takes both off again before a row is
 * saved, keyed or searched. The header tags of the first readable file are kept for of_Save.
 */
#include "lists/cls_List.h"

#include "lists/cls_PicList.h"
#include "lists/ListFile.h"
#include "lists/RowText.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"

namespace {

const QString kTab = QStringLiteral("\t");
// The display text names this many due days, then " ...".
constexpr int kMaxDaysShown = 11;
// Without date checks every day within this many days of today counts.
constexpr int kAllDays = 5000;

} // namespace

// The relative part is appended to the program folder without adding a separator of its own.
QString cls_List::addressBookFile() {
    return platform::appFolder() + QStringLiteral("_file/private.nad");
}

// Each prefix is a message text in brackets followed by a space, with the dots after the coming
// text and before the passed one; None gives an empty prefix. of_Register, of_RemoveDisplaySymbol
// and of_IsDaysOfConcern all match these exact strings, so changing them changes what each of
// those recognises.
QString cls_List::prefix(daystate::State state) const {
    const QString dots = QStringLiteral("...");
    switch (state) {
    case daystate::State::Coming:
        return QLatin1Char('[') + platform::messageText(QStringLiteral("msg_Coming")) + dots +
               QStringLiteral("] ");
    case daystate::State::Passed:
        return QLatin1Char('[') + dots + platform::messageText(QStringLiteral("msg_Passed")) +
               QStringLiteral("] ");
    case daystate::State::Today:
        return QLatin1Char('[') + platform::messageText(QStringLiteral("msg_ItsToday")) +
               QStringLiteral("] ");
    case daystate::State::None:
        break;
    }
    return {};
}

cls_PicList *cls_List::display() const {
    return m_display.data();
}

// The statuses are registered in the order Coming, Passed, Today. The display colours a row by the
// first of them whose text contains the row's status.
int cls_List::of_Register(cls_PicList *display) {
    m_display = display;
    if (!m_display) return -1;
    m_display->AddStatus(prefix(daystate::State::Coming), QColor::fromRgb(ComingColour));
    m_display->AddStatus(prefix(daystate::State::Passed), QColor::fromRgb(PassedColour));
    m_display->AddStatus(prefix(daystate::State::Today), QColor::fromRgb(TodayColour));
    return 0;
}

// The rows, tags, countries and refused files of a previous load are all reset first.
int cls_List::of_Load(const QStringList &files, int daysBefore, int daysAfter, bool checkDates,
                      bool isAddressBook, const QDate &today) {
    if (!m_display) return -1;
    m_display->Clear();
    m_isAddressBook = isAddressBook;
    m_tags.clear();
    m_countries.clear();
    m_refused.clear();
    m_today = today;
    // Without checkDates the window spans kAllDays on either side, so practically every dated row
    // gets a state. With daysBefore 3 and daysAfter 10 it runs from three days before today to ten
    // days after.
    m_windowStart = today.addDays(-(checkDates ? daysBefore : kAllDays));
    m_windowEnd = today.addDays(checkDates ? daysAfter : kAllDays);

    // first turns false only after a file was read, so the tags come from the first readable file
    // even when earlier ones were refused.
    bool first = true;
    for (const QString &file : files) {
        listfile::Content content;
        // A file that cannot be read is remembered so that of_Save will not write over it.
        if (!listfile::readOrTell(file, content)) {
            m_refused << file;
            continue;
        }
        if (first) m_tags = content.tags;
        first = false;
        // The country is set per file because of_AddDisplaySymbol appends the current file's
        // country to that file's rows; after the loop it holds the last file's country. Every
        // non-empty country is collected so that any of them can be stripped later.
        m_country = isAddressBook ? QString() : listfile::country(content.tags);
        if (!m_country.isEmpty()) m_countries.insert(m_country);
        for (const QString &line : content.rows) {
            // Address-book lines are taken as they are. Special-day rows get their prefix and
            // suffix, and with checkDates a row without a state comes back empty and is not added.
            const QString row = isAddressBook ? line : of_AddDisplaySymbol(line, checkDates);
            if (!row.isEmpty()) m_display->AddRow(row);
        }
    }
    // Clears the selection, which also refreshes the display and emits rowChanged.
    m_display->setRow(-1);
    // A single row is drawn too, so that a list of one shows it.
    m_display->Refresh(0, false);
    return 0;
}

int cls_List::of_Save(const QString &file) {
    if (!m_display || m_refused.contains(file)) return -1;
    listfile::Content content;
    content.tags = m_tags;
    // Positions without a record read as empty, so they fall under the blank-row check and are not
    // written either.
    for (int p = 0; p <= m_display->ItemUBound(); ++p) {
        const QString row = of_RemoveDisplaySymbol(m_display->GetRow(p));
        if (!row.trimmed().isEmpty()) content.rows.append(row);
    }
    QString error;
    if (listfile::write(file, content, error)) return 0;
    platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {file, error},
                          platform::MsgIcon::Critical);
    return -1;
}

QString cls_List::of_ComposeRow(const QStringList &fields) {
    return fields.join(kTab);
}

// A row of n fields has n-1 tabs. Splitting an empty row gives one empty field, so the count is 1,
// not 0.
int cls_List::of_DeComposeRow(const QString &row, QStringList &fields) {
    fields = row.split(kTab);
    return int(fields.size());
}

// A new row goes to its sorted place and is selected; the result is its position, or -1 when the
// display refuses it.
int cls_List::of_SetRow(const QString &row, bool isNew) {
    if (!m_display) return -1;
    int position;
    if (isNew) {
        position = m_display->AddRow(row);
        m_display->setRow(position);
        return position;
    }
    // The display's statuses are passed so that a state prefix in the edited row is split off as
    // its status rather than left in its fields.
    RowText changed = RowText::parse(row, m_display->statusTexts());
    // An edited row that names no picture keeps the selected row's picture and, when it brings no
    // rest of its own, the old rest.
    if (changed.picture.isEmpty()) {
        RowText old = RowText::parse(m_display->GetRow(m_display->Row()), {});
        changed.picture = old.picture;
        // The edited row brings its own country suffix; the old one is not kept twice.
        QString fields = changed.text;
        // Only a copy of the text is chopped: the edited row keeps its suffix, and the old rest
        // loses its own only when the new text already has one.
        if (chopCountry(fields)) chopCountry(old.rest);
        if (changed.rest.isEmpty()) changed.rest = old.rest;
    }
    // UpdateRow re-sorts, so the position returned is where the row lands, not where it was.
    position = m_display->UpdateRow(changed.compose());
    if (position >= 0) m_display->setRow(position);
    return position;
}

int cls_List::of_DeleteRow() {
    // The row is brought into sight first so that the user sees it while DeleteRow asks for
    // confirmation.
    if (!m_display || m_display->Row() < 0) return -1;
    m_display->ShowRow(m_display->Row(), false);
    return m_display->DeleteRow(true);
}

// Only the ends are trimmed and the case is folded. {" Smith", "Anna "} gives "smith\tanna", while
// spaces inside a field still count.
QString cls_List::of_RowKey(const QStringList &keyFields) {
    return keyFields.join(kTab).trimmed().toLower();
}

// Display additions come off before keying, and any text up to the first "> " is dropped. With
// keyCount 2 the row "Smith\tAnna\t12" yields "smith\tanna"; a keyCount above the field count
// takes all the fields.
QString cls_List::leadingKey(int position, int keyCount) const {
    QString row = of_RemoveDisplaySymbol(m_display->GetRow(position));
    const qsizetype arrow = row.indexOf(QStringLiteral("> "));
    if (arrow >= 0) row = row.mid(arrow + 2).trimmed();
    return of_RowKey(row.split(kTab).mid(0, keyCount));
}

// Equal keys collapse into one entry, so the set can be smaller than the row count.
QSet<QString> cls_List::of_RowKeys(int keyCount) const {
    QSet<QString> keys;
    if (!m_display) return keys;
    for (int p = 0; p <= m_display->ItemUBound(); ++p)
        keys.insert(leadingKey(p, keyCount));
    return keys;
}

// Rows the display refuses are not counted. setRow on the last added position does the drawing,
// because AddRow itself draws nothing.
int cls_List::of_AddRows(const QStringList &rows) {
    if (!m_display) return 0;
    int added = 0;
    int last = -1;
    for (const QString &row : rows) {
        const int position = m_display->AddRow(row);
        if (position < 0) continue;
        last = position;
        ++added;
    }
    if (added > 0) m_display->setRow(last);
    return added;
}

// The selected row is left out only while editing, so an unchanged key is not its own duplicate.
// As many leading fields as keyFields holds are compared, and the first match in display order is
// returned.
int cls_List::of_CheckDup(const QStringList &keyFields, bool isNew, bool warn) {
    if (!m_display) return -1;
    const QString key = of_RowKey(keyFields);
    const int editing = isNew ? -1 : m_display->Row();
    for (int p = 0; p <= m_display->ItemUBound(); ++p) {
        if (p != editing && leadingKey(p, int(keyFields.size())) == key) {
            if (warn)
                platform::showMessage(QStringLiteral("msg_ModifyInput"),
                                      {keyFields.join(QLatin1Char(' '))},
                                      platform::MsgIcon::Exclamation);
            return p;
        }
    }
    return -1;
}

// nearest is filled before the scan, and also when nothing matches, so the caller can still place
// new text.
int cls_List::of_FindRow(const QString &text, int skip, int &nearest) const {
    nearest = -1;
    if (!m_display) return -1;
    nearest = m_display->SortsBefore(text);
    const QString wanted = text.trimmed();
    for (int p = 0; p <= m_display->ItemUBound(); ++p) {
        if (p == skip) continue;
        const QString fields =
            RowText::parse(of_RemoveDisplaySymbol(m_display->GetRow(p)), {}).text;
        // Each row's whole field text is compared, without its prefix, suffix or picture, rather
        // than its sort key.
        if (fields.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return p;
    }
    return -1;
}

QString cls_List::of_GetPictureName(int position) const {
    return m_display ? m_display->Picture(position) : QString();
}

// A row already in sight leaves the scroll where it is; any other row scrolls the view toward it.
int cls_List::of_ScrollToRow(int position) {
    if (!of_IsRow(position)) return -1;
    m_display->ShowRow(position, false);
    return 0;
}

// A position without a record reads as an empty row, so it is not a row.
bool cls_List::of_IsRow(int position) const {
    return m_display && position >= 0 && position <= m_display->ItemUBound() &&
           !m_display->GetRow(position).isEmpty();
}

// The date comes from the fields alone, with the picture and rest left out. A row whose state is
// None is kept unchanged, or returned empty when dropWhenNone holds.
QString cls_List::of_AddDisplaySymbol(const QString &row, bool dropWhenNone) const {
    QString shown = row;
    QStringList fields;
    of_DeComposeRow(RowText::parse(row, {}).text, fields);
    const auto date = daystate::rowDate(fields);
    const daystate::State state =
        date ? daystate::stateOf(*date, m_today, m_windowStart, m_windowEnd)
             : daystate::State::None;
    if (state != daystate::State::None)
        shown = prefix(state) + row;
    else if (dropWhenNone)
        return {};
    // The suffix is a tab and the bracketed country, appended after the whole row; chopCountry
    // looks for it in both the text and the rest.
    if (!m_country.isEmpty()) shown += kTab + QLatin1Char('[') + m_country + QLatin1Char(']');
    return shown;
}

// At most one suffix is removed. With the countries DE and AT loaded, "x\t[AT]" becomes "x".
bool cls_List::chopCountry(QString &text) const {
    for (const QString &code : m_countries) {
        const QString suffix = kTab + QLatin1Char('[') + code + QLatin1Char(']');
        if (text.endsWith(suffix)) {
            text.chop(suffix.size());
            return true;
        }
    }
    return false;
}

QString cls_List::of_RemoveDisplaySymbol(const QString &row) const {
    QString plain = row;
    for (const auto state :
         {daystate::State::Coming, daystate::State::Passed, daystate::State::Today}) {
        const QString text = prefix(state);
        // At most one state prefix is removed, matched without regard to case.
        if (plain.startsWith(text, Qt::CaseInsensitive)) {
            plain = plain.mid(text.size());
            break;
        }
    }
    if (m_countries.isEmpty()) return plain;
    // The suffix ends the fields, or what follows a picture chosen after loading: a
    // picture set on a row without one goes after the suffix.
    RowText parts = RowText::parse(plain, {});
    const bool inText = chopCountry(parts.text);
    const bool inRest = chopCountry(parts.rest);
    // When no suffix was found, the row is returned as it was instead of being recomposed.
    return inText || inRest ? parts.compose() : plain;
}

// Returns the matched prefix's length so that the caller can cut it off; 0 means the row has no
// state. Today is tested before Passed, and leaveOutPassed skips only the passed prefix.
int cls_List::of_IsDaysOfConcern(const QString &row, bool leaveOutPassed) const {
    for (const auto state :
         {daystate::State::Coming, daystate::State::Today, daystate::State::Passed}) {
        if (leaveOutPassed && state == daystate::State::Passed) continue;
        const QString text = prefix(state);
        if (row.startsWith(text, Qt::CaseInsensitive)) return int(text.size());
    }
    return 0;
}

bool cls_List::of_AnyDaysOfConcern() const {
    if (!m_display) return false;
    for (int p = 0; p <= m_display->ItemUBound(); ++p)
        if (of_IsDaysOfConcern(m_display->GetRow(p), false) > 0) return true;
    return false;
}

QString cls_List::of_GetDaysOfConcernDisplay() const {
    if (!m_display) return {};
    QStringList shown;
    for (int p = 0; p <= m_display->ItemUBound(); ++p) {
        const QString row = m_display->GetRow(p);
        if (of_IsDaysOfConcern(row, false) == 0) continue;
        // Rows are taken in display order. With 13 rows of concern, 11 are listed and " ..." is
        // added to the eleventh once the twelfth is reached; with exactly 11 rows no dots appear.
        if (shown.size() == kMaxDaysShown) {
            shown.last() += QStringLiteral(" ...");
            break;
        }
        // The line that scrolls shows words, not the picture markers.
        const RowText parts = RowText::parse(row, m_display->statusTexts());
        shown.append(parts.status + parts.textAndRest());
    }
    return shown.join(QLatin1Char(' '));
}

void cls_List::of_PictureChanged(int position, const QString &picture) {
    if (m_display) m_display->setPicture(position, picture);
}

/*
 * Keeps every row as a parsed Record in m_records, in the order added, along with a cls_Sort index
 * that maps display positions to record numbers by sort key. Deleting a row only marks it, so that
 * the record numbers held by the index stay valid, and resort rebuilds the index from the live
 * records. Refresh draws the label rows from m_top onward. The scroll bar both follows and drives
 * m_top, and m_settingBar keeps the bar's own updates from calling back into Scroll. Statuses must
 * be added before rows, because parsing uses them to split a status off.
 */
#include "lists/cls_PicList.h"

#include "lists/DayState.h"
#include "platform/Messages.h"
#include "util/PlainText.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

namespace {

// How many rows above the selected one stay in sight when the display scrolls to it.
constexpr int kRowsAbove = 3;

// Tabs separate the fields in row text; the labels show them as spaces.
QString shownText(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

void paint(QLabel *label, const QColor &background, const QColor &foreground) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    label->setPalette(palette);
    // Without auto-fill the label would not paint the Window colour behind its text.
    label->setAutoFillBackground(true);
}

} // namespace

cls_PicList::cls_PicList(QObject *parent) : QObject(parent) {}

void cls_PicList::setColList(QComboBox *titles) {
    m_titles = titles;
}

void cls_PicList::setVScrollBar(QScrollBar *bar) {
    m_bar = bar;
    if (!m_bar) return;
    // m_settingBar marks changes made here, so valueChanged scrolls only on the user's moves.
    m_settingBar = true;
    m_bar->setMinimum(0);
    m_bar->setValue(0);
    m_settingBar = false;
    connect(m_bar, &QScrollBar::valueChanged, this, [this] {
        if (!m_settingBar) Scroll();
    });
}

void cls_PicList::AddRowControls(QLabel *picture, QLabel *label) {
    m_rows.append(RowControls{picture, label});
}

int cls_PicList::AddStatus(const QString &text, const QColor &colour) {
    m_statuses.append({text, colour});
    return 0;
}

QStringList cls_PicList::statusTexts() const {
    QStringList texts;
    for (const Status &status : m_statuses)
        texts << status.text;
    return texts;
}

void cls_PicList::AddTitle(const QString &title, const QString &key) {
    m_titleTexts.append(title);
    if (m_titles) m_titles->addItem(title, key);
    // The first title becomes the current sort choice at once.
    if (m_titleTexts.size() == 1) setTitleIndex(0);
}

// Only the sort columns change here; the rows are reordered the next time Refresh runs with
// resort.
void cls_PicList::setTitleIndex(int index) {
    if (index < 0 || index >= m_titleTexts.size()) return;
    if (m_titles) m_titles->setCurrentIndex(index);
    m_sortColumns.clear();
    // Each part of the title, split at ", ", selects the first title that starts with it, ignoring
    // case. With the titles "Name", "Date" and "Name, Date", choosing the third gives columns 0
    // and 1; a part that matches no title adds nothing.
    const QStringList parts = m_titleTexts[index].split(QLatin1String(SortItemDelimitor));
    for (const QString &part : parts) {
        for (int i = 0; i < m_titleTexts.size(); ++i) {
            if (m_titleTexts[i].startsWith(part, Qt::CaseInsensitive)) {
                m_sortColumns.append(i);
                break;
            }
        }
    }
}

cls_PicList::Record cls_PicList::parse(const QString &row) const {
    Record record;
    static_cast<RowText &>(record) = RowText::parse(row, statusTexts());
    return record;
}

QString cls_PicList::sortKey(const Record &record) const {
    // Without a sort choice the rows keep the order of their whole text.
    if (m_sortColumns.isEmpty()) return record.text;
    QString key;
    const QStringList fields = record.text.split(QLatin1Char('\t'));
    // The key lists the chosen columns in field order, not in the order the sort choice names
    // them, joined by spaces.
    for (int i = 0; i < fields.size(); ++i) {
        if (!m_sortColumns.contains(i)) continue;
        QString part = fields[i];
        // Dates are written as year/month/day with fixed widths so that they sort as text, and an
        // every-year date takes the current year. Day 5 of month 3 in year 987 becomes
        // "0987/03/05".
        if (const auto date = daystate::readDate(part)) {
            const int year =
                date->year() == daystate::EveryYear ? QDate::currentDate().year() : date->year();
            part = QStringLiteral("%1/%2/%3")
                       .arg(year, 4, 10, QLatin1Char('0'))
                       .arg(date->month(), 2, 10, QLatin1Char('0'))
                       .arg(date->day(), 2, 10, QLatin1Char('0'));
        }
        if (!key.isEmpty()) key += QLatin1Char(' ');
        key += part;
    }
    return key;
}

const cls_PicList::Record *cls_PicList::recordAt(int position) const {
    // An out-of-range position, a number outside m_records and a deleted record all give null.
    const int number = m_index.CallerIndex(position);
    if (position < 0 || position > m_index.ItemUBound() || number < 0 || number >= m_records.size())
        return nullptr;
    const Record &record = m_records[number];
    return record.deleted ? nullptr : &record;
}

int cls_PicList::AddRow(const QString &row) {
    // Once the index is empty, the records of deleted rows are dropped, so record numbers start
    // again at 0.
    if (m_index.ItemUBound() < 0) m_records.clear();
    // The new record's number is its index in m_records, and it is the caller index that the sort
    // index stores.
    const int number = int(m_records.size());
    const Record record = parse(row);
    const int position = m_index.AddWithCallerIndex(sortKey(record), number);
    if (position < 0) return -1;
    m_records.append(record);
    // The selected row keeps its place among the others.
    if (m_row >= position) ++m_row;
    updateScrollMaximum();
    return position;
}

// Replaces the selected record in place, then re-sorts. The row may move, the view is placed so
// that the row has up to kRowsAbove rows above it, and its new position is returned.
int cls_PicList::UpdateRow(const QString &row) {
    if (!recordAt(m_row)) return -1;
    const int number = m_index.CallerIndex(m_row);
    m_records[number] = parse(row);
    Refresh(m_top, true);
    return m_row;
}

int cls_PicList::DeleteRow(bool confirm) {
    const Record *record = recordAt(m_row);
    if (!record) return -1;
    if (confirm) {
        const QString shown = shownText(record->status + QLatin1Char(' ') + record->text);
        if (platform::showMessage(QStringLiteral("msg_SureToDeleteRecord"), {shown},
                                  platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                                  2) != platform::MsgYes)
            return -1;
    }
    // The record is only marked, because removing it would shift the record numbers the index
    // holds for every later record.
    m_records[m_index.CallerIndex(m_row)].deleted = true;
    const int next = m_index.Delete(m_row);
    // A negative result from Delete leaves no selection, and the records are dropped.
    if (next < 0) m_records.clear();
    m_row = next;
    // The top is pulled back when it points past the last row.
    if (m_top > m_index.ItemUBound()) m_top = qMax(0, m_index.ItemUBound());
    updateScrollMaximum();
    Refresh(m_top, false);
    emit rowChanged();
    return 0;
}

QString cls_PicList::GetRow(int position) const {
    const Record *record = recordAt(position);
    return record ? record->compose() : QString();
}

// Unlike GetRow, which recomposes the status and picture parts too, this returns the fields alone.
QString cls_PicList::GetRowData(int position) const {
    const Record *record = recordAt(position);
    return record ? record->text : QString();
}

// The row's key is trimmed and lowercased, then compared with the index's stored keys until one is
// not less. With the keys "ann", "bob" and "eve", the row "Carl" gives 1.
int cls_PicList::SortsBefore(const QString &row) const {
    const QString key = plaintext::trimBlanks(sortKey(parse(row))).toLower();
    int before = -1;
    for (int p = 0; p <= m_index.ItemUBound() && m_index.List(p) < key; ++p)
        before = p;
    return before;
}

QString cls_PicList::Picture(int position) const {
    const Record *record = recordAt(position);
    return record ? pictureFile(record->picture) : QString();
}

QString cls_PicList::pictureFile(const QString &name) const {
    // A row's picture is a file of the picture folder, whatever the row names.
    const QString file = QFileInfo(name).fileName();
    // An empty name or ".." names no file. "pics/../a.png" gives "a.png", which is appended
    // directly to the picture folder.
    if (file.isEmpty() || file == QLatin1String("..")) return {};
    return m_picturePath + file;
}

void cls_PicList::setPicture(int position, const QString &path) {
    if (!recordAt(position)) return;
    // Only the file name is stored, which is what pictureFile looks up again.
    m_records[m_index.CallerIndex(position)].picture = QFileInfo(path).fileName();
    const int visible = position - m_top;
    if (visible >= 0 && visible < m_rows.size()) drawRow(visible);
}

void cls_PicList::setRow(int position) {
    // -1 clears the selection, and any other position without a record is ignored.
    if (position != -1 && !recordAt(position)) return;
    m_row = position;
    if (position >= 0)
        ShowRow(position, true);
    else
        Refresh(m_top, false);
    emit rowChanged();
}

void cls_PicList::setRowClicked(int visibleRow) {
    const int position = m_top + visibleRow;
    const int previous = m_row;
    // A click below the last row clears the selection. Only the previously and newly selected rows
    // are redrawn.
    m_row = recordAt(position) ? position : -1;
    for (int v = 0; v < m_rows.size(); ++v)
        if (m_top + v == previous || m_top + v == m_row) drawRow(v);
    emit rowChanged();
}

// With four visible rows and top 10, position 12 is in sight and the view stays, while position 20
// scrolls to top 17.
void cls_PicList::ShowRow(int position, bool force) {
    const bool visible = position >= m_top && position < m_top + m_rows.size();
    if (!visible || force)
        Refresh(qMax(0, position - kRowsAbove), false);
    else
        Refresh(m_top, false);
}

void cls_PicList::resort() {
    // The selection is remembered by record number because its position changes with the new
    // order.
    const int remembered = m_row >= 0 ? m_index.CallerIndex(m_row) : -1;
    m_index.Clear();
    for (int number = 0; number < m_records.size(); ++number)
        if (!m_records[number].deleted)
            m_index.AddWithCallerIndex(sortKey(m_records[number]), number);
    m_row = remembered >= 0 ? m_index.CallerIndexToIndex(remembered) : -1;
}

void cls_PicList::Refresh(int top, bool resort) {
    if (m_index.ItemUBound() < 0) {
        Clear();
        return;
    }
    if (resort) {
        this->resort();
        // With no selection this gives a top of 0.
        top = qMax(0, m_row - kRowsAbove);
    }
    // Clamped so that the top is always a valid position.
    m_top = qMax(0, qMin(top, m_index.ItemUBound()));
    for (int v = 0; v < m_rows.size(); ++v)
        drawRow(v);
    if (m_bar) {
        m_settingBar = true;
        m_bar->setValue(m_top);
        m_settingBar = false;
    }
}

void cls_PicList::Scroll() {
    if (m_bar) Refresh(m_bar->value(), false);
}

void cls_PicList::Clear() {
    m_records.clear();
    m_index.Clear();
    m_row = -1;
    m_top = 0;
    updateScrollMaximum();
    for (int v = 0; v < m_rows.size(); ++v)
        drawRow(v);
}

void cls_PicList::updateScrollMaximum() {
    if (!m_bar) return;
    m_settingBar = true;
    // With 20 rows the maximum is 16, so the bar's last value puts row 16 at the top.
    m_bar->setMaximum(qMax(0, m_index.ItemUBound() - kRowsAbove));
    m_settingBar = false;
}

// Matches a known status whose text contains the row's status, ignoring case, so a shortened
// status still finds its colour. No match, or no status, gives white.
QColor cls_PicList::statusColour(const QString &status) const {
    if (!status.isEmpty())
        for (const Status &known : m_statuses)
            if (known.text.contains(status, Qt::CaseInsensitive)) return known.colour;
    return Qt::white;
}

void cls_PicList::drawRow(int visibleRow) {
    const RowControls &controls = m_rows[visibleRow];
    const int position = m_top + visibleRow;
    const Record *record = recordAt(position);
    if (controls.label) {
        QString text;
        if (record) {
            text = record->textAndRest();
            if (!record->status.isEmpty()) text = record->status + QLatin1Char(' ') + text;
        }
        controls.label->setText(shownText(text));
        // The selected row is drawn white on black whatever its status.
        if (record && position == m_row)
            paint(controls.label, Qt::black, Qt::white);
        else
            paint(controls.label, record ? statusColour(record->status) : QColor(Qt::white),
                  Qt::black);
    }
    if (controls.picture) {
        // An empty pixmap clears the picture slot of a row that has no picture, and the frame is
        // drawn only where a row exists.
        QPixmap pixmap;
        if (record && !pictureFile(record->picture).isEmpty())
            pixmap.load(pictureFile(record->picture));
        controls.picture->setPixmap(pixmap);
        controls.picture->setFrameStyle(record ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    }
}

#pragma once

#include "lists/DayState.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class cls_PicList;

// A user list, the address book or special days, loaded from its list files into a row
// display. Special-day rows carry display additions (a state prefix, a country suffix)
// that are taken off again before a row is saved or compared.
class cls_List {
public:
    // Background colours of the state prefixes.
    static constexpr QRgb ComingColour = 0xC0FFC0;
    static constexpr QRgb PassedColour = 0xC0C0FF;
    static constexpr QRgb TodayColour = 0xFFC0C0;

    // The address book, under the program folder.
    static QString addressBookFile();

    int of_Register(cls_PicList *display);
    cls_PicList *display() const;
    // Loads every file; a missing file is skipped and a foreign or later one is refused
    // with a message. Special-day rows without a state are left out while checkDates.
    int of_Load(const QStringList &files, int daysBefore, int daysAfter, bool checkDates,
                bool isAddressBook, const QDate &today = QDate::currentDate());
    // Writes the header and every row without its display additions; 0 or -1. A file
    // refused by the last load is never written.
    int of_Save(const QString &file);
    // The files of the last load that were refused (foreign, later version, unreadable).
    const QStringList &refusedFiles() const { return m_refused; }

    static QString of_ComposeRow(const QStringList &fields);
    static int of_DeComposeRow(const QString &row, QStringList &fields);

    // Adds the rows, drawing the display once after the last; the number added.
    int of_AddRows(const QStringList &rows);
    // The key of every row as of_CheckDup compares them (its first keyCount fields).
    QSet<QString> of_RowKeys(int keyCount) const;
    static QString of_RowKey(const QStringList &keyFields);

    // Adds the row, or replaces the selected one keeping its picture, and shows it.
    int of_SetRow(const QString &row, bool isNew);
    int of_DeleteRow();
    // The row whose leading fields equal the key fields (trimmed, ignoring case), other
    // than the selected one when it is being edited; -1 when none. With warn the user is
    // told to change the input.
    int of_CheckDup(const QStringList &keyFields, bool isNew, bool warn);

    // The row whose fields equal text (trimmed, ignoring case), other than skip; -1 when
    // none. nearest is the last row that sorts before text, -1 when none does.
    int of_FindRow(const QString &text, int skip, int &nearest) const;
    // The row's picture file in the picture folder; empty when it has none.
    QString of_GetPictureName(int position) const;
    // Scrolls the display so that the row is in sight, keeping the selection; 0 or -1.
    int of_ScrollToRow(int position);
    bool of_IsRow(int position) const;

    QString of_AddDisplaySymbol(const QString &row, bool dropWhenNone) const;
    QString of_RemoveDisplaySymbol(const QString &row) const;
    int of_IsDaysOfConcern(const QString &row, bool leaveOutPassed) const;
    bool of_AnyDaysOfConcern() const;
    QString of_GetDaysOfConcernDisplay() const;

    void of_PictureChanged(int position, const QString &picture);

    bool isAddressBook() const { return m_isAddressBook; }
    QString prefix(daystate::State state) const;

private:
    QString leadingKey(int position, int keyCount) const;
    // Takes a country suffix of the loaded files off the end of text; true when it had one.
    bool chopCountry(QString &text) const;

    QPointer<cls_PicList> m_display;
    QString m_tags;
    QString m_country;
    QSet<QString> m_countries;
    QStringList m_refused;
    QDate m_today;
    QDate m_windowStart;
    QDate m_windowEnd;
    bool m_isAddressBook = true;
};

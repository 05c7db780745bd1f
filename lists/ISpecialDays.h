#pragma once

#include <QStringList>

class cls_List;
class QWidget;

// What the list editor needs of the special-days settings and dialogs, which belong to
// the special-days part of the program.
class ISpecialDays {
public:
    virtual ~ISpecialDays() = default;

    // Reads the settings again.
    virtual void load() = 0;
    // The day files to show, in order, full paths.
    virtual QStringList watchedFiles() const = 0;
    virtual int daysBefore() const = 0;
    virtual int daysAfter() const = 0;
    virtual bool displayAll() const = 0;
    // The day dialog on the row in the dialog exchange (gv_DialogResult true for a new
    // row, gs_DialogText the row); it leaves gv_DialogResult 1 and the row after OK.
    virtual void editDay(cls_List &list, QWidget *parent) = 0;
    // The display options; false when cancelled.
    virtual bool chooseOptions(QWidget *parent) = 0;
};

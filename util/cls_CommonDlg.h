#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The common dialogs, shown through the program's dialog service (so tests answer them).
// A cancel gives the cancelled result of each. Filters may be written either as
// "Pictures (*.gif;*.jpg)|*.gif;*.jpg|All files|*.*" or in Qt's own form.
class cls_CommonDlg {
public:
    // The chosen path and, in nameOnly, its file name; empty when cancelled or when the
    // chosen name's last four characters do not occur in the filter (msg_InvalidFile).
    QString of_Open(const QString &title, const QString &filter, const QString &startName,
                    QString &nameOnly) const;
    // The folder of the name the user confirmed in a save dialog started in startFolder.
    QString of_GetPath(const QString &startFolder, const QString &filter,
                       const QString &title) const;
    // The chosen colour; an invalid colour when cancelled.
    QColor of_Color(const QString &title, const QColor &start) const;
    // Chooses the font of the control: the selected text's format for a text editor,
    // else the widget's font. The font dialog offers no colour, so colour stays.
    int of_Font(QWidget *control, const QString &title) const;
    int of_Printer() const;
};

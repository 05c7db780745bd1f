#pragma once

#include "lists/RowText.h"
#include "util/cls_Sort.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QScrollBar;

// The row display of the list editor: a few visible rows, each a picture and a one-line
// label, scrolled over all rows kept sorted by the chosen columns, with a colour per row
// status and the selected row drawn white on black. Positions are display positions.
class cls_PicList : public QObject {
    Q_OBJECT

public:
    // Joins column titles in a sort choice that sorts by those columns together.
    static constexpr char SortItemDelimitor[] = ", ";

    explicit cls_PicList(QObject *parent = nullptr);

    void setColList(QComboBox *titles);
    void setVScrollBar(QScrollBar *bar);
    void setPicturePath(const QString &folder) { m_picturePath = folder; }
    const QString &PicturePath() const { return m_picturePath; }
    void AddRowControls(QLabel *picture, QLabel *label);
    int AddStatus(const QString &text, const QColor &colour);
    QStringList statusTexts() const;
    // key is the item's data in the column list (its catalogue key there).
    void AddTitle(const QString &title, const QString &key = {});
    void setTitleIndex(int index);

    int AddRow(const QString &row);
    int UpdateRow(const QString &row);
    int DeleteRow(bool confirm);
    QString GetRow(int position) const;
    QString GetRowData(int position) const;
    QString Picture(int position) const;
    void setPicture(int position, const QString &path);
    // The last position whose sort key comes before the row's; -1 when none does.
    int SortsBefore(const QString &row) const;
    int Row() const { return m_row; }
    void setRow(int position);
    void setRowClicked(int visibleRow);
    void ShowRow(int position, bool force);
    void Refresh(int top, bool resort);
    void Scroll();
    void Clear();
    int ItemUBound() const { return m_index.ItemUBound(); }
    int Top() const { return m_top; }

signals:
    // The selection changed (by a click, a delete or the caller).
    void rowChanged();

private:
    struct Record : RowText {
        bool deleted = false;
    };
    struct Status {
        QString text;
        QColor colour;
    };
    struct RowControls {
        QPointer<QLabel> picture;
        QPointer<QLabel> label;
    };

    const Record *recordAt(int position) const;
    QString pictureFile(const QString &name) const;
    Record parse(const QString &row) const;
    QString sortKey(const Record &record) const;
    void resort();
    void updateScrollMaximum();
    void drawRow(int visibleRow);
    QColor statusColour(const QString &status) const;

    QList<Record> m_records;
    cls_Sort m_index;
    QList<RowControls> m_rows;
    QList<Status> m_statuses;
    QList<int> m_sortColumns;
    QStringList m_titleTexts;
    QPointer<QComboBox> m_titles;
    QPointer<QScrollBar> m_bar;
    QString m_picturePath;
    int m_row = -1;
    int m_top = 0;
    bool m_settingBar = false;
};

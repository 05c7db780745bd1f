#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Counts the live instances of every class and form by name, for diagnostics only: it
// never changes what the program does.
class cls_ObjTrace {
public:
    struct Row {
        QString name; // upper case
        qint16 count = 0;
        QDateTime changed;
    };

    // One more live instance of name.
    void of_Create(const QString &name);
    // One fewer; -1 when name was never created, else 0.
    int of_Destroy(const QString &name);
    // One line per row: index, TAB, name, TAB, count, TAB, time of the last change. With
    // leakOnly the rows whose count is 0 are left out.
    QString of_View(bool leakOnly) const;
    void of_Reset() { m_rows.clear(); }

    const QList<Row> &rows() const { return m_rows; }
    // The live count of name, 0 when unknown.
    qint16 count(const QString &name) const;

private:
    int find(const QString &upperName) const;

    QList<Row> m_rows;
};

// The program's trace.
cls_ObjTrace &ObjTrace();
void TraceCreate(const QString &name);
int TraceDestroy(const QString &name);

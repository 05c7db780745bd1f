/*
 * Keeps one row per upper-cased name, in order of first creation, found by linear search. Creating
 * or destroying adjusts the row's count and stamps the time. TraceCreate and TraceDestroy work on
 * the single instance returned by ObjTrace().
 */
#include "util/cls_ObjTrace.h"

void cls_ObjTrace::of_Create(const QString &name) {
    // Upper-casing makes "frm_Main" and "FRM_MAIN" share a row.
    const QString upper = name.toUpper();
    int row = find(upper);
    if (row < 0) {
        // A new row starts at 0, so the increment below makes it 1.
        m_rows.append({upper, 0, {}});
        row = int(m_rows.size()) - 1;
    }
    ++m_rows[row].count;
    m_rows[row].changed = QDateTime::currentDateTime();
}

int cls_ObjTrace::of_Destroy(const QString &name) {
    const int row = find(name.toUpper());
    if (row < 0) return -1;
    --m_rows[row].count;
    m_rows[row].changed = QDateTime::currentDateTime();
    return 0;
}

QString cls_ObjTrace::of_View(bool leakOnly) const {
    QString view;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (leakOnly && row.count == 0) continue;
        view += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(i)
                    .arg(row.name)
                    .arg(row.count)
                    .arg(row.changed.toString(Qt::ISODate));
    }
    return view;
}

qint16 cls_ObjTrace::count(const QString &name) const {
    const int row = find(name.toUpper());
    return row < 0 ? 0 : m_rows[row].count;
}

int cls_ObjTrace::find(const QString &upperName) const {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].name == upperName) return i;
    return -1;
}

cls_ObjTrace &ObjTrace() {
    // Created on first use and shared by the whole program.
    static cls_ObjTrace trace;
    return trace;
}

void TraceCreate(const QString &name) {
    ObjTrace().of_Create(name);
}

int TraceDestroy(const QString &name) {
    return ObjTrace().of_Destroy(name);
}

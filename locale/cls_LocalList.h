#pragma once

#include "locale/cls_LocalDictionary.h"

#include <QPointer>
#include <QString>

class QListWidget;

// A sorted list box of the files of one folder. In the second language, in folders of the
// shipped files, each entry shows the translated name with the real file name behind it.
class cls_LocalList {
public:
    cls_LocalList();
    explicit cls_LocalList(const cls_LOCALMaster &master);

    void setListControl(QListWidget *list);
    QString Path() const { return m_path; }
    void setPath(const QString &path);
    // Path fragments separated by TAB; names are translated only under one of them.
    void setTransPath(const QString &fragments) { m_transPath = fragments; }
    void of_SetPattern(const QString &pattern, const QString &filter);
    QString Pattern() const { return m_pattern; }
    QString Filter() const { return m_filter; }
    // 0, or -1 when the dictionary cannot be read (names then show untranslated).
    int of_LoadDictionary(const QString &file);
    int Refresh();
    // The real file name of the selected entry; empty when nothing is selected.
    QString FileName() const;
    // The entry that file of Path shows: its translated name with the real name behind it
    // where translation applies, else the file name.
    QString of_Entry(const QString &file) const;
    // The real file name behind an entry; empty for an entry that is not well formed.
    QString of_FileNameOf(const QString &entry) const;
    // Translates a name of the listed files (folder names too) while translation is on.
    QString of_Translate(const QString &name) const;
    // Only the empty text is used: it clears the selection.
    void setFileName(const QString &name);
    void Clear();

private:
    bool translates() const;
    void listFiles(const QString &pattern);
    void addEntry(const QString &entry);

    const cls_LOCALMaster &m_master;
    cls_LocalDictionary m_dictionary;
    QPointer<QListWidget> m_list;
    QString m_path;
    QString m_pattern;
    QString m_filter;
    QString m_transPath;
    bool m_translationOn = false;
    const QString m_nameGap{15, QLatin1Char('\t')};
};

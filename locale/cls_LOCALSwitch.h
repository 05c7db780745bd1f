#pragma once

#include "platform/Services.h"
#include "util/cls_Sort.h"

#include <array>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;
class cls_LOCALMaster;

// One catalogue: the message catalogue, or the catalogue of one form. Each entry holds a
// key and its text in language 0 (English) and language 1; lookups use the language of
// the master. A form catalogue is bound to its form and switches its captions, tool tips
// and fonts between the languages.
class cls_LOCALSwitch final : public platform::IMessageCatalogue {
public:
    enum Mark { MarkNone = 0, MarkNoTranslation = 1, MarkObsoleteTranslation = 2 };

    explicit cls_LOCALSwitch(const cls_LOCALMaster &master);

    // -1 when the file cannot be opened (after telling the user), 1 when an entry is marked
    // or a caption of the form has no entry, else 0.
    int of_Load(const QString &file);
    // The text of the key in the current language; empty for an unknown key.
    QString of_LoadString(const QString &key) const;
    QString of_LoadStringEx(const QString &key, const QStringList &values) const;
    // Each "@@" in turn takes the next value; once the values run out the rest stays as is.
    static QString of_PopulateString(const QString &text, const QStringList &values);

    // Binds the catalogue to its form and records the fonts the controls have now.
    void setForm(QWidget *form);
    int of_Switch(int language);
    // Language 1: the second-language font; otherwise the form's own font.
    QString ForeignFont(int language) const;
    // The form's captions, tool tips and fixed items without entry, one "key TAB text" line each.
    const QString &MissingList() const { return m_missing; }
    // Lists the marked entries and the captions without entry, when the master asks for it.
    void of_ShowDataError() const;

    QString loadStringEx(const QString &key, const QStringList &values) const override {
        return of_LoadStringEx(key, values);
    }

private:
    struct Entry {
        QString key;
        std::array<QString, 2> text;
        int mark = MarkNone;
        int controlIndex = -1;
    };
    struct DesignFont {
        int controlIndex;
        QString family;
    };

    void readLine(const QString &line);
    bool checkForm();
    // The entry of key whose language-0 text reads as text, -1 when there is none.
    int findEntry(const QString &key, const QString &text) const;
    QString entryText(const Entry &entry, int language) const;

    const cls_LOCALMaster &m_master;
    QList<Entry> m_entries;
    cls_Sort m_keyIndex;
    QPointer<QWidget> m_form;
    QList<QPointer<QObject>> m_controls;
    QList<DesignFont> m_designFonts;
    QString m_missing;
};

#pragma once

#include <memory>
#include <QString>
#include <QStringList>

class SpellDictionary;

// Checks the spelling of a plain text, or of the running text of a rich text, with the
// installed dictionary of the interface language. Each word the dictionary does not know
// is shown in the spelling dialog; the text comes back with the user's changes.
class cls_SpellCheck {
public:
    // The interface language's dictionary, looked for in the system's dictionary folders.
    cls_SpellCheck();
    // A given language ("en_US") looked for in the given folders.
    cls_SpellCheck(const QString &language, const QStringList &folders);
    ~cls_SpellCheck();
    cls_SpellCheck(const cls_SpellCheck &) = delete;
    cls_SpellCheck &operator=(const cls_SpellCheck &) = delete;

    // True when a dictionary for the language is installed.
    bool CanSpellCheck() const;
    // The checked text. A rich text ("{\rtf" at the start) comes back as rich text with
    // only the changed words replaced. When the check cannot run, errorText says why and
    // the text comes back as it was.
    QString SpellCheck(const QString &text, QString &errorText);
    // After a check: it did not run, or the user stopped it (the changes made until then
    // are in the returned text).
    bool Cancelled() const { return m_cancelled; }

    // The dictionary language of the interface language.
    static QString interfaceLanguage();

private:
    const SpellDictionary *dictionary(QString &errorText);

    QString m_language;
    QStringList m_folders;
    QString m_loadedFile;
    std::unique_ptr<SpellDictionary> m_dictionary;
    bool m_cancelled = false;
};

#pragma once

#include "locale/LocaleTable.h"

class cls_LOCALMaster;

// Translates the English words of a shipped file's name into the second language with a
// word table ("Locale/__Dic<category>.txt"); translates nothing in the first language.
class cls_LocalDictionary {
public:
    // The program-wide language, or the given one.
    cls_LocalDictionary();
    explicit cls_LocalDictionary(const cls_LOCALMaster &master) : m_master(master) {}

    int Load(const QString &file) { return m_table.Load(file); }
    void Clear() { m_table.Clear(); }
    QString Translate(const QString &as_Input, bool ab_AttachInput) const;

    // The word separators, in the order the names are cut at.
    static const QString &Separators();

private:
    const cls_LOCALMaster &m_master;
    LocaleTable m_table;
};

#pragma once

#include "locale/LocaleTable.h"

// Half-width katakana to full width, through the table "Locale/Japanese/__Katakana.txt"
// (a character, or a character with its voiced or semi-voiced mark, and its full form).
class cls_LocalConvertHalfKatakana {
public:
    // Reads the shipped table; empty (every half-width katakana dropped) when it cannot.
    cls_LocalConvertHalfKatakana();
    explicit cls_LocalConvertHalfKatakana(const QString &tableFile);

    QString of_Convert(const QString &text) const;

private:
    LocaleTable m_table;
};

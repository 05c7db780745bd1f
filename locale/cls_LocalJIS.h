#pragma once

#include "locale/cls_LocalConvertHalfKatakana.h"
#include "locale/cls_LocalConvertKanji3.h"

#include <QByteArray>

// Shift-JIS text to 7-bit JIS, two bytes per double-byte character, without the escape
// sequences (the mail encoder adds those around each run).
class cls_LocalJIS {
public:
    cls_LocalJIS() = default;
    cls_LocalJIS(const QString &katakanaTable, const QString &kanji3Table)
        : m_katakana(katakanaTable), m_kanji3(kanji3Table) {}

    QByteArray of_ShiftJis2Jis(const QString &text) const;

private:
    cls_LocalConvertHalfKatakana m_katakana;
    cls_LocalConvertKanji3 m_kanji3;
};

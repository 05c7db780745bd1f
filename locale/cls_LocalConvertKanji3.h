#pragma once

#include "locale/LocaleTable.h"

#include <cstdint>

// Remaps the extended kanji codes (0xFA40 and up) through the ranges of
// "Locale/Japanese/__Kanji3.txt": a range's first character and the code it maps to.
class cls_LocalConvertKanji3 {
public:
    // Reads the shipped table; empty (codes pass unchanged) when it cannot.
    cls_LocalConvertKanji3();
    explicit cls_LocalConvertKanji3(const QString &tableFile);

    // The remapped code of one double-byte character; 0 when it is not remapped.
    int16_t of_Convert(const QString &character) const;

private:
    LocaleTable m_table{true};
    std::vector<int> m_starts; // unsigned start code of each entry, in file order
};

/*
 * Maps extended codes to other codes through ranges whose start codes are read from the table
 * once, at construction, in file order.
 */
#include "locale/cls_LocalConvertKanji3.h"

#include "locale/cls_LocalDoubleByte.h"
#include "platform/AppFolder.h"

cls_LocalConvertKanji3::cls_LocalConvertKanji3()
    : cls_LocalConvertKanji3(platform::appFolder() +
                             QStringLiteral("Locale/Japanese/__Kanji3.txt")) {}

cls_LocalConvertKanji3::cls_LocalConvertKanji3(const QString &tableFile) {
    m_table.Load(tableFile);
    for (const auto &entry : m_table.entries())
        m_starts.push_back(cls_LocalDoubleByte::of_CharCode(entry.first) & 0xFFFF);
}

int16_t cls_LocalConvertKanji3::of_Convert(const QString &character) const {
    const int16_t code = cls_LocalDoubleByte::of_CharCode(character);
    const int unsignedCode = code & 0xFFFF;
    // Codes are compared unsigned; codes below 0xFA40 are never remapped.
    if (unsignedCode < 0xFA40) return 0;
    if (m_starts.empty()) return code;
    size_t chosen = 0;
    // Picks the last entry whose start is at or below the code. For example, with starts 0xFA40
    // and 0xFA50 and a second target "ED40", code 0xFA52 gives 0xED40 + 2.
    for (size_t i = 1; i < m_starts.size() && m_starts[i] <= unsignedCode; ++i)
        chosen = i;
    bool ok = false;
    const int target = m_table.entries()[chosen].second.toInt(&ok, 16);
    return int16_t((ok ? target : 0) + (unsignedCode - m_starts[chosen]));
}

/*
 * Widens half-width katakana by walking the text one character at a time and reading each
 * character's Shift_JIS code. Codes 161 to 223 are treated as half-width katakana and replaced by
 * their table form; all other characters pass through unchanged.
 */
#include "locale/cls_LocalConvertHalfKatakana.h"

#include "locale/cls_LocalDoubleByte.h"
#include "platform/AppFolder.h"

namespace {
bool isHalfKatakana(int code) {
    return code >= 161 && code <= 223;
}
bool isSoundMark(int code) {
    return code == 222 || code == 223;
}
} // namespace

cls_LocalConvertHalfKatakana::cls_LocalConvertHalfKatakana()
    : cls_LocalConvertHalfKatakana(platform::appFolder() +
                                   QStringLiteral("Locale/Japanese/__Katakana.txt")) {}

cls_LocalConvertHalfKatakana::cls_LocalConvertHalfKatakana(const QString &tableFile) {
    m_table.Load(tableFile);
}

QString cls_LocalConvertHalfKatakana::of_Convert(const QString &text) const {
    const QStringList characters = cls_LocalDoubleByte::of_Characters(text);
    QString result;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (!isHalfKatakana(cls_LocalDoubleByte::of_CharCode(characters[i]))) {
            result += characters[i];
            continue;
        }
        QString key = characters[i];
        // When the next character's code is 222 or 223, the pair is looked up as one key. A
        // character or pair with no table entry is left out of the result.
        if (i + 1 < characters.size() &&
            isSoundMark(cls_LocalDoubleByte::of_CharCode(characters[i + 1])))
            key += characters[++i];
        if (const QString *full = m_table.find(key)) result += *full;
    }
    return result;
}

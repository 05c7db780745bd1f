/*
 * Converts each character to JIS bytes. Half-width katakana are first replaced through m_katakana.
 * A character m_kanji3 knows takes its code from there; any other takes its code-page code.
 * Single-byte codes pass as one byte, and double-byte lead and trail bytes map arithmetically to
 * two JIS bytes.
 */
#include "locale/cls_LocalJIS.h"

#include "locale/cls_LocalDoubleByte.h"

QByteArray cls_LocalJIS::of_ShiftJis2Jis(const QString &text) const {
    QByteArray jis;
    for (const QString &character :
         cls_LocalDoubleByte::of_Characters(m_katakana.of_Convert(text))) {
        int code = m_kanji3.of_Convert(character);
        if (code == 0) code = cls_LocalDoubleByte::of_CharCode(character);
        int t = 0;
        const int h = cls_LocalDoubleByte::of_DoubleByteToSingleByte(code, t);
        if (!cls_LocalDoubleByte::of_IsDoubleByte(h, true)) {
            jis.append(char(t));
            continue;
        }
        if (h >= 252 && t != 73) continue;
        // Worked: 0x8140 gives h 129 and t 64, so high 1 and low 33, and the first byte is 2 + 31
        // = 33: the bytes are 0x21 0x21. A trail of 159 or more adds 1 to the first byte.
        const int high = h < 160 ? h - 128 : h >= 250 ? h - 203 : h - 192;
        const int low = t >= 159 ? t - 126 : t >= 128 ? t - 32 : t - 31;
        jis.append(char(2 * high + 31 + (t > 158 ? 1 : 0)));
        jis.append(char(low));
    }
    return jis;
}

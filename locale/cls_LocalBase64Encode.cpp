/*
 * Encodes a text's UTF-8 bytes as Base64, first widening half-width katakana when the program is
 * localised.
 */
#include "locale/cls_LocalBase64Encode.h"

#include "locale/cls_LocalConvertHalfKatakana.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"

QString cls_LocalBase64Encode::of_Encode(const QString &text) {
    QString source = text;
    if (localization::localeMaster().Localized()) {
        // Read once, and only in the localised interface.
        static const cls_LocalConvertHalfKatakana katakana;
        source = katakana.of_Convert(text);
    }
    // toBase64 yields only ASCII, so decoding it as Latin-1 loses nothing.
    return QString::fromLatin1(source.toUtf8().toBase64());
}

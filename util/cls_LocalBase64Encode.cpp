/*
 * Encodes a text's UTF-8 bytes as Base64, returned as Latin-1 text.
 */
#include "util/cls_LocalBase64Encode.h"

QString cls_LocalBase64Encode::of_Encode(const QString &text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

/*
 * Splits label captions on a delimiter and measures their byte length through GetStringLen of the
 * lmLocale library, which is bound by name once and then reused.
 */
#include "controls/cls_string.h"

#include "controls/ProgramLibrary.h"
#include "lmLocale/lmLocale.h"

namespace {

using GetStringLenFunction = decltype(&::GetStringLen);

GetStringLenFunction bindGetStringLen() {
    static QLibrary library;
    if (!controls::loadProgramLibrary(library, QStringLiteral("lmLocale"))) return nullptr;
    auto function = reinterpret_cast<GetStringLenFunction>(library.resolve("GetStringLen"));
    if (!function) qWarning("The lmLocale library has no routine GetStringLen");
    return function;
}

} // namespace

QStringList cls_string::of_Split(const QString &text, const QString &delimiter) {
    if (text.isEmpty()) return {};
    return text.split(delimiter);
}

int cls_string::of_GetStringLen(const QByteArray &text) {
    // Binding happens on the first call only. A failed bind stays nullptr, so every later call
    // returns -1 without trying again.
    static const GetStringLenFunction getStringLen = bindGetStringLen();
    return getStringLen ? getStringLen(text.constData()) : -1;
}

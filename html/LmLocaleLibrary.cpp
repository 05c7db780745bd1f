/*
 * Loads the lmLocale library once and keeps its two zip routines in a function-static record,
 * which later calls return at once. Binding succeeds only when the message-handler routine and
 * both zip routines resolve. After that, the library reports its errors through the program's
 * critical message box.
 */
#include "html/LmLocaleLibrary.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The caption the library passes is not shown; only the text goes into the box.
void showLibraryMessage(const char *text, const char * /*caption*/) {
    platform::showText(QString::fromUtf8(text), platform::MsgIcon::Critical);
}

} // namespace

const LmLocaleLibrary *LmLocaleLibrary::bind() {
    static LmLocaleLibrary bound;
    if (bound.addZip && bound.extractZip) return &bound;
    // Beside the executable (build tree), the installation's private folder, the system.
    QLibrary library;
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString &name :
         {programFolder + QStringLiteral("/lmLocale"),
          programFolder + QStringLiteral("/../lib/quillo/lmLocale"), QStringLiteral("lmLocale")}) {
        library.setFileName(name);
        // The first name that loads wins; if none loads, every resolve below gives null.
        if (library.load()) break;
    }
    const auto setHandler = reinterpret_cast<decltype(&::lmLocale_SetMessageHandler)>(
        library.resolve("lmLocale_SetMessageHandler"));
    bound.addZip = reinterpret_cast<decltype(&::AddZip)>(library.resolve("AddZip"));
    bound.extractZip = reinterpret_cast<decltype(&::ExtractZip)>(library.resolve("ExtractZip"));
    if (setHandler && bound.addZip && bound.extractZip) {
        setHandler(&showLibraryMessage);
        return &bound;
    }
    // Clearing the record makes the next call try to load the library again.
    bound = {};
    platform::showText(library.errorString(), platform::MsgIcon::Critical);
    return nullptr;
}

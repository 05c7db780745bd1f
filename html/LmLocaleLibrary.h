#pragma once

#include "lmLocale/lmLocale.h"

// The runner routines of the lmLocale library, bound by name on first use. Binding hands
// the library the program's message box first, so its own errors reach the user.
struct LmLocaleLibrary {
    decltype(&::AddZip) addZip = nullptr;
    decltype(&::ExtractZip) extractZip = nullptr;

    // The bound routines, or null (after an error box) when the library cannot be loaded.
    static const LmLocaleLibrary *bind();
};

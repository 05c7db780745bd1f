/*
 * Loads the lmGIF shared library once and fills a single static table of its routine pointers by
 * name. bind keeps the result of the first bindOnce call in a function-local static, so loading
 * and resolving happen at most once per process, and every later call gets the same pointer or
 * nullptr.
 */
#include "controls/GifLibrary.h"

#include "controls/ProgramLibrary.h"

namespace {

template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function) qWarning("The lmGIF library has no routine %s", name);
    return function != nullptr;
}

const GifLibrary *bindOnce() {
    // Static, so the library stays loaded and the resolved pointers stay valid after this function
    // returns.
    static QLibrary library;
    static GifLibrary gif;
    if (!controls::loadProgramLibrary(library, QStringLiteral("lmGIF"))) return nullptr;
    // The && chain stops at the first routine that cannot be resolved, so only that one is warned
    // about and the whole table is reported as missing.
    const bool complete = resolve(library, "RegisterGIFClass", gif.RegisterGIFClass) &&
                          resolve(library, "UnRegisterGIFClass", gif.UnRegisterGIFClass) &&
                          resolve(library, "ReadGIFFile", gif.ReadGIFFile) &&
                          resolve(library, "FrameCount", gif.FrameCount) &&
                          resolve(library, "GetLogicalScreenWidth", gif.GetLogicalScreenWidth) &&
                          resolve(library, "GetLogicalScreenHeight", gif.GetLogicalScreenHeight) &&
                          resolve(library, "GetFrameInfo", gif.GetFrameInfo) &&
                          resolve(library, "GetFramePalette", gif.GetFramePalette) &&
                          resolve(library, "GetFrame", gif.GetFrame);
    return complete ? &gif : nullptr;
}

} // namespace

const GifLibrary *GifLibrary::bind() {
    static const GifLibrary *bound = bindOnce();
    return bound;
}

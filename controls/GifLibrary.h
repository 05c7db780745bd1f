#pragma once

#include "lmGIF/lmGIF.h"

// The routines of the GIF reader library, bound by name the first time a picture control
// shows a GIF; the library stays loaded while the process runs.
struct GifLibrary {
    decltype(&::RegisterGIFClass) RegisterGIFClass = nullptr;
    decltype(&::UnRegisterGIFClass) UnRegisterGIFClass = nullptr;
    decltype(&::ReadGIFFile) ReadGIFFile = nullptr;
    decltype(&::FrameCount) FrameCount = nullptr;
    decltype(&::GetLogicalScreenWidth) GetLogicalScreenWidth = nullptr;
    decltype(&::GetLogicalScreenHeight) GetLogicalScreenHeight = nullptr;
    decltype(&::GetFrameInfo) GetFrameInfo = nullptr;
    decltype(&::GetFramePalette) GetFramePalette = nullptr;
    decltype(&::GetFrame) GetFrame = nullptr;

    // The bound routines, or nullptr when the library or one of them is missing (no GIF can
    // be shown then). The first call binds; later calls give the same answer.
    static const GifLibrary *bind();
};

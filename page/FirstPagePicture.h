#pragma once

#include "page/IPagePicture.h"

// Draws the first page in a page window that never reaches the screen, loaded from a copy
// of the work folder (loading a page may rename its background picture).
class FirstPagePicture final : public IPagePicture {
public:
    // Wider pages are scaled down to this width.
    static constexpr int MaxWidth = 1024;

    QImage firstPage(const QString &workFolder) override;
};

#pragma once

#include <QString>

struct PageModel;

// Writes the HTML form of one page into the work folder: its two page files and its
// script, and for the first page the static files of the set.
class PageSetWriter {
public:
    // staticFolder: the program's "html" folder (with "/"). 0, or -1 after an error box.
    static int of_WritePage(const QString &workFolder, const PageModel &page,
                            const QString &staticFolder, double twipsPerPixel = 15);
    // Copies the files "$QLO$*.*" of the program's "html" folder: 0 or -1.
    static int of_CopySTDFiles(const QString &fromFolder, const QString &toFolder);
};

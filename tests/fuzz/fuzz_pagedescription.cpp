// Feeds arbitrary bytes to the reader of page descriptions, as a page file in a work
// folder; bytes after the first NUL become the folder's extra-data file, where titles and
// message texts live. The folder also holds a picture and a voice for names to find.
// Whatever the page gives, every file name the reader returns is a bare name inside the
// work folder.
#include "FuzzSupport.h"

#include "html/PageDescription.h"
#include "util/ScratchFolder.h"

#include <cstdlib>
#include <QImage>

namespace {

ScratchFolder *g_folder = nullptr;
const QString PageFile = QStringLiteral("$QLO$_PGfuzz.INI");

// A file the page names may be missing, but it can only be one directly in the folder.
bool bareNameInFolder(const QString &name) {
    return name.isEmpty() || (!name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
                              name != QLatin1String(".."));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::start();
    g_folder = new ScratchFolder;
    if (g_folder->path().isEmpty()) std::abort();
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    if (!picture.save(g_folder->path() + QStringLiteral("Cake.png"))) std::abort();
    fuzzsupport::writeFile(g_folder->path() + QStringLiteral("Voice.wav"), "RIFF");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    fuzzsupport::writeFile(g_folder->path() + PageFile, split < 0 ? bytes : bytes.left(split));
    fuzzsupport::writeFile(g_folder->path() + QStringLiteral("$QLO$_ExtData.dat"),
                           split < 0 ? QByteArray() : bytes.mid(split + 1));

    const std::optional<PageModel> page = pagedescription::read(g_folder->path(), PageFile, 1, 1);
    if (!page) return 0;
    if (!bareNameInFolder(page->backgroundPicture)) std::abort();
    if (!page->voiceFile.isEmpty() &&
        !bareNameInFolder(page->voiceFile.mid(g_folder->path().size())))
        std::abort();
    for (const PageObject &object : page->objects)
        if (!bareNameInFolder(object.pictureFile) || !bareNameInFolder(object.clickSound))
            std::abort();
    return 0;
}

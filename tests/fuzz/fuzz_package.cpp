// Feeds arbitrary bytes to the package opener as a ".qlo" file in a scratch folder: it is
// unpacked into a fresh work folder, its description checked and read, and its pages
// listed. Nothing may land outside the work folder, a refused package leaves no work
// folder behind, and every page the opener lists is a file in the work folder.
#include "FuzzSupport.h"

#include "document/cls_IOMail.h"
#include "document/MailDescription.h"
#include "util/ScratchFolder.h"

#include <cstdlib>
#include <QDir>
#include <QFileInfo>

namespace {

ScratchFolder *g_scratch = nullptr;
QString g_package;

// The entries beside the package in its folder and in the work root: none may appear.
QStringList outside() {
    QStringList names =
        QDir(g_scratch->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names += QDir(QDir::tempPath())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::start();
    g_scratch = new ScratchFolder;
    if (g_scratch->path().isEmpty()) std::abort();
    g_package = g_scratch->path() + QStringLiteral("Fuzz.qlo");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzsupport::writeFile(g_package,
                           QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList before = outside();
    cls_IOMail mail;
    const QString root = mail.of_Register();
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    MailParameters parameters;
    bool compressed = false;
    const QString folder = mail.of_Open(g_package, parameters, false, compressed);
    if (outside() != before) std::abort();
    if (folder.isEmpty()) {
        if (QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot) != folders) std::abort();
        return 0;
    }
    for (const QString &page : MailDescription::pages(folder))
        if (!page.isEmpty() && !QFileInfo(folder + page).isFile()) std::abort();
    if (mail.of_Close(folder) != 0) std::abort();
    return 0;
}

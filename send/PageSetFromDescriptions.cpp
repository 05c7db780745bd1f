/*
 * Writes a mail's HTML page set from its page descriptions and music lists, and adds that set to a
 * packed mail when the package lacks one. addToPackage first unpacks only the start page, the
 * first page and the .ini files, and tests isMissing on them. Only when the set is missing does it
 * unpack everything, digest each file, run write, and zip into the package just the files whose
 * digest changed or that are new. Each ScratchFolder holds one stage's temporary files for as long
 * as it is in scope.
 */
#include "send/PageSetFromDescriptions.h"

#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "html/cls_HTMLSlide.h"
#include "html/HtmlWords.h"
#include "html/PageDescription.h"
#include "html/PageSetWriter.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "sound/cls_Music.h"
#include "util/ScratchFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace pagesetfromdescriptions {

namespace {

// Start page name; its presence in a folder shows a page set was written there.
const QString StartPage = QStringLiteral("$QLO$_Index.htm");

// Each file of the folder by name, with a digest of its bytes.
QHash<QString, QByteArray> digests(const QString &folder) {
    QHash<QString, QByteArray> files;
    // QDir::Hidden includes hidden files; subfolders are not entered.
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.absoluteFilePath());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // A file that cannot be read gets no entry. Missing from before, it later compares as
        // changed; missing from after, it is not packed.
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            files.insert(info.fileName(), hash.result());
    }
    return files;
}

} // namespace

bool isMissing(const QString &folder) {
    // All three must hold, so a folder with no described pages is never missing a set, even
    // without a start page.
    return !QFileInfo::exists(folder + StartPage) &&
           !QFileInfo::exists(folder + htmlwords::iePage(1)) &&
           !MailDescription::pages(folder).isEmpty();
}

int write(const QString &folder) {
    // The pages come from the package's own descriptions, whatever page set it carried.
    if (MailDescription::checkHeader(MailDescription::pathIn(folder)) != 0) return -1;
    const QStringList pages = MailDescription::pages(folder);
    const MailParameters mail = MailDescription::read(folder);
    // total goes to every page and to the slide-show check, so each page reads as i + 1 of total.
    const int total = int(pages.size());
    const QString staticFolder = platform::appFolder() + QStringLiteral("html/");
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Page numbers start at 1: the third listed page is read as number 3 of total.
        std::optional<PageModel> page = pagedescription::read(folder, pages[i], int(i) + 1, total);
        if (!page) {
            platform::showText(QStringLiteral("The page description ") + pages[i] +
                                   QStringLiteral(" cannot be read."),
                               platform::MsgIcon::Exclamation);
            return -1;
        }
        page->slideShow = cls_HTMLSlide::isOn(mail, total);
        // The page's music list, as a page window hands it to the page set.
        cls_Music music;
        music.of_Register(folder + pages[i]);
        // A music list that fails to load stops the whole set, and the pages already written stay
        // in the folder.
        if (music.of_Load(false) != 0) return -1;
        for (const cls_Music::Entry &entry : music.entries()) {
            page->music << entry.file;
            page->musicLengths << entry.length;
        }
        page->musicPlayCount = music.PlayCount();
        page->musicPlayRandom = music.PlayRandom();
        if (PageSetWriter::of_WritePage(folder, *page, staticFolder) != 0) return -1;
    }
    // The start page and slide show are written last, once every page exists; any non-zero result
    // becomes -1.
    return cls_HTMLSlide::of_Create(folder, mail, total) == 0 ? 0 : -1;
}

int addToPackage(const QString &package) {
    // Most packages carry their page set: the start page and descriptions tell, unpacked
    // without the voices and pictures.
    {
        // Scoped to this block, so the trial unpack is discarded before the full unpack begins.
        const ScratchFolder look;
        const QStringList telling = {StartPage, htmlwords::iePage(1), QStringLiteral("*.ini")};
        if (look.path().isEmpty() || cls_Unzip().of_UnzipExt(package, look.path(), telling) != 0)
            return -1;
        // A package that already has a page set returns 0 and is not rewritten.
        if (!isMissing(look.path())) return 0;
    }
    const ScratchFolder work;
    if (work.path().isEmpty() || cls_Unzip().of_Unzip(package, work.path()) != 0) return -1;
    // The digests taken before write are the baseline for spotting what write made or changed.
    const QHash<QString, QByteArray> before = digests(work.path());
    if (write(work.path()) != 0) return -1;
    // Only what the page set made or changed goes in: every other member stays as it came.
    const ScratchFolder made;
    if (made.path().isEmpty()) return -1;
    const QHash<QString, QByteArray> after = digests(work.path());
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A new file has no entry in before; value() then returns an empty array, which never
        // equals a digest, so the file is moved.
        if (before.value(it.key()) == it.value()) continue;
        QFile file(work.path() + it.key());
        // Moving rather than copying leaves made holding exactly the changed and new files.
        if (!file.rename(made.path() + it.key())) {
            platform::showMessage(QStringLiteral("msg_FailedToCreateFile"),
                                  {made.path() + it.key(), file.errorString()},
                                  platform::MsgIcon::Critical);
            return -1;
        }
    }
    // The zip result is returned as it stands.
    return cls_Zip().of_Zip(made.path() + QStringLiteral("*.*"), package, false);
}

} // namespace pagesetfromdescriptions

/*
 * Reads and edits the mail description inside a zipped package. of_Load unpacks only the ".ini"
 * and ".dat" members into a scratch folder, checks the description header and reads the
 * parameters. The three static editors all go through rewrite. It unpacks the same members and
 * lets a lambda change the parameters. It then writes the page texts and the description afresh
 * and zips the folder back over the package.
 */
#include "send/cls_MailParm.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOMail.h"
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "platform/Messages.h"
#include "send/PageTexts.h"
#include "util/ScratchFolder.h"

#include <QFile>
#include <QFileInfo>

int cls_MailParm::of_Load(const QString &packageFile) {
    if (packageFile.isEmpty()) return -1;
    const ScratchFolder scratch;
    if (scratch.path().isEmpty() ||
        cls_Unzip().of_UnzipExt(packageFile, scratch.path(),
                                {QStringLiteral("*.ini"), QStringLiteral("*.dat")}) != 0 ||
        !QFileInfo::exists(MailDescription::pathIn(scratch.path()))) {
        platform::showMessage(QStringLiteral("msg_FailedToLoadMail"),
                              {QFileInfo(packageFile).fileName()}, platform::MsgIcon::Exclamation);
        return -1;
    }
    // A failed header check returns -1 without showing msg_FailedToLoadMail.
    if (MailDescription::checkHeader(MailDescription::pathIn(scratch.path())) != 0) return -1;
    parameters = MailDescription::read(scratch.path());
    return 0;
}

int cls_MailParm::of_SetSenderInfo(const QString &packageFile, const QString &userName,
                                   const QString &userEMail, const QString &sentDateTime,
                                   bool removeBcc) {
    return rewrite(packageFile, [&](MailParameters &p) {
        p.UserName = userName;
        p.UserEMail = userEMail;
        p.SentDateTime = sentDateTime;
        // Clearing the blind copies in the same edit lets a single repack cover both changes.
        if (removeBcc) p.BCCTo.clear();
    });
}

int cls_MailParm::of_RemoveBlindCopies(const QString &packageFile) {
    return rewrite(packageFile, [](MailParameters &p) { p.BCCTo.clear(); });
}

int cls_MailParm::of_RemoveRecipients(const QString &packageFile) {
    return rewrite(packageFile, [](MailParameters &p) {
        p.SendTo.clear();
        p.CCTo.clear();
        p.BCCTo.clear();
    });
}

int cls_MailParm::rewrite(const QString &packageFile,
                          const std::function<void(MailParameters &)> &edit) {
    const ScratchFolder scratch;
    // A second folder receives the old extra-data file, so pagetexts::copy can read from it while
    // the new file is built in scratch.
    const ScratchFolder earlier;
    auto fail = [&](const QString &why) {
        platform::showMessage(QStringLiteral("msg_FailedToUpdateSenderInfo"), {packageFile, why},
                              platform::MsgIcon::Exclamation);
        return -1;
    };
    if (scratch.path().isEmpty() || earlier.path().isEmpty() ||
        cls_Unzip().of_UnzipExt(packageFile, scratch.path(),
                                {QStringLiteral("*.ini"), QStringLiteral("*.dat")}) != 0)
        return fail(QStringLiteral("the package cannot be read"));
    if (!QFileInfo::exists(MailDescription::pathIn(scratch.path())))
        return fail(QStringLiteral("it has no description"));
    MailParameters p = MailDescription::read(scratch.path());
    edit(p);
    // The extra-data file is written afresh from every text still addressed, so a removed
    // blind-copy list leaves no bytes behind and the pages keep their texts.
    cls_IOExtData data;
    data.of_Register(scratch.path());
    cls_IOExtData old;
    old.of_Register(earlier.path());
    // Moved, not copied, so scratch starts without extra data; a package that has none skips the
    // move.
    if (QFileInfo::exists(data.of_File()) && !QFile::rename(data.of_File(), old.of_File()))
        return fail(QStringLiteral("the extra data cannot be moved"));
    if (pagetexts::copy(scratch.path(), old, data) != 0)
        return fail(QStringLiteral("the page texts cannot be written"));
    // The page names come from the description still unpacked in scratch, before it is overwritten
    // below.
    const QStringList pages = MailDescription::pageNames(scratch.path());
    if (MailDescription::write(scratch.path(), p, pages) != 0)
        return fail(QStringLiteral("the description cannot be written"));
    // Packed in place of the old member even when no text is left.
    if (!QFileInfo::exists(data.of_File())) {
        QFile empty(data.of_File());
        if (!empty.open(QIODevice::WriteOnly)) return fail(empty.errorString());
    }
    // Nothing reaches the package before this step, so any earlier failure leaves the package file
    // as it was.
    if (cls_Zip().of_Zip(scratch.path() + QStringLiteral("*.*"), packageFile, false) != 0)
        return fail(QStringLiteral("the package cannot be written"));
    return 0;
}

#include "send/OutgoingPackage.h"

#include "document/cls_IOMail.h"
#include "document/cls_Unzip.h"
#include "document/MailDescription.h"
#include "html/cls_HTMLAttachFile.h"
#include "platform/Messages.h"
#include "send/cls_MailCompress.h"
#include "send/cls_MailParm.h"
#include "send/PageSetFromDescriptions.h"
#include "util/cls_File.h"
#include "util/PathNames.h"
#include "util/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// The mail's parameters as its package carries them; nullopt when it is refused.
std::optional<MailParameters> parametersOf(const QString &package) {
    const ScratchFolder scratch;
    if (scratch.path().isEmpty()) return std::nullopt;
    if (cls_Unzip().of_UnzipExt(package, scratch.path(),
                                {MailDescription::FileName, QStringLiteral("*.dat")}) != 0 ||
        MailDescription::checkHeader(MailDescription::pathIn(scratch.path())) != 0)
        return std::nullopt;
    return MailDescription::read(scratch.path());
}

} // namespace

int OutgoingPackage::of_Build(const QString &package, const QString &folder, bool withRunner,
                              Files &files) {
    files = {};
    if (!cls_IOMail::of_MailFileExists(package)) return -1;
    const std::optional<MailParameters> parameters = parametersOf(package);
    if (!parameters) return -1;
    const QString copy = pathnames::fixPath(folder) + pathnames::fileName(package);
    // The Outbox package stays as saved: what is sent is always a copy beside it.
    if (QFileInfo::exists(copy) &&
        QFileInfo(copy).canonicalFilePath() == QFileInfo(package).canonicalFilePath()) {
        platform::showMessage(QStringLiteral("msg_CannotCopyToSameLocation"), {folder},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    // Web-page mail carries its voices as they are: the page plays them in the reader.
    const bool compress = parameters->CompressAudio == 1 &&
                          parameters->SendType == MailParameters::SendTypeAttachment;
    const int made = compress ? cls_MailCompress().of_CompressMail(package, copy)
                              : cls_File().of_Copy(package, copy, false);
    if (made != 0) return -1;
    // The blind copies are the sender's: no package that leaves names them. A personal
    // mailing goes to each recipient alone, so its package names none of the others.
    const bool personal = parameters->SendPersonal != 0;
    const int removed = personal                      ? cls_MailParm::of_RemoveRecipients(copy)
                        : !parameters->BCCTo.isEmpty() ? cls_MailParm::of_RemoveBlindCopies(copy)
                                                       : 0;
    if (removed != 0) {
        QFile::remove(copy);
        return -1;
    }
    // A template or another writer's package may carry no pages a reader can open.
    if (pagesetfromdescriptions::addToPackage(copy) != 0) {
        QFile::remove(copy);
        return -1;
    }
    files.package = copy;
    if (!withRunner) return 0;
    // The attachment reports no failed copy itself; a runner that is not there is the
    // one a user can act on.
    const QString program = cls_HTMLAttachFile::of_DefaultRunner();
    if (!QFileInfo(program).isFile()) {
        platform::showMessage(QStringLiteral("msg_FileNotFound"), {program},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    QString runner;
    if (cls_HTMLAttachFile().of_AddRunner(program, copy, runner) != 0) return -1;
    files.runner = runner;
    return 0;
}

QString OutgoingPackageFile::fileToAttach(const QString &packageCopy, const cls_MailParm &mail,
                                          QString &error) {
    // Beside the copy, in a folder of its own: the outgoing package keeps the copy's name.
    const QString folder = QFileInfo(packageCopy).absolutePath() + QStringLiteral("/outgoing");
    OutgoingPackage::Files files;
    if (!QDir().mkpath(folder) ||
        OutgoingPackage::of_Build(packageCopy, folder, mail.parameters.SendRunner == 1, files) !=
            0) {
        error = QStringLiteral("the outgoing package of ") + QFileInfo(packageCopy).fileName() +
                QStringLiteral(" could not be made");
        return {};
    }
    return files.runner.isEmpty() ? files.package : files.runner;
}

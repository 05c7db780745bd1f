/*
 * Loads a group file. It checks the file's stamp and version, then reads the player's caption,
 * icon and list titles from the MailGroup section. It then lists each mail named by the Mail_i
 * keys of the Mail section, with its subject. Every name is resolved against the group's folder by
 * inside(), which refuses paths that lead out of it. A subject is read by unpacking only the
 * mail's description into a throwaway folder, while QuietBoxes answers any message box by itself.
 */
#include "player/cls_MailGroup.h"

#include "document/cls_IOItem.h"
#include "document/cls_ProductInfo.h"
#include "document/cls_Profile.h"
#include "document/cls_Unzip.h"
#include "document/MailDescription.h"
#include "document/ProfileDocument.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString GroupSection = QStringLiteral("MailGroup");

// Answers every box with its default button, so that a look into a mail stays silent.
class QuietBoxes final : public platform::IMessageBox {
public:
    // Installs itself as the message-box handler and keeps the one it replaced, so nested
    // instances restore in turn. Copying is barred because two copies would restore twice.
    QuietBoxes() : m_previous(platform::setMessageBox(this)) {}
    ~QuietBoxes() override { platform::setMessageBox(m_previous); }
    QuietBoxes(const QuietBoxes &) = delete;
    QuietBoxes &operator=(const QuietBoxes &) = delete;
    int show(const platform::MessageBoxRequest &request) override {
        return platform::defaultAnswer(request.buttons, request.defaultButton);
    }

private:
    platform::IMessageBox *m_previous;
};

// A group may come from anyone: its names stay inside its own folder.
QString inside(const QDir &folder, const QString &name) {
    // Backslashes become slashes so both spellings resolve alike. For example, "sub\a" in /g gives
    // /g/sub/a, while "../x" cleans to a path outside /g/ and gives an empty string.
    const QString relative = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)) return {};
    const QString path = QDir::cleanPath(folder.absoluteFilePath(relative));
    // The trailing slash stops a sibling such as /g2 from passing as inside /g; the folder itself
    // never matches.
    const QString root = QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/');
    return path.startsWith(root) ? path : QString();
}

} // namespace

int cls_MailGroup::of_Open(const QString &groupFile) {
    *this = cls_MailGroup();
    cls_IOItem store;
    if (store.of_Register(groupFile) != 0) return -1;
    if (cls_ProductInfo::CheckFileStamp(groupFile, store.Product(GroupSection)) != 0) return -1;
    if (cls_ProductInfo::CheckFileVersion(groupFile, store.Version(GroupSection),
                                          cls_ProductInfo::GroupFileVersion) != 0)
        return -1;

    const QDir folder = QFileInfo(groupFile).absoluteDir();
    const QString icon = store.Icon(GroupSection);
    if (!icon.isEmpty()) m_icon = inside(folder, icon);
    m_playerTitle = store.PlayerTitle(GroupSection);
    m_mailListTitle = store.MailListTitle(GroupSection);
    m_pageListTitle = store.PageListTitle(GroupSection);
    // About is offered whenever an About section has a Product entry.
    m_hasAbout = !store.Product(QStringLiteral("About")).isEmpty();

    cls_Profile file;
    file.of_Register(groupFile);
    // Read once and walked while its entries last: a damaged count asks for nothing more.
    const ProfileDocument entries = file.of_ReadAll();
    const QString section = QStringLiteral("Mail");
    // A count that is not a number converts to 0 and lists no mails.
    const int count = store.Count(section).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString key = QStringLiteral("Mail_") + QString::number(i);
        if (!entries.value(section, key)) break;
        const QString entry = cls_Profile::of_ReadFrom(entries, section, key);
        // An entry that leads out of the folder stays listed, as a mail that is missing.
        QString path = inside(folder, entry);
        // Only the entry's file name is kept and looked up in the group's own folder.
        if (path.isEmpty()) path = folder.absoluteFilePath(QFileInfo(entry).fileName());
        m_files.append(path);
        m_subjects.append(of_ReadSubject(path));
    }
    return 0;
}

QString cls_MailGroup::of_ReadSubject(const QString &mailFile) {
    // Anything but an existing regular file gives an empty subject without unpacking.
    if (!QFileInfo(mailFile).isFile()) return {};
    QTemporaryDir scratch;
    if (!scratch.isValid()) return {};
    // Scoped so the quiet handler is removed on every return path, whether unpacking fails or
    // succeeds.
    QuietBoxes quiet;
    if (cls_Unzip().of_UnzipExt(mailFile, scratch.path(), {MailDescription::FileName}) != 0)
        return {};
    if (!QFileInfo::exists(MailDescription::pathIn(scratch.path()))) return {};
    return MailDescription::read(scratch.path()).Subject;
}

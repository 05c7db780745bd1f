/*
 * Reads and writes a mail's description file in a work folder: the mail settings in one section
 * and the ordered page list in another. write first reads the items this program does not own,
 * then deletes the file and recreates it with a product stamp and version. It then writes every
 * setting, storing long texts in the extra-data file by address, and finally writes the pages and
 * adds the carried items back. read maps the same items back, and pageNames walks the page list
 * from a single in-memory read, bounded against a damaged count.
 */
#include "document/MailDescription.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_ProductInfo.h"
#include "document/FolderIndex.h"
#include "document/ForeignItems.h"
#include "document/ProfileDocument.h"
#include "document/WorkFolderName.h"
#include "util/PathNames.h"

#include <algorithm>
#include <QFile>
#include <QRegularExpression>

namespace {

// Text that is no number gives 0.
int number(const QString &text) {
    return text.trimmed().toInt();
}

// Page keys count from 0: the first page is Page_0.
QString pageKey(qsizetype index) {
    return QStringLiteral("Page_") + QString::number(index);
}

// The keys this program writes; any other item of the description is carried over.
bool ownedKey(const QString &section, const QString &key) {
    static const QStringList mailKeys = {
        QStringLiteral("Product"),         QStringLiteral("Version"),
        QStringLiteral("SlideAutoInterval"), QStringLiteral("SlideAutoRandom"),
        QStringLiteral("SlideAutoRun"),    QStringLiteral("UserName"),
        QStringLiteral("UserEMail"),       QStringLiteral("Subject"),
        QStringLiteral("ConfirmReceived"), QStringLiteral("ConfirmRead"),
        QStringLiteral("SendPersonal"),    QStringLiteral("SendRunner"),
        QStringLiteral("SendRunnerConfirmed"), QStringLiteral("CompressAudio"),
        QStringLiteral("SendType"),        QStringLiteral("FillPage"),
        QStringLiteral("SendTo"),          QStringLiteral("CCTo"),
        QStringLiteral("BCCTo"),           QStringLiteral("Message"),
        QStringLiteral("SentHistory"),     QStringLiteral("SentDateTime"),
        QStringLiteral("Group1")};
    // Section and key names match in any letter case; a key of any other section is never owned,
    // so whole foreign sections are carried.
    if (section.compare(MailDescription::MailSection, Qt::CaseInsensitive) == 0)
        return mailKeys.contains(key, Qt::CaseInsensitive);
    if (section.compare(MailDescription::PageSection, Qt::CaseInsensitive) != 0) return false;
    // Owned page keys are Count and "Page_" followed only by digits, such as "page_12"; the
    // anchors make "Page_1a" a foreign key.
    static const QRegularExpression pageKeys(QStringLiteral("^(count|page_\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return pageKeys.match(key).hasMatch();
}

} // namespace

QString MailDescription::pathIn(const QString &workFolder) {
    const QString folder = pathnames::fixPath(workFolder);
    // The file name is matched against the folder's entries in any letter case, so an existing
    // description spelt differently is reused rather than a second one created.
    return folder + FolderIndex().resolve(pathnames::withoutTrailingSlash(folder), FileName);
}

int MailDescription::writeHeader(const QString &file) {
    // Deleting first makes the header start a fresh file; a file that cannot be deleted fails
    // before anything is written.
    if (QFile::exists(file) && !QFile::remove(file)) return -1;
    cls_IOItem items;
    items.of_Register(file);
    items.Product(MailSection, cls_ProductInfo::FileStamp);
    items.Version(MailSection, cls_ProductInfo::MailFileVersion);
    return items.hasWriteError() ? -1 : 0;
}

int MailDescription::write(const QString &workFolder, const MailParameters &p,
                           const QStringList &pageFiles) {
    const QString file = pathIn(workFolder);
    cls_Profile profile;
    profile.of_Register(file);
    // The foreign items must be read before writeHeader deletes the file; the predicate carries
    // every key that ownedKey does not claim.
    const ForeignItems foreign = ForeignItems::read(
        profile, [](const QString &section, const QString &key) { return !ownedKey(section, key); });
    if (writeHeader(file) != 0) return -1;
    cls_IOItem items;
    items.of_Register(file);
    cls_IOExtData data;
    data.of_Register(workFolder);
    const QString &s = MailSection;
    // Long texts go to the extra-data file; a text that could not be stored leaves no
    // address, and its loss must fail the save.
    bool lost = false;
    const auto address = [&](const QString &text) {
        const QString stored = data.of_SetData(text);
        // Once set, lost stays set; later texts are still stored.
        lost = lost || (!text.isEmpty() && stored.isEmpty());
        return stored;
    };
    items.SlideAutoInterval(s, QString::number(p.SlideAutoInterval));
    items.SlideAutoRandom(s, QString::number(p.SlideAutoRandom));
    items.SlideAutoRun(s, QString::number(p.SlideAutoRun));
    items.UserName(s, p.UserName);
    items.UserEMail(s, p.UserEMail);
    items.Subject(s, p.Subject);
    items.ConfirmReceived(s, qint16(p.ConfirmReceived));
    items.ConfirmRead(s, qint16(p.ConfirmRead));
    items.SendPersonal(s, qint16(p.SendPersonal));
    items.SendRunner(s, qint16(p.SendRunner));
    items.SendRunnerConfirmed(s, qint16(p.SendRunnerConfirmed));
    items.CompressAudio(s, qint16(p.CompressAudio));
    items.SendType(s, qint16(p.SendType));
    items.FillPage(s, qint16(p.FillPage));
    items.SendTo(s, address(p.SendTo));
    items.CCTo(s, address(p.CCTo));
    // BCC addresses go through of_Encrypt with false before they are stored; read undoes this with
    // true.
    items.BCCTo(s, address(cls_IOItem::of_Encrypt(p.BCCTo, false)));
    items.Message(s, address(p.Message));
    items.SentHistory(s, address(p.SentHistory));
    items.SentDateTime(s, p.SentDateTime);
    // Two settings share Group1, joined by the delimiter; read splits them back in the same order.
    items.Group1(s, QString::number(p.RunMaximized) + cls_IOItem::DELIMITOR +
                        QString::number(p.HideTitleBorder));

    // Only the bare file name of each page is stored, under Page_0 to Page_(n-1) in list order.
    items.Count(PageSection, QString::number(pageFiles.size()));
    bool pagesFailed = false;
    for (qsizetype i = 0; i < pageFiles.size(); ++i)
        pagesFailed |=
            profile.of_Write(PageSection, pageKey(i), pathnames::fileName(pageFiles[i])) != 0;
    const bool foreignFailed = foreign.writeTo(profile) != 0;
    // || stops at the first failure, so of_FlushCache is reached only when everything before it
    // succeeded; any failure gives -1.
    return lost || pagesFailed || foreignFailed || items.hasWriteError() ||
                   items.of_FlushCache() != 0
               ? -1
               : 0;
}

int MailDescription::checkHeader(const QString &file) {
    cls_IOItem items;
    items.of_Register(file);
    // Both the stamp check and the version check must return 0; either failing gives -1.
    if (cls_ProductInfo::CheckFileStamp(file, items.Product(MailSection)) != 0 ||
        cls_ProductInfo::CheckFileVersion(file, items.Version(MailSection),
                                          cls_ProductInfo::MailFileVersion) != 0)
        return -1;
    return 0;
}

MailParameters MailDescription::read(const QString &workFolder) {
    cls_IOItem items;
    items.of_Register(pathIn(workFolder));
    cls_IOExtData data;
    data.of_Register(workFolder);
    const QString &s = MailSection;
    MailParameters p;
    // A description never saved with slideshow settings keeps the first-save interval.
    const QString interval = items.SlideAutoInterval(s);
    // Without the item the interval keeps the default of MailParameters, while the other numbers
    // read as 0 when absent.
    if (!interval.isEmpty()) p.SlideAutoInterval = number(interval);
    p.SlideAutoRandom = number(items.SlideAutoRandom(s));
    p.SlideAutoRun = number(items.SlideAutoRun(s));
    p.UserName = items.UserName(s);
    p.UserEMail = items.UserEMail(s);
    p.Subject = items.Subject(s);
    p.ConfirmReceived = items.ConfirmReceived(s);
    p.ConfirmRead = items.ConfirmRead(s);
    p.SendPersonal = items.SendPersonal(s);
    p.SendRunner = items.SendRunner(s);
    p.SendRunnerConfirmed = items.SendRunnerConfirmed(s);
    p.CompressAudio = items.CompressAudio(s);
    p.SendType = items.SendType(s);
    p.FillPage = items.FillPage(s);
    p.SendTo = data.of_GetData(items.SendTo(s));
    p.CCTo = data.of_GetData(items.CCTo(s));
    // The stored text is fetched by its address and then decoded with true, undoing write.
    p.BCCTo = cls_IOItem::of_Encrypt(data.of_GetData(items.BCCTo(s)), true);
    p.Message = data.of_GetData(items.Message(s));
    p.SentHistory = data.of_GetData(items.SentHistory(s));
    p.SentDateTime = items.SentDateTime(s);
    // A missing part of Group1 reads as 0, because value() past the end gives an empty string.
    const QStringList group = items.Group1(s).split(cls_IOItem::DELIMITOR);
    p.RunMaximized = number(group.value(0));
    p.HideTitleBorder = number(group.value(1));
    return p;
}

QStringList MailDescription::pages(const QString &workFolder) {
    QStringList files;
    for (const QString &name : pageNames(workFolder)) {
        const std::optional<QString> path = WorkFolderName::resolve(workFolder, name);
        // An unresolvable name keeps its place as an empty string, so indexes stay aligned with
        // the page keys.
        files.append(path ? pathnames::fileName(*path) : QString());
    }
    return files;
}

QStringList MailDescription::pageNames(const QString &workFolder) {
    cls_Profile profile;
    profile.of_Register(pathIn(workFolder));
    // Read once: a damaged count cannot make the walk read the file again for each page it
    // claims, nor claim more than the 16-bit number of the format or the section's lines.
    const ProfileDocument doc = profile.of_ReadAll();
    const int lines = int(std::min<qsizetype>(doc.sectionLines(PageSection).size(), 32767));
    // The count is clamped to 0..lines: Count=500 with 4 lines in the section gives 4 names, and
    // Count=-3 gives none.
    const int count = qBound(
        0, number(cls_Profile::of_ReadFrom(doc, PageSection, QStringLiteral("Count"))), lines);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(cls_Profile::of_ReadFrom(doc, PageSection, pageKey(i)));
    return names;
}

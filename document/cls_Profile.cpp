/*
 * Reads and writes an INI-style profile. Each call loads the whole file into a ProfileDocument
 * and, when writing, changes it and stores it again through SafeReplace. of_Register must set
 * m_file first. A missing file reads as an empty document; an unreadable one makes reads empty and
 * writes fail. Each write failure shows msg_FileFailedToSave and returns -1.
 */
#include "document/cls_Profile.h"

#include "document/ProfileDocument.h"
#include "document/SafeReplace.h"
#include "platform/Messages.h"
#include "platform/PrivateFolder.h"
#include "util/FileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Values read are cut to this many characters.
constexpr qsizetype ValueLimit = 255;
// The section buffer holds 20480 characters including the two closing NULs.
constexpr qsizetype SectionLimit = 20480 - 2;

// Items are single lines; a line break would end the item and start another.
QString singleLine(QString text) {
    // Example: "a\r\nb" becomes "a  b", one space for each break character.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Files under the system temporary folder (the work folders of open mails) are scratch
// copies whose lasting form is the package; syncing each of their items to disk would
// make saving a page of many objects take seconds.
SafeReplace::Durability durabilityOf(const QString &file) {
    // Canonical paths resolve links, so a temp folder reached through a link still counts. A
    // folder that does not exist gives empty and is synced.
    const QString folder = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const QString temp = QFileInfo(platform::tempPath()).canonicalFilePath();
    // The non-empty test keeps an unresolved temp path from matching every folder through the "/"
    // prefix.
    const bool scratch =
        !temp.isEmpty() && (folder == temp || folder.startsWith(temp + QLatin1Char('/')));
    return scratch ? SafeReplace::Durability::Scratch : SafeReplace::Durability::Synced;
}

} // namespace

int cls_Profile::of_Register(const QString &file) {
    m_file = file;
    // An empty name is still stored, so later writes fail in store.
    return file.isEmpty() ? -1 : 0;
}

std::optional<ProfileDocument> cls_Profile::load() const {
    QFile in(m_file);
    // A missing file is an empty document, so the first write creates the file.
    if (!in.exists()) return ProfileDocument();
    // Failing to open gives nullopt, so writers report failure instead of overwriting the file
    // with an empty document.
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    return ProfileDocument::parse(filetext::decode(in.readAll()));
}

bool cls_Profile::store(const ProfileDocument &doc) const {
    if (m_file.isEmpty()) return false;
    SafeReplace replace(m_file, durabilityOf(m_file));
    if (!replace.begin()) return false;
    QFile out(replace.temporaryPath());
    const QByteArray bytes = doc.serialize().toUtf8();
    // commit is reached only after every byte was written and flushed, and the close raised no
    // error.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        return false;
    out.close();
    return out.error() == QFileDevice::NoError && replace.commit();
}

int cls_Profile::failed() const {
    platform::showMessage(QStringLiteral("msg_FileFailedToSave"), {m_file},
                          platform::MsgIcon::Exclamation);
    return -1;
}

QString cls_Profile::of_Read(const QString &section, const QString &key) const {
    if (key.isEmpty()) return {};
    const std::optional<ProfileDocument> doc = load();
    return doc ? of_ReadFrom(*doc, section, key) : QString();
}

ProfileDocument cls_Profile::of_ReadAll() const {
    return load().value_or(ProfileDocument());
}

QString cls_Profile::of_ReadFrom(const ProfileDocument &doc, const QString &section,
                                 const QString &key) {
    // A missing key gives empty; a present value is capped at ValueLimit.
    return key.isEmpty() ? QString() : doc.value(section, key).value_or(QString()).left(ValueLimit);
}

QString cls_Profile::of_ReadSection(const QString &section) const {
    const std::optional<ProfileDocument> doc = load();
    if (!doc) return {};
    QString joined;
    // Example: lines "a=1" and "b=2" become "a=1\0b=2\0", then "a=1\0b=2" without the trailing
    // NUL, then "a=1\r\nb=2". The limit may cut a line short.
    for (const QString &line : doc->sectionLines(section))
        joined += line + QLatin1Char('\0');
    if (joined.size() > SectionLimit) joined.truncate(SectionLimit);
    while (joined.endsWith(QLatin1Char('\0')))
        joined.chop(1);
    return joined.replace(QLatin1Char('\0'), QStringLiteral("\r\n"));
}

QStringList cls_Profile::of_SectionLines(const QString &section) const {
    const std::optional<ProfileDocument> doc = load();
    return doc ? doc->sectionLines(section) : QStringList();
}

QStringList cls_Profile::of_SectionNames() const {
    const std::optional<ProfileDocument> doc = load();
    return doc ? doc->sectionNames() : QStringList();
}

int cls_Profile::of_Write(const QString &section, const QString &key, const QString &value) {
    // An empty key writes nothing. With section and value also empty it acts as a flush; otherwise
    // it returns 0.
    if (key.isEmpty()) return section.isEmpty() && value.isEmpty() ? of_FlushCache() : 0;
    if (section.isEmpty()) return failed();
    std::optional<ProfileDocument> doc = load();
    if (!doc) return failed();
    doc->setValue(singleLine(section), singleLine(key), singleLine(value));
    return store(*doc) ? 0 : failed();
}

int cls_Profile::of_WriteSection(const QString &section, const QString &value) {
    if (section.isEmpty()) return failed();
    std::optional<ProfileDocument> doc = load();
    if (!doc) return failed();
    // CRs are dropped and the text is split at LF, so the CRLF text of of_ReadSection turns back
    // into lines.
    doc->setSection(singleLine(section),
                    QString(value).remove(QLatin1Char('\r')).split(QLatin1Char('\n')));
    return store(*doc) ? 0 : failed();
}

int cls_Profile::of_AddLines(const QString &section, const QStringList &lines) {
    // An empty list does nothing and returns 0, even with an empty section.
    if (lines.isEmpty()) return 0;
    if (section.isEmpty()) return failed();
    std::optional<ProfileDocument> doc = load();
    if (!doc) return failed();
    QStringList single;
    for (const QString &line : lines)
        single.append(singleLine(line));
    doc->addLines(singleLine(section), single);
    return store(*doc) ? 0 : failed();
}

int cls_Profile::of_FlushCache() {
    // Nothing is cached, so a flush only checks that a file is registered.
    return m_file.isEmpty() ? -1 : 0;
}

/*
 * Checks the file names in a mail's descriptions by resolving each one through WorkFolderName; a
 * name that resolves to no value is refused. firstRefused resolves the whole page list first and
 * only then scans each page with pageAcceptable. pageAcceptable walks every key=value line of
 * every section.
 */
#include "document/DescriptionNames.h"

#include "document/cls_Profile.h"
#include "document/MailDescription.h"
#include "document/WorkFolderName.h"
#include "util/cls_Tag.h"

namespace {

// An empty name refers to no file and so passes.
bool acceptable(const QString &folder, const QString &name) {
    return name.isEmpty() || WorkFolderName::resolve(folder, name).has_value();
}

} // namespace

bool DescriptionNames::pageAcceptable(const QString &folder, const QString &pageFile) {
    cls_Profile profile;
    profile.of_Register(pageFile);
    for (const QString &section : profile.of_SectionNames()) {
        for (const QString &line : profile.of_SectionLines(section)) {
            // Lines without '=' carry no item and are skipped.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0) continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            // Each line gets two independent checks: the key may mark the whole value as a file
            // name, and any value holding the file tag has the tagged text checked.
            if (DescriptionNames::namesFile(key, value) && !acceptable(folder, value)) return false;
            if (value.contains(cls_Tag::File(), Qt::CaseInsensitive) &&
                !acceptable(folder, cls_Tag::of_Get(value, cls_Tag::File()).trimmed()))
                return false;
        }
    }
    return true;
}

bool DescriptionNames::namesFile(const QString &key, const QString &value) {
    const QString upper = key.trimmed().toUpper();
    if (upper == QLatin1String("PICTURE") || upper == QLatin1String("SOUND") ||
        upper.startsWith(QLatin1String("MUSIC")))
        return true;
    // An application is a program, document or address unless it is an attached file.
    return upper == QLatin1String("APPLICATION") &&
           value.trimmed().startsWith(QLatin1String("ATT_"), Qt::CaseInsensitive);
}

std::optional<QString> DescriptionNames::firstRefused(const QString &workFolder) {
    const QString description = MailDescription::pathIn(workFolder);
    QStringList pageFiles;
    for (const QString &name : MailDescription::pageNames(workFolder)) {
        const std::optional<QString> page = WorkFolderName::resolve(workFolder, name);
        // An unresolvable page name refuses the mail description itself, since the list lives
        // there; no page is scanned then.
        if (!page) return description;
        pageFiles.append(*page);
    }
    for (const QString &page : pageFiles)
        if (!pageAcceptable(workFolder, page)) return page;
    return std::nullopt;
}

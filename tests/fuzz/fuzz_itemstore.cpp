// Feeds arbitrary bytes to the item store as a settings or description file: every
// section is read the ways the program reads one, every value is unscrambled, and then one
// item is written. The written item must read back, and every item the writer does not own
// must read as it did before (other writers' items are carried through a save).
#include "FuzzSupport.h"

#include "document/cls_IOItem.h"
#include "document/cls_Profile.h"

#include <cstdlib>
#include <QDir>
#include <QHash>

namespace {

QString g_file;

// Every section's items, as the program would read them by key.
QHash<QString, QString> readAll(const cls_Profile &profile) {
    QHash<QString, QString> items;
    for (const QString &section : profile.of_SectionNames()) {
        for (const QString &line : profile.of_SectionLines(section)) {
            const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
            if (key.isEmpty()) continue;
            const QString id = section.toLower() + QChar(0) + key.toLower();
            if (!items.contains(id)) items.insert(id, profile.of_Read(section, key));
        }
    }
    return items;
}

bool plainName(const QString &name) {
    return !name.trimmed().isEmpty() && name == name.trimmed() &&
           !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::start();
    g_file = QDir::tempPath() + QStringLiteral("/fuzz.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzsupport::writeFile(g_file,
                           QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    cls_IOItem items;
    items.of_Register(g_file);
    cls_Profile profile;
    profile.of_Register(g_file);

    const QStringList sections = profile.of_SectionNames();
    for (const QString &section : sections.mid(0, 8)) {
        profile.of_ReadSection(section);
        items.Count(section);
        items.Version(section);
        items.CompressAudio(section);
        for (const QString &line : profile.of_SectionLines(section).mid(0, 8))
            cls_IOItem::of_Encrypt(line.section(QLatin1Char('='), 1), true);
    }

    const QString target = sections.isEmpty() ? QStringLiteral("Mail") : sections.first();
    if (!plainName(target)) return 0;
    const QString written = target.toLower() + QChar(0) + QStringLiteral("comment");
    QHash<QString, QString> before = readAll(profile);
    const QString value = QStringLiteral("one`~two");
    if (items.Comment(target, value) != 0) return 0; // written through the store's own key
    if (items.Comment(target) != value) std::abort();
    QHash<QString, QString> after = readAll(profile);
    before.remove(written);
    after.remove(written);
    if (after != before) std::abort();
    return 0;
}

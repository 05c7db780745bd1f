/*
 * Stores registry-style keys and values in an INI-like text file. Each public call loads the whole
 * file into a list of sections, each a name with an ordered list of name/value pairs, and works on
 * that list. Writers then save the list back in full through a QSaveFile. A key's section name is
 * the root and subkey joined by a backslash, and section and value names match without regard to
 * case. Nothing is cached between calls, so every call reads the file as it is on disk.
 */
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace platform {

QString RegistryStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillo/registry.ini");
}

RegistryStore::RegistryStore(QString file) : m_file(std::move(file)) {}

QString RegistryStore::sectionName(const QString &root, const QString &subkey)
{
    QString key = subkey;
    // Both slash kinds act as separators; root "HKCU" with subkey "/Software/App/" becomes
    // "HKCU\Software\App".
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (key.startsWith(QLatin1Char('\\')))
        key.remove(0, 1);
    while (key.endsWith(QLatin1Char('\\')))
        key.chop(1);
    // An empty subkey names the root itself.
    return key.isEmpty() ? root : root + QLatin1Char('\\') + key;
}

int RegistryStore::findSection(const QList<Section> &sections, const QString &name)
{
    // The first section of a name wins, so a later duplicate in the file is never reached.
    for (int i = 0; i < sections.size(); ++i)
        if (sections[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<RegistryStore::Section> RegistryStore::load() const
{
    QList<Section> sections;
    QFile in(m_file);
    // A missing or unreadable file reads as no sections: lookups find nothing, and the first write
    // creates the file.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        // Lines starting with ';' are dropped, so save never writes them back.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[a]" gives section name "a"; repeated headers become separate entries.
            sections.append(Section{line.mid(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line with no '=', or with '=' first, is skipped, and so is any value line that comes
        // before the first header.
        if (eq <= 0 || sections.isEmpty())
            continue;
        // Splitting at the first '=' lets a value contain '=': "Path=a=b" stores name "Path" and
        // value "a=b".
        sections.last().values.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return sections;
}

bool RegistryStore::save(const QList<Section> &sections) const
{
    // The folder is created first because QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(m_file).path());
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&out);
    for (const Section &section : sections) {
        stream << '[' << section.name << "]\n";
        for (const auto &[name, value] : section.values)
            stream << name << '=' << value << '\n';
        stream << '\n';
    }
    stream.flush();
    // The file on disk is replaced only when commit succeeds.
    return out.commit();
}

std::optional<QString> RegistryStore::read(const QString &root, const QString &subkey,
                                           const QString &name) const
{
    const QList<Section> sections = load();
    const int index = findSection(sections, sectionName(root, subkey));
    if (index < 0)
        return std::nullopt;
    // An empty name addresses the key's default value, which is stored under "@".
    const QString wanted = name.isEmpty() ? QStringLiteral("@") : name;
    for (const auto &[valueName, value] : sections[index].values)
        if (valueName.compare(wanted, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

bool RegistryStore::write(const QString &root, const QString &subkey, const QString &name,
                          const QString &value)
{
    QList<Section> sections = load();
    const QString section = sectionName(root, subkey);
    int index = findSection(sections, section);
    if (index < 0) {
        sections.append(Section{section, {}});
        index = int(sections.size()) - 1;
    }
    // One line per value: line breaks cannot be stored and are not meaningful here.
    QString flat = value;
    // Example: "a\r\nb" becomes "a  b".
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString wanted = name.isEmpty() ? QStringLiteral("@") : name;
    auto &values = sections[index].values;
    bool found = false;
    // Only the first matching entry is updated, and it keeps the spelling it was stored with.
    for (auto &[valueName, stored] : values) {
        if (valueName.compare(wanted, Qt::CaseInsensitive) == 0) {
            stored = flat;
            found = true;
            break;
        }
    }
    if (!found)
        values.append({wanted, flat});
    // Every write rewrites the whole file, sections it did not touch included.
    return save(sections);
}

bool RegistryStore::keyExists(const QString &root, const QString &subkey) const
{
    const QString section = sectionName(root, subkey);
    const QList<Section> sections = load();
    if (findSection(sections, section) >= 0)
        return true;
    // A key exists too when one of its subkeys was written.
    const QString prefix = section + QLatin1Char('\\');
    for (const Section &s : sections)
        if (s.name.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

bool RegistryStore::createKey(const QString &root, const QString &subkey)
{
    // A key that exists only through its subkeys gets no section of its own.
    if (keyExists(root, subkey))
        return true;
    QList<Section> sections = load();
    // The new section is empty but is saved as a header line, so it survives the next load.
    sections.append(Section{sectionName(root, subkey), {}});
    return save(sections);
}

QStringList RegistryStore::subkeys(const QString &root, const QString &subkey) const
{
    const QString prefix = sectionName(root, subkey) + QLatin1Char('\\');
    QStringList children;
    for (const Section &s : load()) {
        if (!s.name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // Only the first level below the key is returned: "HKCU\A\B\C" under "HKCU\A" gives "B".
        const QString child = s.name.mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        // Children that differ only in case are listed once, in the spelling met first.
        if (!child.isEmpty() && !children.contains(child, Qt::CaseInsensitive))
            children.append(child);
    }
    return children;
}

QStringList RegistryStore::valueNames(const QString &root, const QString &subkey) const
{
    const QList<Section> sections = load();
    const int index = findSection(sections, sectionName(root, subkey));
    QStringList names;
    if (index >= 0)
        for (const auto &entry : sections[index].values)
            names.append(entry.first);
    return names;
}

} // namespace platform

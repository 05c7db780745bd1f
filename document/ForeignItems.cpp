/*
 * Collects the carried item lines of a profile into sections kept in file order and writes them
 * back by adding the lines to the file. Section and key lookups ignore letter case throughout.
 * Between read and writeTo the caller can rename sections with dropPrefix, drop them with
 * removeSections or edit values with setValue.
 */
#include "document/ForeignItems.h"

#include "document/cls_Profile.h"

ForeignItems ForeignItems::read(const cls_Profile &file, const Carried &carried) {
    ForeignItems items;
    QStringList seen; // a repeated section reads as its first
    for (const QString &name : file.of_SectionNames()) {
        if (seen.contains(name, Qt::CaseInsensitive)) continue;
        seen.append(name);
        Section section{name, {}};
        for (const QString &line : file.of_SectionLines(name))
            if (line.contains(QLatin1Char('=')) && carried(name, keyOf(line)))
                section.lines.append(line);
        // A section with nothing carried is not kept, so writeTo creates no empty sections.
        if (!section.lines.isEmpty()) items.m_sections.append(section);
    }
    return items;
}

int ForeignItems::writeTo(cls_Profile &file, const QString &prefix) const {
    int result = 0;
    for (const Section &section : m_sections)
        if (file.of_AddLines(prefix + section.name, section.lines) != 0) result = -1;
    return result;
}

void ForeignItems::dropPrefix(qsizetype size) {
    // A size past the end of a name leaves it empty.
    for (Section &section : m_sections)
        section.name = section.name.mid(size);
}

void ForeignItems::removeSections(const std::function<bool(const QString &name)> &unwanted) {
    m_sections.removeIf([&](const Section &section) { return unwanted(section.name); });
}

ForeignItems::Section *ForeignItems::find(const QString &section) {
    for (Section &candidate : m_sections)
        if (candidate.name.compare(section, Qt::CaseInsensitive) == 0) return &candidate;
    return nullptr;
}

std::optional<QString> ForeignItems::value(const QString &section, const QString &key) const {
    for (const Section &candidate : m_sections) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) != 0) continue;
        // Every section of that name is searched in order, and the first line whose key matches
        // wins.
        for (const QString &line : candidate.lines)
            if (keyOf(line).compare(key, Qt::CaseInsensitive) == 0) return valueOf(line);
    }
    return std::nullopt;
}

void ForeignItems::setValue(const QString &section, const QString &key, const QString &value) {
    Section *target = find(section);
    if (!target) {
        m_sections.append(Section{section, {}});
        target = &m_sections.last();
    }
    for (QString &line : target->lines) {
        if (keyOf(line).compare(key, Qt::CaseInsensitive) == 0) {
            // The key keeps its stored spelling; the value is replaced, and spaces around '=' are
            // dropped.
            line = keyOf(line) + QLatin1Char('=') + value;
            return;
        }
    }
    target->lines.append(key + QLatin1Char('=') + value);
}

QString ForeignItems::keyOf(const QString &line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line without '=' is all key.
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

QString ForeignItems::valueOf(const QString &line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1).trimmed();
}

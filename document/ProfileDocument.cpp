/*
 * Holds an INI-style text as lines kept verbatim: the lines before the first header, then each
 * section with its name and raw lines. serialize() therefore reproduces comments, blank lines and
 * spacing, apart from the spelling of headers and the line endings. Lookups ignore letter case in
 * section and key names and trim spaces around them. Setters edit the line lists in place and add
 * a missing section at the end.
 */
#include "document/ProfileDocument.h"

namespace {

bool isHeader(const QString &trimmed) {
    // Any trimmed line starting with "[" is a header, even one with no closing bracket.
    return trimmed.startsWith(QLatin1Char('['));
}

QString headerName(const QString &trimmed) {
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // Example: "[ Mail ] x" gives "Mail", and "[Page" gives "Page".
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

} // namespace

ProfileDocument ProfileDocument::parse(const QString &text) {
    ProfileDocument doc;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Without this, a trailing newline would leave an empty last line, and serialize() would add
    // one more blank line on every round trip.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString &line : lines) {
        // CRLF input is accepted; serialize() writes LF only.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString trimmed = line.trimmed();
        if (isHeader(trimmed))
            doc.m_sections.append(Section{headerName(trimmed), {}});
        else if (doc.m_sections.isEmpty())
            doc.m_preamble.append(line);
        else
            doc.m_sections.last().lines.append(line);
    }
    return doc;
}

QString ProfileDocument::serialize() const {
    QString out;
    for (const QString &line : m_preamble)
        out += line + QLatin1Char('\n');
    for (const Section &section : m_sections) {
        out += QLatin1Char('[') + section.name + QStringLiteral("]\n");
        for (const QString &line : section.lines)
            out += line + QLatin1Char('\n');
    }
    return out;
}

QString ProfileDocument::keyOf(const QString &line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line with no "=" is its own key, so a bare item matches a key of the same text.
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

int ProfileDocument::find(const QString &section) const {
    const QString wanted = section.trimmed();
    for (int i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].name.compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int ProfileDocument::findOrAdd(const QString &section) {
    const int index = find(section);
    if (index >= 0) return index;
    // A blank line keeps sections apart for people who read the file.
    QStringList &before = m_sections.isEmpty() ? m_preamble : m_sections.last().lines;
    if (!before.isEmpty() && !before.last().trimmed().isEmpty()) before.append(QString());
    m_sections.append(Section{section.trimmed(), {}});
    return int(m_sections.size()) - 1;
}

std::optional<QString> ProfileDocument::value(const QString &section, const QString &key) const {
    const int index = find(section);
    if (index < 0) return std::nullopt;
    const QString wanted = key.trimmed();
    for (const QString &line : m_sections[index].lines) {
        if (line.trimmed().isEmpty() || keyOf(line).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A matching line with no "=" has an empty value, which is distinct from the nullopt
        // returned for a missing key.
        return eq < 0 ? QString() : line.mid(eq + 1).trimmed();
    }
    return std::nullopt;
}

QStringList ProfileDocument::sectionLines(const QString &section) const {
    QStringList result;
    const int index = find(section);
    if (index < 0) return result;
    for (const QString &line : m_sections[index].lines)
        if (!line.trimmed().isEmpty()) result.append(line.trimmed());
    return result;
}

QStringList ProfileDocument::sectionNames() const {
    QStringList names;
    for (const Section &section : m_sections)
        names.append(section.name);
    return names;
}

void ProfileDocument::setValue(const QString &section, const QString &key, const QString &value) {
    QStringList &lines = m_sections[findOrAdd(section)].lines;
    const QString wanted = key.trimmed();
    const QString newLine = wanted + QLatin1Char('=') + value;
    qsizetype lastItem = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        const QString existing = keyOf(lines[i]);
        if (existing.compare(wanted, Qt::CaseInsensitive) == 0) {
            lines[i] = existing + QLatin1Char('=') + value; // the key keeps its spelling
            return;
        }
        lastItem = i;
    }
    // A new item goes after the last non-blank line, ahead of the blank lines that part this
    // section from the next; in an empty section lastItem stays -1 and the item goes first.
    lines.insert(lastItem + 1, newLine);
}

void ProfileDocument::setSection(const QString &section, const QStringList &newLines) {
    QStringList &lines = m_sections[findOrAdd(section)].lines;
    // Keep the blank line that parts this section from the next one.
    const bool spaced = !lines.isEmpty() && lines.last().trimmed().isEmpty();
    lines.clear();
    for (const QString &line : newLines)
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    if (spaced) lines.append(QString());
}

void ProfileDocument::addLines(const QString &section, const QStringList &newLines) {
    QStringList &lines = m_sections[findOrAdd(section)].lines;
    qsizetype end = lines.size();
    // Trailing blank lines are stepped over, so the added lines land before them and the spacing
    // before the next section stays.
    while (end > 0 && lines[end - 1].trimmed().isEmpty())
        --end;
    for (const QString &line : newLines)
        if (!line.trimmed().isEmpty()) lines.insert(end++, line.trimmed());
}

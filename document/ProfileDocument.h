#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// The text of one settings file: sections of key=value lines, names matched without
// regard to case. Lines the program does not touch (comments, blank lines, lines of
// other sections) are kept as they stand when an item is changed.
class ProfileDocument {
public:
    static ProfileDocument parse(const QString &text);
    QString serialize() const;

    // The value of the first matching key of the first matching section, or nothing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Every line of the section, trimmed, blank lines left out.
    QStringList sectionLines(const QString &section) const;
    // The section names in file order.
    QStringList sectionNames() const;

    // Sets the key (adding section and key as needed).
    void setValue(const QString &section, const QString &key, const QString &value);
    // Replaces every line of the section (adding it as needed).
    void setSection(const QString &section, const QStringList &lines);
    // Adds lines after the last item of the section (adding it as needed).
    void addLines(const QString &section, const QStringList &lines);

private:
    struct Section {
        QString name;
        QStringList lines; // raw lines after the header
    };
    static QString keyOf(const QString &line);
    int find(const QString &section) const;
    int findOrAdd(const QString &section);

    QStringList m_preamble; // lines before the first section
    QList<Section> m_sections;
};

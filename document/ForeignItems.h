#pragma once

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

class cls_Profile;

// What a description holds that its reader does not own (keys and sections of other
// writers, later versions or parts of the program still to come), read before the file is
// written afresh and written back after it, so that a save gives it back unchanged.
class ForeignItems {
public:
    struct Section {
        QString name;
        QStringList lines; // "key=value" as they stand
    };
    // Whether the item belongs to what is carried (true) or to the reader (false).
    using Carried = std::function<bool(const QString &section, const QString &key)>;

    // The carried item lines of the file, section by section in file order.
    static ForeignItems read(const cls_Profile &file, const Carried &carried);
    // Adds every carried line to its section of the file, the section name being prefix +
    // the stored name. 0 or -1.
    int writeTo(cls_Profile &file, const QString &prefix = {}) const;

    bool isEmpty() const { return m_sections.isEmpty(); }
    const QList<Section> &sections() const { return m_sections; }
    // Each section name without its first prefix.size() characters.
    void dropPrefix(qsizetype size);
    void removeSections(const std::function<bool(const QString &name)> &unwanted);

    // The value of key in the section, or nothing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Sets key in the section (adding both as needed).
    void setValue(const QString &section, const QString &key, const QString &value);

    // The key and the value of an item line, trimmed.
    static QString keyOf(const QString &line);
    static QString valueOf(const QString &line);

private:
    Section *find(const QString &section);
    QList<Section> m_sections;
};

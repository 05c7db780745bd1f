#pragma once

#include <memory>
#include <QString>
#include <QStringList>

class Hunspell;

// One installed Hunspell dictionary: a pair of files <language>.aff and <language>.dic in
// one of the dictionary folders.
class SpellDictionary {
public:
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary &) = delete;
    SpellDictionary &operator=(const SpellDictionary &) = delete;

    // The folders the system keeps its dictionaries in ("hunspell" under each data folder).
    static QStringList systemFolders();
    // The .dic file for language ("en_US"); without one for the country, any of the same
    // language ("en_GB" for "en_US"); empty when none is installed.
    static QString find(const QString &language, const QStringList &folders);
    // Loads the dictionary of a .dic file; nothing when it cannot be used, with the reason
    // in error.
    static std::unique_ptr<SpellDictionary> load(const QString &dicFile, QString &error);

    bool check(const QString &word) const;
    QStringList suggest(const QString &word) const;

private:
    SpellDictionary(std::unique_ptr<Hunspell> hunspell, bool utf8);
    std::string toDictionary(const QString &text) const;
    QString fromDictionary(const std::string &text) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true; // else ISO 8859-1, the only other encoding read here
};

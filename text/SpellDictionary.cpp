/*
 * Wraps one Hunspell dictionary so words can be checked and corrections suggested. find looks for
 * a .dic file with a matching .aff beside it, first the exact language in every folder, then any
 * dictionary of the same language. load opens such a pair and accepts only UTF-8 or ISO 8859-1;
 * check and suggest convert words into that encoding and back.
 */
#include "text/SpellDictionary.h"

#include <hunspell.hxx>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SpellDictionary::SpellDictionary(std::unique_ptr<Hunspell> hunspell, bool utf8)
    : m_hunspell(std::move(hunspell)), m_utf8(utf8) {}

SpellDictionary::~SpellDictionary() = default;

QStringList SpellDictionary::systemFolders() {
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                     QStringLiteral("hunspell"), QStandardPaths::LocateDirectory);
}

QString SpellDictionary::find(const QString &language, const QStringList &folders) {
    const auto usable = [](const QFileInfo &dic) {
        return dic.isFile() &&
               QFileInfo(dic.dir().filePath(dic.completeBaseName() + QStringLiteral(".aff")))
                   .isFile();
    };
    // Every folder is searched for the exact name before any fallback, so an exact match in a
    // later folder beats a related one in an earlier folder.
    for (const QString &folder : folders) {
        const QFileInfo exact(QDir(folder).filePath(language + QStringLiteral(".dic")));
        if (usable(exact)) return exact.filePath();
    }
    // For "en_US" the prefix is "en" and the pattern "en_*.dic"; entries are read in name order,
    // so en_AU comes before en_GB.
    const QString prefix = language.section(QLatin1Char('_'), 0, 0);
    for (const QString &folder : folders) {
        const QFileInfoList candidates = QDir(folder).entryInfoList(
            {prefix + QStringLiteral("_*.dic")}, QDir::Files, QDir::Name);
        for (const QFileInfo &dic : candidates)
            if (usable(dic)) return dic.filePath();
    }
    return {};
}

std::unique_ptr<SpellDictionary> SpellDictionary::load(const QString &dicFile, QString &error) {
    const QFileInfo dic(dicFile);
    const QString aff = dic.dir().filePath(dic.completeBaseName() + QStringLiteral(".aff"));
    if (!dic.isReadable() || !QFileInfo(aff).isReadable()) {
        error = QStringLiteral("The dictionary %1 cannot be read.").arg(dicFile);
        return nullptr;
    }
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                               QFile::encodeName(dicFile).constData());
    // The encoding name is upper-cased, so the comparisons ignore case; any encoding other than
    // the three names below is refused.
    const QString encoding = QString::fromStdString(hunspell->get_dict_encoding()).toUpper();
    bool utf8 = true;
    if (encoding == QLatin1String("ISO8859-1") || encoding == QLatin1String("ISO-8859-1"))
        utf8 = false;
    else if (encoding != QLatin1String("UTF-8")) {
        error = QStringLiteral("The dictionary %1 uses the encoding %2, which is not supported.")
                    .arg(dicFile, encoding);
        return nullptr;
    }
    // The constructor is private, so the object is created here with new.
    return std::unique_ptr<SpellDictionary>(new SpellDictionary(std::move(hunspell), utf8));
}

std::string SpellDictionary::toDictionary(const QString &text) const {
    return m_utf8 ? text.toStdString() : text.toLatin1().toStdString();
}

QString SpellDictionary::fromDictionary(const std::string &text) const {
    return m_utf8 ? QString::fromStdString(text) : QString::fromLatin1(text);
}

// Converting to Latin-1 replaces characters it cannot hold, so a word that changes on the round
// trip cannot be looked up and is counted as correct.
bool SpellDictionary::check(const QString &word) const {
    // A word the dictionary's encoding cannot hold is not the dictionary's to judge.
    if (!m_utf8 && QString::fromLatin1(word.toLatin1()) != word) return true;
    return m_hunspell->spell(toDictionary(word));
}

QStringList SpellDictionary::suggest(const QString &word) const {
    QStringList list;
    for (const std::string &suggestion : m_hunspell->suggest(toDictionary(word)))
        list << fromDictionary(suggestion);
    return list;
}

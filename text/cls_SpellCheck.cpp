/*
 * Finds the dictionary file for m_language in m_folders, loads it when first needed and keeps it
 * across checks. Each check runs checkSpelling with the spelling dialog as the question. A rich
 * text goes through RtfTarget, which edits only the running text held by RtfText and gives the
 * markup back through rtf(). Any other text goes through PlainTarget, which edits its own string.
 * m_cancelled is reset by every SpellCheck call and read through Cancelled().
 */
#include "text/cls_SpellCheck.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "text/RtfText.h"
#include "text/SpellDictionary.h"
#include "text/SpellingDialog.h"
#include "text/SpellingSession.h"
#include "util/RtfReader.h"
#include "util/cls_ObjTrace.h"

namespace {

const QString kTraceName = QStringLiteral("cls_SpellCheck");

class PlainTarget final : public SpellTarget {
public:
    explicit PlainTarget(QString text) : m_text(std::move(text)) {}
    QString plainText() const override { return m_text; }
    void replace(qsizetype start, qsizetype length, const QString &text) override {
        m_text.replace(start, length, text);
    }

private:
    QString m_text;
};

class RtfTarget final : public SpellTarget {
public:
    explicit RtfTarget(const QString &rtf) : m_rtf(rtf) {}
    QString plainText() const override { return m_rtf.plainText(); }
    void replace(qsizetype start, qsizetype length, const QString &text) override {
        m_rtf.replace(start, length, text);
    }
    QString rtf() const { return m_rtf.rtf(); }

private:
    RtfText m_rtf;
};

} // namespace

// Delegates to the two-argument constructor with the interface language and the system folders.
cls_SpellCheck::cls_SpellCheck()
    : cls_SpellCheck(interfaceLanguage(), SpellDictionary::systemFolders()) {}

cls_SpellCheck::cls_SpellCheck(const QString &language, const QStringList &folders)
    : m_language(language), m_folders(folders) {
    TraceCreate(kTraceName);
}

cls_SpellCheck::~cls_SpellCheck() {
    TraceDestroy(kTraceName);
}

// Locale index 1 maps to ja_JP; every other index maps to en_US.
QString cls_SpellCheck::interfaceLanguage() {
    return localization::localeMaster().LocaleIndex() == 1 ? QStringLiteral("ja_JP")
                                                           : QStringLiteral("en_US");
}

bool cls_SpellCheck::CanSpellCheck() const {
    // Only looks for the file; the dictionary is not loaded here.
    return !SpellDictionary::find(m_language, m_folders).isEmpty();
}

const SpellDictionary *cls_SpellCheck::dictionary(QString &errorText) {
    const QString file = SpellDictionary::find(m_language, m_folders);
    if (file.isEmpty()) {
        errorText = QStringLiteral("No spelling dictionary for %1 is installed.").arg(m_language);
        return nullptr;
    }
    // The dictionary is reloaded when none is held, for example after a failed load, or when the
    // search now finds a different file. On failure, m_loadedFile is cleared, and errorText holds
    // what load wrote.
    if (!m_dictionary || file != m_loadedFile) {
        m_dictionary = SpellDictionary::load(file, errorText);
        m_loadedFile = m_dictionary ? file : QString();
    }
    return m_dictionary.get();
}

QString cls_SpellCheck::SpellCheck(const QString &text, QString &errorText) {
    errorText.clear();
    m_cancelled = false;
    // Empty text returns at once. It needs no dictionary and does not count as cancelled.
    if (text.isEmpty()) return {};
    const SpellDictionary *words = dictionary(errorText);
    if (!words) {
        // A check that cannot run counts as cancelled, and the text comes back unchanged.
        m_cancelled = true;
        return text;
    }
    if (RtfReader::looksLikeRtf(text)) {
        RtfTarget target(text);
        // The returned markup holds every change made before a cancel.
        m_cancelled = !checkSpelling(target, *words, &SpellingDialog::ask);
        return target.rtf();
    }
    PlainTarget target(text);
    m_cancelled = !checkSpelling(target, *words, &SpellingDialog::ask);
    return target.plainText();
}

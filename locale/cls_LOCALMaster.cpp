/*
 * Records whether the program runs localised and in which language, and owns one catalogue per
 * loaded form. The first form's of_Load chooses the language from the installed second-language
 * font and the desktop language. Each of_Load then reads the form's catalogue, binds it to the
 * form and switches the form; of_Switch and of_ToggleLocaleIndex later push language changes
 * through each form's catalogue, and of_unload drops it. A per-form locale index kept by
 * formcontrols records the language each form shows, so a form already in the current language is
 * left alone.
 */
#include "locale/cls_LOCALMaster.h"

#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/FormControls.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"

#include <algorithm>
#include <QFontDatabase>
#include <QLocale>
#include <QWidget>

cls_LOCALMaster::cls_LOCALMaster(const cls_LocalDefaultFont &defaultFont)
    : m_defaultFont(defaultFont) {}

cls_LOCALMaster::~cls_LOCALMaster() = default;

// This runs only once. Unless the second-language font is named and installed, the program stays
// unlocalised in language 0.
void cls_LOCALMaster::chooseLanguage() {
    m_languageChosen = true;
    const QString font = DefaultFont();
    if (!font.isEmpty() && QFontDatabase::hasFamily(font)) {
        m_localized = true;
        // The font makes the second language available (F4); the user's own language
        // choice on this desktop decides the one the program starts in.
        m_localeIndex = QLocale().language() == QLocale::Japanese ? 1 : 0;
    }
}

int cls_LOCALMaster::of_Load(QWidget *form) {
    const bool first = !m_languageChosen;
    if (first) chooseLanguage();
    // Unlocalised, null or already-loaded forms are skipped and still count as success.
    if (!m_localized || !form || find(form)) return 0;

    auto catalogue = std::make_unique<cls_LOCALSwitch>(*this);
    catalogue->setForm(form);
    const int loaded = catalogue->of_Load(platform::appFolder() + QStringLiteral("Locale/") +
                                          form->objectName() + QStringLiteral(".txt"));
    if (loaded < 0) {
        // Without the main window's own catalogue the program runs untranslated.
        if (first) {
            m_localized = false;
            m_localeIndex = 0;
        }
        return -1;
    }
    if (loaded == 1) catalogue->of_ShowDataError();
    m_forms.push_back({form, std::move(catalogue)});
    // A freshly loaded form shows its designed language-0 texts, so it is marked 0; of_Switch then
    // does work only when the current language is 1.
    formcontrols::setLocaleIndex(form, 0);
    of_Switch(form);
    return 0;
}

void cls_LOCALMaster::of_unload(QWidget *form) {
    // This also removes entries whose form has been destroyed, because their QPointer has become
    // null.
    std::erase_if(m_forms,
                  [form](const LoadedForm &loaded) { return !loaded.form || loaded.form == form; });
}

void cls_LOCALMaster::of_Switch(QWidget *form) {
    LoadedForm *loaded = m_localized ? find(form) : nullptr;
    if (!loaded || formcontrols::localeIndex(form) == m_localeIndex) return;
    formcontrols::setLocaleIndex(form, m_localeIndex);
    loaded->catalogue->of_Switch(m_localeIndex);
}

bool cls_LOCALMaster::of_ToggleLocaleIndex(int key) {
    if (!m_localized || key != LocaleKey()) return false;
    m_localeIndex = 1 - m_localeIndex;
    for (const LoadedForm &loaded : m_forms)
        if (loaded.form) of_Switch(loaded.form);
    return true;
}

QString cls_LOCALMaster::LocaleCharacterSet() const {
    return m_localeIndex == 1 ? QStringLiteral("iso-2022-jp") : QString();
}

QString cls_LOCALMaster::LocalePrompt() const {
    return m_localeIndex == 1 ? platform::messageText(QStringLiteral("msg_Japanese")) : QString();
}

QString cls_LOCALMaster::LocaleSponsorCategory() const {
    return m_localeIndex == 1 ? QStringLiteral("Japanese") : QStringLiteral("English");
}

const QString &cls_LOCALMaster::DefaultFont() const {
    return m_defaultFont.DefaultFont();
}

cls_LOCALMaster::LoadedForm *cls_LOCALMaster::find(const QWidget *form) {
    const auto it = std::find_if(m_forms.begin(), m_forms.end(),
                                 [form](const LoadedForm &loaded) { return loaded.form == form; });
    return it == m_forms.end() ? nullptr : &*it;
}

#pragma once

#include <memory>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;
class cls_LOCALSwitch;
class cls_LocalDefaultFont;

// The current language and the catalogues of the loaded forms. The program runs in the
// second language only when its font is installed; then F4 flips every loaded form
// between the two languages.
class cls_LOCALMaster {
public:
    explicit cls_LOCALMaster(const cls_LocalDefaultFont &defaultFont);
    ~cls_LOCALMaster();
    cls_LOCALMaster(const cls_LOCALMaster &) = delete;
    cls_LOCALMaster &operator=(const cls_LOCALMaster &) = delete;

    // Every form calls this when it loads. The first call (the main window's) chooses the
    // language; while localised the form's catalogue "Locale/<form name>.txt" is read and
    // the form is put into the current language. -1 when that catalogue cannot be read;
    // for the first form this switches localisation off.
    int of_Load(QWidget *form);
    // Every form calls this when it unloads; its catalogue is read again next time.
    void of_unload(QWidget *form);
    void of_Switch(QWidget *form);
    // Flips the language of every loaded form when key is LocaleKey and the program is
    // localised; true when it did.
    bool of_ToggleLocaleIndex(int key);

    // The key code of F4, as the main window's keyboard dispatcher reports it.
    static constexpr int LocaleKey() { return 115; }

    int LocaleIndex() const { return m_localeIndex; }
    void setLocaleIndex(int index) { m_localeIndex = index == 1 ? 1 : 0; }
    bool Localized() const { return m_localized; }
    void setLocalized(bool localized) { m_localized = localized; }
    bool ShowError() const { return m_showError; }
    void setShowError(bool showError) { m_showError = showError; }

    bool of_IsEnglishInterface() const { return m_localeIndex == 0; }
    QString LocaleCharacterSet() const;
    QString LocalePrompt() const;
    QString LocaleSponsorCategory() const;
    const QString &DefaultFont() const;

private:
    struct LoadedForm {
        QPointer<QWidget> form;
        std::unique_ptr<cls_LOCALSwitch> catalogue;
    };

    void chooseLanguage();
    LoadedForm *find(const QWidget *form);

    const cls_LocalDefaultFont &m_defaultFont;
    std::vector<LoadedForm> m_forms;
    bool m_languageChosen = false;
    bool m_localized = false;
    int m_localeIndex = 0;
    bool m_showError = false;
};

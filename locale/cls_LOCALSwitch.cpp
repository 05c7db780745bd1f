/*
 * Reads a tab-separated catalogue into entries indexed by lower-cased key, then serves texts by
 * key in the master's current language. For a form catalogue, setForm must come before of_Load.
 * setForm records the form's controls and their design fonts. of_Load's check then binds each
 * caption and tool-tip entry to its control by position in that list and collects the texts that
 * have no entry. of_Switch later writes the bound captions and tool tips, the list items looked up
 * by key, and the fonts for the chosen language.
 */
#include "locale/cls_LOCALSwitch.h"

#include "locale/cls_LOCALGlobal.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/IUserContentForm.h"
#include "platform/Messages.h"
#include "util/PlainText.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

const QString kPlaceholder = QStringLiteral("@@");
// A form catalogue writes an empty caption or tool tip as "-".
const QString kEmptyText = QStringLiteral("-");

// Turns each vbNewLine marker, in any case, into a line break and trims the ends: "Line one
// vbNewLine Line two" becomes "Line one \nLine two".
QString processText(QString text) {
    // The marker ends in a blank, or ends the field where an editor dropped that blank.
    static const QRegularExpression newLine(QStringLiteral("vbNewLine( |$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return plaintext::trimBlanks(text.replace(newLine, QStringLiteral("\n")));
}

// An item key joins the control name and the item suffix with a dot; for example, control
// "cbo_Type" with suffix "0" gives "cbo_Type.0".
QString itemKey(const QObject *control, const QString &suffix) {
    return control->objectName() + QLatin1Char('.') + suffix;
}

// Controls named with the mn_ prefix, in any case, count as menu items and get no recorded design
// font.
bool isMenuItem(const QObject *control) {
    return control->objectName().startsWith(QLatin1String("mn_"), Qt::CaseInsensitive);
}

} // namespace

cls_LOCALSwitch::cls_LOCALSwitch(const cls_LOCALMaster &master) : m_master(master) {}

// Clears the previous contents first, so loading again replaces entries rather than adding to
// them.
int cls_LOCALSwitch::of_Load(const QString &file) {
    m_entries.clear();
    m_keyIndex.Clear();
    m_missing.clear();
    QStringList lines;
    QString error;
    if (!plaintext::readLines(file, lines, error)) {
        platform::showText(QStringLiteral("Failed to open file '") + file +
                               QStringLiteral("' for localization"),
                           platform::MsgIcon::Critical);
        return -1;
    }
    for (const QString &line : lines)
        readLine(line);

    bool marked = false;
    for (const Entry &entry : m_entries)
        marked = marked || entry.mark != MarkNone;
    // Only a catalogue bound to a form is checked against its controls; the check also binds
    // entries to controls, so it has to run on every load.
    const bool missing = m_form && !checkForm();
    return marked || missing ? 1 : 0;
}

void cls_LOCALSwitch::readLine(const QString &line) {
    if (plaintext::trimBlanks(line).isEmpty()) return;
    // Split before trimming: the blank that ends a field's last marker belongs to the field.
    const QStringList fields = line.split(QLatin1Char('\t'));
    const auto field = [&fields](int index) {
        return index < fields.size() ? fields[index] : QString();
    };

    Entry entry;
    // Keys are stored lower-cased with any leading obsolete marker removed, so an obsolete entry
    // is still found under its plain key.
    entry.key = plaintext::trimBlanks(field(0)).toLower();
    const QString obsolete = cls_LOCALGlobal::ObsoleteName();
    if (entry.key.startsWith(obsolete)) entry.key.remove(0, obsolete.size());
    entry.text[0] = processText(field(1));
    entry.text[1] = processText(field(2));
    // A missing translation falls back to the English text and marks the entry 1. A
    // vbNoTranslation text leaves language 1 empty instead. A translation that starts with the
    // obsolete marker marks the entry 2 but keeps the marker in its text.
    if (entry.text[1].isEmpty()) {
        entry.text[1] = entry.text[0];
        entry.mark = MarkNoTranslation;
    }
    if (entry.text[1].contains(QLatin1String("vbNoTranslation"), Qt::CaseInsensitive))
        entry.text[1].clear();
    if (entry.text[1].startsWith(cls_LOCALGlobal::ObsoleteTranslation(), Qt::CaseInsensitive))
        entry.mark = MarkObsoleteTranslation;

    m_keyIndex.AddWithCallerIndex(entry.key, int(m_entries.size()));
    m_entries.append(entry);
}

QString cls_LOCALSwitch::of_LoadString(const QString &key) const {
    // Keys compare case-insensitively because both sides are lower-cased; any locale index other
    // than 1 reads language 0.
    const int position = m_keyIndex.Search(key.toLower());
    if (position < 0) return {};
    return m_entries[m_keyIndex.CallerIndex(position)].text[m_master.LocaleIndex() == 1 ? 1 : 0];
}

QString cls_LOCALSwitch::of_LoadStringEx(const QString &key, const QStringList &values) const {
    return of_PopulateString(of_LoadString(key), values);
}

// Example: "@@ of @@" with values {"3", "10"} gives "3 of 10"; with {"3"} it gives "3 of @@";
// surplus values are ignored.
QString cls_LOCALSwitch::of_PopulateString(const QString &text, const QStringList &values) {
    QString result;
    qsizetype from = 0;
    for (const QString &value : values) {
        const qsizetype at = text.indexOf(kPlaceholder, from);
        if (at < 0) break;
        result += QStringView(text).mid(from, at - from);
        result += value;
        from = at + kPlaceholder.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

void cls_LOCALSwitch::setForm(QWidget *form) {
    m_form = form;
    m_controls.clear();
    m_designFonts.clear();
    if (!form) return;
    const QList<QObject *> controls = formcontrols::controlsOf(form);
    // Entry::controlIndex and DesignFont::controlIndex are positions in m_controls, which keeps
    // the order of controlsOf, so the list must not be reordered after checkForm.
    for (QObject *control : controls) {
        const int index = int(m_controls.size());
        m_controls.append(control);
        const auto *widget = qobject_cast<const QWidget *>(control);
        if (widget && widget != form && !isMenuItem(control))
            m_designFonts.append({index, widget->font().family()});
    }
}

int cls_LOCALSwitch::findEntry(const QString &key, const QString &text) const {
    const int position = m_keyIndex.Search(key.toLower());
    if (position < 0) return -1;
    const int entry = m_keyIndex.CallerIndex(position);
    // A key matches only when its language-0 text equals the control's current text, with "-"
    // standing for empty; a design caption that differs from the catalogue therefore shows up as
    // missing.
    return entryText(m_entries[entry], 0) == text ? entry : -1;
}

bool cls_LOCALSwitch::checkForm() {
    bool complete = true;
    for (int index = 0; index < m_controls.size(); ++index) {
        const QObject *control = m_controls[index];
        if (!control) continue;
        const QString name = control->objectName();
        const QString helpName = name + cls_LOCALGlobal::HelpSuffix();
        const std::pair<QString, std::optional<QString>> texts[] = {
            {name, formcontrols::caption(control)},
            {helpName, formcontrols::toolTip(control)},
        };
        for (const auto &[key, value] : texts) {
            if (!value) continue;
            const QString text = plaintext::trimBlanks(*value);
            const int entry = findEntry(key, text);
            if (entry >= 0) {
                m_entries[entry].controlIndex = index;
            } else if (!text.isEmpty()) {
                m_missing += key + QLatin1Char('\t') + text + QLatin1Char('\n');
                complete = false;
            }
        }
        // Items are looked up by key when switching (some are filled after loading); here
        // only those the form shows now are checked.
        for (const formcontrols::ItemText &item : formcontrols::itemTexts(control)) {
            const QString key = itemKey(control, item.suffix);
            const QString text = plaintext::trimBlanks(item.text);
            if (text.isEmpty() || findEntry(key, text) >= 0) continue;
            m_missing += key + QLatin1Char('\t') + text + QLatin1Char('\n');
            complete = false;
        }
    }
    return complete;
}

QString cls_LOCALSwitch::entryText(const Entry &entry, int language) const {
    const QString &text = entry.text[language == 1 ? 1 : 0];
    return text == kEmptyText ? QString() : text;
}

int cls_LOCALSwitch::of_Switch(int language) {
    if (!m_form) return 0;
    auto *userForm = dynamic_cast<IUserContentForm *>(m_form.data());
    const QString help = cls_LOCALGlobal::HelpSuffix();
    // Only entries bound by checkForm reach a control. Keys containing the help suffix set the
    // tool tip and other keys set the caption, except on controls the form reports as user input.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.controlIndex < 0) continue;
        QObject *control = m_controls[entry.controlIndex];
        if (!control) continue;
        const QString text = entryText(entry, language);
        if (entry.key.contains(help, Qt::CaseInsensitive))
            formcontrols::setToolTip(control, text);
        else if (!(userForm && userForm->of_IsUserInput(control)))
            formcontrols::setCaption(control, text);
    }
    // Items are matched by key alone, so items filled after loading are translated too, as long as
    // their suffix has an entry.
    for (QObject *control : std::as_const(m_controls)) {
        if (!control || (userForm && userForm->of_IsUserInput(control))) continue;
        for (const formcontrols::ItemText &item : formcontrols::itemTexts(control)) {
            const int position = m_keyIndex.Search(itemKey(control, item.suffix).toLower());
            if (position >= 0)
                formcontrols::setItemText(
                    control, item.suffix,
                    entryText(m_entries[m_keyIndex.CallerIndex(position)], language));
        }
    }

    // A form implementing IUserContentForm sets its own fonts, and the recorded design fonts are
    // not applied to it.
    if (userForm) {
        userForm->of_Switchfont(language, ForeignFont(language));
        return 0;
    }
    for (const DesignFont &design : std::as_const(m_designFonts)) {
        auto *widget = qobject_cast<QWidget *>(m_controls[design.controlIndex].data());
        if (!widget) continue;
        QFont font = widget->font();
        // Language 1 uses the second-language font; language 0 restores the family the widget had
        // when setForm ran. Both keep the widget's size and style.
        font.setFamily(language == 1 ? ForeignFont(1) : design.family);
        widget->setFont(font);
    }
    return 0;
}

QString cls_LOCALSwitch::ForeignFont(int language) const {
    if (language == 1) return m_master.DefaultFont();
    return m_form ? m_form->font().family() : QString();
}

void cls_LOCALSwitch::of_ShowDataError() const {
    // Shows nothing unless the master's ShowError is set. Marked entries are listed with their
    // mark number, and missing texts as checkForm collected them.
    if (!m_master.ShowError()) return;
    QString marked;
    for (const Entry &entry : m_entries)
        if (entry.mark != MarkNone)
            marked +=
                entry.key + QLatin1Char('\t') + QString::number(entry.mark) + QLatin1Char('\n');
    if (marked.isEmpty() && m_missing.isEmpty()) return;
    QString text;
    if (!marked.isEmpty())
        text += QStringLiteral("Marked entries (1 = no translation, 2 = obsolete translation):\n") +
                marked;
    if (!m_missing.isEmpty())
        text += QStringLiteral("Captions, tool tips and items without entry:\n") + m_missing;
    platform::showText(text, platform::MsgIcon::Information);
}

/*
 * Maps help topics, named by number or by name, to pages of the shipped help and opens them in the
 * browser. find resolves a topic string against the table from topics(). of_PagePath adds the
 * language folder and, in the first language, redirects topics whose page is shared with another.
 * of_ShowTopic opens that path, or the partner page for ContactingUs. of_RunHelp reads a ".hlp"
 * reference through of_ReferencedTopic and shows the contents or a numbered topic.
 */
#include "util/cls_Help.h"

#include "platform/AppFolder.h"
#include "util/cls_ShellExecute.h"

#include <QRegularExpression>

namespace {

const cls_Help::Topic *find(const QString &topic) {
    bool isNumber = false;
    const int number = topic.toInt(&isNumber);
    // "0609" or "+609" is not the decimal form of 609: a word, naming nothing.
    const bool exactNumber = isNumber && QString::number(number) == topic;
    for (const cls_Help::Topic &each : cls_Help::topics()) {
        // A number matches only a numbered entry, so 0 matches nothing. A word is compared with
        // case against names, so "mainwindow" finds nothing.
        if (exactNumber ? each.number == number && number != 0 : topic == QLatin1String(each.name))
            return &each;
    }
    return nullptr;
}

// In the first language some topics are covered by the page of another.
QString sharedTopic(const QString &name) {
    // Each name returned here is itself in the table, so the second find in of_PagePath cannot
    // come back null.
    if (name == QLatin1String("AddressBook")) return QStringLiteral("AddingOrEditingAnAddress");
    if (name == QLatin1String("AddingOrEditingASpecialDay") ||
        name == QLatin1String("SettingupDisplayOptions"))
        return QStringLiteral("SpecialDayReminder");
    return name;
}

} // namespace

const QList<cls_Help::Topic> &cls_Help::topics() {
    static const QList<Topic> table = {
        {1000, "RunPagesAutomatically", "frm_RunPagesAutomatically"},
        {633, "HowCanIGetHelp", "frm_getstarted"},
        {627, "WhatsNew", "Index"},
        {604, "ActionMenu", "frm_Page"},
        {793, "AddingOrEditingAnAddress", "frm_NameAddress"},
        {800, "AddingOrEditingASpecialDay", "frm_SpecialDayEdit"},
        {611, "AddressBook", "frm_NameAddressList"},
        {809, "AudioPad", "frm_sound"},
        {870, "ConnectingtoYourWebServer", "frm_MailConnectionParm"},
        {593, "ContactingUs", "frm_TechSupport"},
        {770, "CreatingaTitleObject", "frm_TitleObject"},
        {615, "FileWindow", "frm_File"},
        {803, "FormatPad", "frm_FormatPad"},
        {603, "MailRunner", "frm_Runner"},
        {602, "MainWindow", "frm_Quillo"},
        {609, "MouseClickAction", "frm_MouseClick"},
        {801, "PrintingaPagetoMakeaRealCard", "frm_Print"},
        {775, "RecordinganExplorePattern", "frm_Explore"},
        {753, "SelectingEmailAddressfromAddressBook", "frm_Using_Addressbook"},
        {799, "SettingupDisplayOptions", "frm_SpecialDayDisplayOptions"},
        {605, "SettingUpMailParameters", "frm_MailParm"},
        {612, "SpecialDayReminder", "frm_SpecialdayReminder"},
        {630, "WhyUseQlo", "frm_WhyUse"},
        {586, "BoostBusiness", "frm_BoostBusiness"},
        {878, "CompressingyourAudioContents", "frm_SoundCompress"},
        {872, "SettingUpStartupOptions", "frm_StartupOption"},
        {876, "SpecifyingHowYouAreGoingtoSendYourEmail", "frm_MailDestination"},
        {888, "SendOnlineEmail", "frm_SendOnlineEmail"},
        // Windows of this program that the numbered table leaves out.
        {0, "FileChooser", "frm_Picture"},
        {0, "Player", "frm_QLOPlayer"},
    };
    return table;
}

// Any language other than 1 gets the "en/" pages; the constructor already folds such values to 0.
QString cls_Help::helpFolder(int language) {
    return platform::appFolder() + QStringLiteral("help/") +
           (language == 1 ? QStringLiteral("ja/") : QStringLiteral("en/"));
}

QString cls_Help::of_PagePath(const QString &topic) const {
    const Topic *found = find(topic);
    if (!found) return {};
    // For example, in the first language "611" finds AddressBook, which is redirected to
    // AddingOrEditingAnAddress, giving help/en/frm_NameAddress.htm under the program folder.
    if (m_language == 0) found = find(sharedTopic(QLatin1String(found->name)));
    return helpFolder(m_language) + QLatin1String(found->page) + QStringLiteral(".htm");
}

void cls_Help::of_ShowTopic(const QString &topic) const {
    const Topic *found = find(topic);
    if (!found) return;
    if (QLatin1String(found->name) == QLatin1String("ContactingUs")) {
        // An empty partner page falls through to the shipped ContactingUs page.
        if (!m_partnerPage.isEmpty()) {
            cls_ShellExecute().of_Run(m_partnerPage, true);
            return;
        }
    }
    // of_PagePath resolves the topic again, so the first-language redirect applies here too.
    cls_ShellExecute().of_Run(of_PagePath(topic), true);
}

void cls_Help::of_ShowContents() const {
    // The first language opens the main window's page, frm_Quillo; the second opens Index.
    of_ShowTopic(m_language == 0 ? QStringLiteral("MainWindow") : QStringLiteral("WhatsNew"));
}

namespace {

const QRegularExpression &referencePattern() {
    // The first ".hlp" whose remainder is empty or begins with a blank is taken, and the remainder
    // may span lines. For example, "x.hlp  609" captures "  609", while "x.hlpz" does not match.
    static const QRegularExpression reference(QStringLiteral("\\.hlp(\\s.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    return reference;
}

} // namespace

std::optional<QString> cls_Help::of_ReferencedTopic(const QString &text) {
    const QRegularExpressionMatch match = referencePattern().match(text);
    if (!match.hasMatch()) return std::nullopt;
    // With nothing after ".hlp" the group is unmatched and captured() gives an empty string, which
    // means the contents.
    return match.captured(1).trimmed();
}

int cls_Help::of_RunHelp(const QString &text) const {
    const std::optional<QString> reference = of_ReferencedTopic(text);
    if (!reference) return 1;
    const QString &topic = *reference;
    if (topic.isEmpty()) {
        of_ShowContents();
        return 0;
    }
    // Only a number names a topic here; a word is a keyword, and keywords show nothing.
    const Topic *found = find(topic);
    if (found && found->number != 0) of_ShowTopic(topic);
    return 0;
}

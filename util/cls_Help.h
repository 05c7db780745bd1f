#pragma once

#include <optional>
#include <QList>
#include <QString>

// The program's help: a topic named by number (what help references in mails carry) or
// by its name becomes one page of the help shipped in the program folder's "help/"
// folder, one subfolder per language, opened in the Web browser.
class cls_Help {
public:
    struct Topic {
        int number;       // 0: the topic of a window that references never name
        const char *name; // the property name callers use
        const char *page; // the page's name, without ".htm"
    };
    // Every topic, numbered ones first.
    static const QList<Topic> &topics();
    // The folder of the pages of a language (0 first, 1 second), ending in "/".
    static QString helpFolder(int language);

    // partnerPage: the partner's own support page, shown for "ContactingUs", or empty.
    explicit cls_Help(int language = 0, QString partnerPage = {})
        : m_language(language == 1 ? 1 : 0), m_partnerPage(std::move(partnerPage)) {}

    // The page a topic opens: its number written exactly as a number, or its name.
    // Empty for a topic that is not in the table.
    QString of_PagePath(const QString &topic) const;
    // Opens the topic's page; an unknown topic opens nothing and says nothing.
    void of_ShowTopic(const QString &topic) const;
    void of_ShowTopic(int number) const { of_ShowTopic(QString::number(number)); }
    void of_ShowContents() const;
    // ".hlp" (any case) followed by nothing or by a blank.
    static bool of_IsHelp(const QString &text) { return of_ReferencedTopic(text).has_value(); }
    // What a help reference names after ".hlp", trimmed (empty for the contents); none
    // when the text is no help reference.
    static std::optional<QString> of_ReferencedTopic(const QString &text);
    // 1 when the text is no help reference; otherwise shows the topic it names (the
    // contents when it names none, nothing for a word) and returns 0.
    int of_RunHelp(const QString &text) const;
    // Keyword search is not offered.
    void of_ShowKeyword(const QString &) const {}

private:
    int m_language;
    QString m_partnerPage;
};

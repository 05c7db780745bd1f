#pragma once

#include <QString>
#include <QStringList>

// A group file (".qlg"): a list of mails the player plays one after another, with the
// player's caption, icon and list labels. Names in it are relative to its own folder.
class cls_MailGroup {
public:
    // Reads the group: 0, or -1 (after the stamp or version message) with nothing listed.
    int of_Open(const QString &groupFile);

    const QStringList &mailFiles() const { return m_files; }
    // The mails' subjects, parallel to mailFiles(); empty where a mail cannot be read.
    const QStringList &subjects() const { return m_subjects; }
    // The icon's path, empty when the group names none inside its folder.
    const QString &icon() const { return m_icon; }
    const QString &playerTitle() const { return m_playerTitle; }
    const QString &mailListTitle() const { return m_mailListTitle; }
    const QString &pageListTitle() const { return m_pageListTitle; }
    bool hasAbout() const { return m_hasAbout; }

    // The subject of a mail package, read without telling the user of any failure (the
    // player reports a mail it cannot open when it opens it); empty when unreadable.
    static QString of_ReadSubject(const QString &mailFile);

private:
    QStringList m_files;
    QStringList m_subjects;
    QString m_icon;
    QString m_playerTitle;
    QString m_mailListTitle;
    QString m_pageListTitle;
    bool m_hasAbout = false;
};

#pragma once

#include "util/cls_ListTags.h"

#include <QDateTime>
#include <QString>

// The files the first page of an unpacked mail uses, each with the content identifier it
// travels under inside a Web-page mail, and the page's HTML lines rewritten to name those
// identifiers. Only files that are in the work folder are listed: nothing else can travel.
class cls_HTMLResourceReference {
public:
    // Builds the list for the mail in workFolder. stamp stands for the registration time
    // (tests fix it). 0.
    int of_Register(const QString &workFolder, bool outlook,
                    const QDateTime &stamp = QDateTime::currentDateTime());
    int Count() const;

    static QString BackgroundPicture() { return QStringLiteral("picBackgroundPicture"); }
    static QString BackgroundSound() { return QStringLiteral("sndBackgroundSound"); }
    static QString QLOMouse() { return QStringLiteral("QLOMouse"); }
    static QString QLOSpeakerON() { return QStringLiteral("QLOSpeakerON"); }
    static QString QLOSpeakerOFF() { return QStringLiteral("QLOSpeakerOFF"); }
    static QString ControlPicture(int index);
    static QString ControlClickSound(int index);
    static QString ControlClickApplication(int index);
    static QString BackgroundMusic(int index);

    // Entry i (from 0): its role, file name and duplicate mark.
    QString of_GetProperty(int index) const;
    QString of_GetFileNameAt(int index) const;
    bool of_IsDupAt(int index) const;

    // The file of the first entry with this role, or empty.
    QString of_GetFileName(const QString &role) const;
    QString of_GetFileNameEx(const QString &role, bool &isDup) const;
    QString of_GetCIDByFileName(const QString &fileName) const;
    QString of_GetCIDByProperty(const QString &role) const;
    // Rewrites one line of the first page's HTML so that files are named by identifier.
    void of_SetResourceReference(QString &line) const;
    // The page's background colour as "RRGGBB"; backgroundPicture gets its picture file.
    QString of_GetPageInfo(QString &backgroundPicture) const;
    // The first message of the page as HTML for a simple Web-mail body, its back colour
    // ("RRGGBB", empty when transparent) and the page height in pixels. 0, or -1 when the
    // page cannot be read; no message gives 0 with an empty text.
    int of_GetHotMailMessage(QString &message, QString &backColor, QString &pageHeight) const;

private:
    void add(const QString &role, const QString &storedName);
    int indexOf(const QString &role) const;
    // The reference a line gets for entry i.
    QString reference(int index) const;

    QString m_workFolder;
    QString m_pageFile; // full path, empty when the mail has no readable first page
    bool m_outlook = false;
    QString m_stamp;
    cls_ListTags m_list;
};

#pragma once

#include <QString>

// Mail templates: the mails kept under AppFolder + "User/Mail/Template". A template is
// never sent, only saved into its own folder, and warned about when opened. Results: 0
// go on, -1 stop.
class cls_MailTemplate {
public:
    static bool of_IsMailTemplate(const QString &file);
    // -1 after telling the user when file is a template.
    int of_SendTemplate(const QString &file) const;
    // Asks before saving into the template folder; refuses saving a template elsewhere.
    int of_SaveToTemplate(const QString &oldFile, const QString &newFile) const;
    void of_ShowOpenMessage(const QString &file) const;
};

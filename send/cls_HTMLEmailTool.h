#pragma once

#include <QString>

// Which of the desktop's mail programs can take a Web-page mail. Only a program that opens
// mail files (".eml") can: there is no automation interface to hand a page to.
class cls_HTMLEmailTool {
public:
    cls_HTMLEmailTool() { of_Refresh(); }

    // Detects again and rereads the user's choice.
    void of_Refresh();

    // A program that is driven by automation; none on this desktop.
    bool HasOutlookFull = false;
    // A mail program is installed that opens mail files.
    bool HasOutlookExpress = false;
    // That program is the desktop's default for mail files.
    bool HasOutlookExpressExtension = false;
    // The shown name of the program that opens mail files, empty when none.
    QString MailFileProgram;
    // The user's choice: key "EmailTool" of section "Main" of "User/User.INI".
    QString EmailTool;
};

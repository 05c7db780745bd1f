#pragma once

#include <QString>

// The partner's message, logo and link on the splash window, read from the program
// folder's "_OEM/OEM.ini", section "OEM".
struct PartnerPanel {
    QString message; // "vbNewLine" in the file stands for a line break
    QString url;
    QString logoFile; // full path; empty when the file names none

    static PartnerPanel read();
    bool isShown() const { return !message.isEmpty(); }
    // The partner's own support page for the help; empty when there is no partner.
    QString supportPage() const;
};

#pragma once

#include <QString>

// The mail parameters that travel in the "Mail" section of a mail description. The
// values of a mail that was never saved are the first-save values.
struct MailParameters {
    int SlideAutoInterval = 15; // seconds between pages of the slideshow
    int SlideAutoRandom = 0;
    int SlideAutoRun = 0;
    QString UserName;
    QString UserEMail;
    QString Subject;
    int ConfirmReceived = 0;
    int ConfirmRead = 0;
    int SendPersonal = 0;
    int SendRunner = 0;
    int SendRunnerConfirmed = 0;
    int CompressAudio = 0;
    int SendType = 0; // 0 attachment, 1 Web page for Outlook, 2 Web page for Web mail
    int FillPage = 0;
    QString SendTo;
    QString CCTo;
    QString BCCTo; // in clear here; scrambled in the package
    QString Message;
    QString SentHistory;
    QString SentDateTime;
    int RunMaximized = 0; // RunMaximized and HideTitleBorder share the item Group1
    int HideTitleBorder = 0;

    static constexpr int SendTypeAttachment = 0;
    static constexpr int SendTypeWebPageOutlook = 1;
    static constexpr int SendTypeWebPageHotmail = 2;
};

#pragma once

#include "app/IProgramParts.h"
#include "app/mail/IMailParts.h"
#include "app/MainTextEffects.h"
#include "page/FirstPagePicture.h"
#include "picture/ChoosePicture.h"
#include "player/frm_QLOPlayer.h"
#include "send/SendParts.h"
#include "sound/cls_Music.h"
#include "tray/cls_SpecialDay.h"
#include "tray/frm_Systray.h"

#include <memory>
#include <QPointer>

class IMailParmHost;
class IPlayerMail;

// Where the program's parts meet: the lists, the special days, the tray, the start-up
// options, the address scan, the page order, web-card mode, the player, the slideshow
// dialog, printing, the help, the chooser's Manage Files window, the pads and music lists,
// and sending (the mail parameters, how to send, the connection, the Outbox, the activity
// log) answer from here.
class ProgramParts final : public IProgramParts, public IMailParts {
public:
    // Gives the file chooser its Manage Files window and its help.
    ProgramParts();
    ~ProgramParts() override;

    int setMailParameters(MailParameters &parameters, bool firstTime) override;
    int setSlideShow(MailParameters &parameters) override;
    std::optional<QList<int>> choosePageOrder(const QString &caption, const QStringList &titles,
                                              const QList<int> &slotNumbers, int current) override;
    QWidget *createPad(bool formatPad) override;
    std::unique_ptr<IPageMusic> newPageMusic() override { return std::make_unique<cls_Music>(); }

    // The other parts
    void runListEdit() override;
    void runSystray() override;
    void showPrint() override;
    void showStartupOptions() override;
    void loadMailDestination() override { m_send.loadMailDestination(); }
    void showMailDestination() override;
    void showHelp(const QString &topic) override;
    void closeHelp() override {}
    QString scanEMails() override;
    // The controller the player borrows while it plays.
    void setPlayerMail(IPlayerMail *mail) { m_playerMail = mail; }
    // The open mail as the mail parameters dialog sees it.
    void setMailParmHost(IMailParmHost *host) { m_mailParmHost = host; }
    void showPlayer() override;
    frm_QLOPlayer *player() const { return m_player; }
    bool setConnected(bool connect) override { return m_send.setConnected(connect); }
    bool isConnected() override { return m_send.isConnected(); }
    void setMailStatusLine(std::function<void(const QString &)> show) override {
        m_send.setStatusLine(std::move(show));
    }
    void setMailProgress(std::function<void(int, int)> show) override {
        m_send.setProgress(std::move(show));
    }
    void sendOutbox() override { m_send.sendOutbox(); }
    void tellMailWaits() override { m_send.tellMailWaits(); }
    void cancelSending() override { m_send.cancelSend(); }
    void showMailActivity() override { m_send.showMailActivity(); }
    void reportActiveDialUp() override {}
    void setWebPublishing(bool saveForWeb, bool forEmail, bool isTesting) override;

    // The main window's moving texts are built: they go to the real ones.
    bool startBillboard(QLabel *line, const QString &text) override {
        return m_textEffects.startBillboard(line, text);
    }
    void advanceBillboard() override { m_textEffects.advanceBillboard(); }
    void stopBillboard() override { m_textEffects.stopBillboard(); }
    void registerSpeedSpinner(QLabel *label, int minimum, int maximum, int step,
                              int value) override {
        m_textEffects.registerSpeedSpinner(label, minimum, maximum, step, value);
    }

private:
    MainTextEffects m_textEffects;
    cls_SpecialDay m_specialDays;
    std::unique_ptr<frm_Systray> m_systray;
    IPlayerMail *m_playerMail = nullptr;
    IMailParmHost *m_mailParmHost = nullptr;
    QPointer<frm_QLOPlayer> m_player; // deletes itself when closed
    FirstPagePicture m_pagePicture;   // outlives the sending that draws with it
    SendParts m_send;
    ChooserPartners m_previousChooserPartners;
};

#pragma once

#include "app/IMailController.h"
#include "app/IProgramParts.h"

// Where the main window's calls go whose owners are still to be written: the mail
// controller, the dialogs of the lists, tray, print, send and help, the player and the
// text effects. Each call does nothing and answers as a program without that part would:
// no mail open, no special day due, the tray opens the main window.
class NotYetBuilt final : public IMailController, public IProgramParts {
public:
    // The mail controller
    int of_Register(QWidget *, bool clearChanged) override;
    void of_UnRegister() override {}
    int of_MailNew() override { return -1; }
    int of_MailNewWithTemplate() override { return -1; }
    int of_MailOpen(const QString &, const QString &) override { return -1; }
    int of_MailSave(bool) override { return -1; }
    int of_MailSaveAs() override { return -1; }
    // Nothing is open, so closing always succeeds.
    int of_MailClose(bool, bool) override { return 0; }
    int of_MailDelete() override { return -1; }
    int of_MailParmSet() override { return -1; }
    int of_SlideshowSet() override { return -1; }
    QString of_GetMailFileName() const override { return {}; }
    QString of_GetWorkDir() const override { return {}; }
    bool of_HasMailFile() const override { return false; }
    // The sound layer answers this once it is built; until then no false alarm.
    bool of_HasSoundCard() const override { return true; }
    bool CompressAudio() const override { return false; }
    int of_PageNew(const QString &) override { return -1; }
    int of_PageDelete(bool) override { return -1; }
    int of_PageChangeOrder() override { return -1; }
    int of_ChangeTitle() override { return -1; }
    int of_GetPageCount() const override { return 0; }
    QWidget *of_GetCurrentPage() const override { return nullptr; }
    QList<QWidget *> pagesInOrder() const override { return {}; }
    int of_SoundSave() override { return -1; }
    void of_ToggleFormatPad(bool) override {}
    void of_ToggleAudioPad(bool) override {}
    void of_WindowState(bool) override {}

    // The other parts
    void runListEdit() override;
    void runSystray() override;
    void addQloShortcut() override {}
    void showPrint() override {}
    void showStartupOptions() override {}
    void loadMailDestination() override {}
    void showMailDestination() override {}
    void showAbout() override {}
    void showHelp(const QString &) override {}
    void closeHelp() override {}
    void showAudioSettings() override {}
    QString scanEMails() override { return {}; }
    void showPlayer() override {}
    void setConnected(bool) override {}
    void sendOutbox() override {}
    void showMailActivity() override {}
    void reportActiveDialUp() override {}
    int checkSendTemplate(const QString &) override { return 0; }
    void setWebPublishing(bool, bool, bool) override {}
    bool startBillboard(QLabel *, const QString &) override { return false; }
    void advanceBillboard() override {}
    void stopBillboard() override {}
    void registerSpeedSpinner(QLabel *, int, int, int, int) override {}
};

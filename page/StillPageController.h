/*
 * Stands in as the page controller for a page that is only loaded, drawn or saved. Every hook
 * returns at once: the work folder and received-mail flag are the ones given to the constructor,
 * owner, sound and mail-state objects are null, and no sound card is reported.
 */
#pragma once

#include "page/IPageController.h"

#include <QString>

// Hosts a page that is only loaded, drawn or saved outside any mail window: it never runs,
// plays or asks anything of a mail.
class StillPageController final : public IPageController {
public:
    StillPageController(QString folder, bool receivedMail)
        : m_folder(std::move(folder)), m_receivedMail(receivedMail) {}
    IPageOwner *of_GetOwnerForm() const override { return nullptr; }
    bool of_IsPlayOnly() const override { return false; }
    QString of_GetWorkDir() const override { return m_folder; }
    void of_PageActivate(frm_Page &) override {}
    int of_PageUnload(frm_Page &) override { return 0; }
    int of_ChangeTitle() override { return 0; }
    void of_FormatText(QWidget *) override {}
    bool of_HasSoundCard() const override { return false; }
    bool runMaximized() const override { return false; }
    // Opening a sound and copying an initial sound file fail with -1, while closing, saving and
    // length report 0, so sound work stops here without any device.
    int of_SoundOpen(const QString &, bool) override { return -1; }
    int of_SoundClose() override { return 0; }
    void of_SoundStop() override {}
    int of_SoundSave() override { return 0; }
    int of_SoundGetlength() override { return 0; }
    int of_SoundCopyInitialFile(const QString &) override { return -1; }
    cls_Sound *of_GetSound() override { return nullptr; }
    const ISoundMailState *of_GetSoundMailState() const override { return nullptr; }
    bool of_IsReceivedMail() const override { return m_receivedMail; }
    void markMailChanged() override {}
    void clearMailChanged() override {}

private:
    QString m_folder;
    bool m_receivedMail;
};

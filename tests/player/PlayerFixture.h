#pragma once

#include "app/frm_Quillo.h"
#include "app/mail/cls_Pages.h"
#include "app/mail/IMailParts.h"
#include "app/ProgramParts.h"
#include "page/frm_Page.h"
#include "player/frm_QLOPlayer.h"
#include "sound/cls_Music.h"

#include "RecordingDialogs.h"
#include "RecordingMediaControl.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// The dialogs the controller asks for in these tests: the slideshow settings go to the
// real dialog, the others are cancelled.
class PlayerMailParts final : public IMailParts {
public:
    int setMailParameters(MailParameters &, bool) override { return -1; }
    int setSlideShow(MailParameters &parameters) override;
    std::optional<QList<int>> choosePageOrder(const QString &, const QStringList &,
                                              const QList<int> &, int) override {
        return std::nullopt;
    }
    QWidget *createPad(bool) override { return nullptr; }
    std::unique_ptr<IPageMusic> newPageMusic() override { return std::make_unique<cls_Music>(); }
    void showHelp(const QString &) override {}
};

// A program folder, the silent sound device that records what it is told, the mail
// controller and the main window, as a user starts the program.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A saved mail at path with pages of these titles; it stays open.
    void makeMail(const QString &path, const QStringList &titles);
    void command(const char *name);
    static void settle();
    // The voices the sound device opened and played since the last clear, in order.
    QStringList playedVoices() const;
    // The player the main window's Run Mail started.
    frm_QLOPlayer *runMail();
    QString box(const char *name) const;

    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    RecordingMediaControl media;
    PlayerMailParts mailParts;
    ProgramParts programParts;
    std::unique_ptr<cls_Pages> pages;
    std::unique_ptr<frm_Quillo> window;
};

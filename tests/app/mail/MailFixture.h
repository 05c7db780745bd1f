#pragma once

#include "app/frm_Quillo.h"
#include "app/mail/cls_Pages.h"
#include "app/mail/IMailParts.h"
#include "app/ProgramParts.h"
#include "page/frm_Page.h"

#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// The dialogs of the mail parameters and the page order, which come with later parts:
// they answer from queues the test fills and record what they were shown.
class FakeMailParts final : public IMailParts {
public:
    int setMailParameters(MailParameters &parameters, bool firstTime) override;
    int setSlideShow(MailParameters &) override { return -1; }
    std::optional<QList<int>> choosePageOrder(const QString &caption, const QStringList &titles,
                                              const QList<int> &slotNumbers, int current) override;
    QWidget *createPad(bool formatPad) override {
        return realPads ? realPads->createPad(formatPad) : nullptr;
    }
    std::unique_ptr<IPageMusic> newPageMusic() override {
        return realPads ? realPads->newPageMusic() : nullptr;
    }
    void showHelp(const QString &) override {}

    // When set, the page order goes to these parts' real dialog.
    IMailParts *realOrder = nullptr;
    // When set, the pads and the music lists are these parts' real ones.
    IMailParts *realPads = nullptr;
    std::deque<int> parameterAnswers;
    QString subject;
    std::deque<std::optional<QList<int>>> orderAnswers;
    QString orderCaption;
    QStringList orderTitles;
    QList<int> orderSlots;
    int orderCurrent = -2;
};

// A program folder with its mail folders, the recording services, the mail controller and
// the main window started on it, as a user starts the program.
class MailFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Answers the next page name (or title text) dialog with text, as typed and OK'd.
    void answerText(const QString &text);
    // The next modal dialog is cancelled.
    void cancelDialog();
    // Answers the next file chooser with path, as typed (or picked) and OK'd.
    void answerChooser(const QString &path);
    // Runs a main window command by its handler name and lets the events run.
    void command(const char *name);
    static void settle();

    frm_Page *page(int position) const { return pages->of_GetPage(position); }
    QString box(const char *name) const;
    // A picture file of one colour.
    QString writePicture(const QString &path, const QColor &color) const;
    // A new mail with pages of these titles, each holding a title object of the same text.
    void makeMail(const QStringList &titles);

    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    FakeMailParts mailParts;
    ProgramParts programParts;
    std::unique_ptr<cls_Pages> pages;
    std::unique_ptr<frm_Quillo> window;
};

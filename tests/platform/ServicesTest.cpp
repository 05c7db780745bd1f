/*
 * Tests the platform services. defaultAnswer maps a default button number to an answer. The
 * recording message box and dialog helpers replace real windows, log each request and hand back
 * queued answers. FakeCatalogue formats a message as its key, a colon and its values joined by
 * commas, so the recorded text shows which key and values reached the catalogue.
 */
#include "platform/Messages.h"
#include "platform/Services.h"

#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {
class FakeCatalogue final : public platform::IMessageCatalogue {
public:
    QString loadStringEx(const QString &key, const QStringList &values) const override
    {
        return key + ":" + values.join(",");
    }
};
} // namespace

TEST(Services, DefaultAnswersFollowTheDefaultButton)
{
    using namespace platform;
    const struct {
        MsgButtons buttons;
        int defaultButton;
        int answer;
    } cases[] = {
        {MsgButtons::OK, 1, MsgOK},          {MsgButtons::YesNo, 2, MsgNo},
        {MsgButtons::YesNo, 1, MsgYes},      {MsgButtons::YesNoCancel, 3, MsgCancel},
        {MsgButtons::AbortRetryIgnore, 2, MsgRetry}, {MsgButtons::OKCancel, 9, MsgOK},
    };
    // The default button is counted from 1 among the buttons shown, so 2 in YesNo is No and 3 in
    // YesNoCancel is Cancel; 9 with OKCancel, past the last button, gives OK.
    for (const auto &c : cases)
        EXPECT_EQ(defaultAnswer(c.buttons, c.defaultButton), c.answer);
}

TEST(Services, RecorderSeesKeyTextIconButtonsAndGivesQueuedAnswer)
{
    FakeCatalogue catalogue;
    // The previous catalogue is kept so it can be put back once both messages have been shown.
    const auto *previous = platform::setCatalogue(&catalogue);
    testing_support::RecordingMessageBox boxes;
    boxes.answer(platform::MsgYes);

    EXPECT_EQ(platform::showMessage("msg_SureToDeleteFile", {"a.gif"}, platform::MsgIcon::Exclamation,
                                    platform::MsgButtons::YesNo, 2),
              platform::MsgYes);
    // Only one answer was queued, so this second box gets the answer for its default button 2,
    // which is No.
    EXPECT_EQ(platform::showMessage("msg_X", {}, platform::MsgIcon::Question,
                                    platform::MsgButtons::YesNo, 2),
              platform::MsgNo);
    platform::setCatalogue(previous);

    ASSERT_EQ(boxes.shown().size(), 2);
    const auto &first = boxes.shown()[0];
    EXPECT_EQ(first.key, "msg_SureToDeleteFile");
    EXPECT_EQ(first.text, "msg_SureToDeleteFile:a.gif");
    EXPECT_EQ(first.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(first.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(first.defaultButton, 2);
    EXPECT_EQ(first.title, "Quillo");
}

TEST(Services, DialogRecorderAnswersFilesAndModals)
{
    testing_support::RecordingDialogs dialogs;
    dialogs.answerFile("/tmp/a.qlo");
    platform::FileDialogRequest request;
    request.title = "Open";
    EXPECT_EQ(platform::dialogs().chooseFile(request), "/tmp/a.qlo");
    // The single queued file answer has been used, so this second request gets an empty path.
    EXPECT_EQ(platform::dialogs().chooseFile(request), "");
    EXPECT_EQ(dialogs.fileRequests().size(), 2);

    QDialog dialog;
    dialog.setObjectName("frm_Test");
    bool sawIt = false;
    dialogs.answerModal([&](QDialog &d) {
        // The answer runs while the dialog is visible, which sawIt records.
        sawIt = d.isVisible();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(platform::dialogs().execModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(sawIt);
    // The queued modal answer is used once, so the next modal is rejected.
    EXPECT_EQ(platform::dialogs().execModal(dialog), QDialog::Rejected);
    EXPECT_EQ(dialogs.modalsShown(), QStringList({"frm_Test", "frm_Test"}));
}

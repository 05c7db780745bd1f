#include "app/ProgramParts.h"
#include "document/MailParameters.h"
#include "FakeOpener.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "send/IMailParmHost.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPushButton>

namespace {

// The help the program's parts open: topics by name or by the number a mail carries, the
// contents for none, and the partner's own support page when the installation has one.
TEST(ProgramHelp, TopicsOpenTheShippedPagesInTheBrowser) {
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::FakeOpener opener(0);
    ProgramParts parts;
    parts.showHelp(QStringLiteral("609"));
    parts.showHelp(QStringLiteral("AudioPad"));
    parts.showHelp(QString());
    parts.showHelp(QStringLiteral("ContactingUs"));
    home.write("_OEM/OEM.ini", "[OEM]\nMessage=Ask your dealer\n");
    parts.showHelp(QStringLiteral("ContactingUs"));
    const QString help = home.path() + QStringLiteral("help/en/");
    EXPECT_EQ(opener.opened(), QStringList({help + "frm_MouseClick.htm", help + "frm_sound.htm",
                                            help + "frm_Quillo.htm", help + "frm_TechSupport.htm",
                                            home.path() + "_OEM/frm_OEMTechSupport.htm"}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

class OneMailPage final : public IMailParmHost {
public:
    int of_PageUbound() const override { return 1; }
    int of_SetReplyMailName(bool) override { return 0; }
    int of_SetSlideShow(MailParameters &) override { return -1; }
};

// The program's mail parameters dialog has its Help button wired to the program's help.
TEST(ProgramHelp, MailParametersHelpOpensItsPage) {
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    testing_support::FakeOpener opener(0);
    OneMailPage host;
    ProgramParts parts;
    parts.setMailParmHost(&host);
    dialogs.answerModal([](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("cmd_Help"))->click();
        return int(QDialog::Rejected);
    });
    MailParameters parameters;
    EXPECT_EQ(parts.setMailParameters(parameters, false), -1);
    EXPECT_EQ(opener.opened(),
              QStringList{home.path() + QStringLiteral("help/en/frm_MailParm.htm")});
}

} // namespace

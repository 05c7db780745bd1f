#include "app/NotYetBuilt.h"
#include "FakeOpener.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>

namespace {

// The help the program's parts open: topics by name or by the number a mail carries, the
// contents for none, and the partner's own support page when the installation has one.
TEST(ProgramHelp, TopicsOpenTheShippedPagesInTheBrowser) {
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::FakeOpener opener(0);
    NotYetBuilt parts;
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

} // namespace

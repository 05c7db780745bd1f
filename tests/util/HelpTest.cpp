/*
 * Checks the installed help pages and how cls_Help finds and opens them. The fixture copies the
 * built help into a temporary program folder, where helpFolder gives help/en/ for language 0 and
 * help/ja/ for language 1. The tests check that each topic has a well-formed page in both
 * languages and that no relative link is broken. They then check that names, numbers and
 * references written in mails lead to the right page or to none. The opener only records which
 * paths it was asked to open, and its result decides whether opening counts as failed.
 */
#include "platform/AppFolder.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"
#include "util/cls_Help.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QRegularExpression>

using namespace util_test;

namespace {

class Help : public ::testing::Test {
protected:
    // The help as installed: the shipped pages with what the build makes of them (the
    // windows' pictures and the contact page).
    Help() { platform::seedFolder(QStringLiteral(QUILLO_BUILT_HELP), home.path() + "help"); }

    // The installed path of a page for a language, with ".htm" added.
    QString page(int language, const QString &name) const {
        return cls_Help::helpFolder(language) + name + ".htm";
    }

    testing_support::TempHome home; // the shipped help, in a program folder of its own
    // Result 0 lets opening succeed; the missing-browser test uses 3 to make it fail.
    FakeOpener opener{0};
    testing_support::RecordingMessageBox boxes;
};

TEST_F(Help, EveryTopicHasAPageInBothLanguages) {
    EXPECT_EQ(cls_Help::helpFolder(0), home.path() + "help/en/");
    EXPECT_EQ(cls_Help::helpFolder(1), home.path() + "help/ja/");
    for (const cls_Help::Topic &topic : cls_Help::topics()) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(topic.name) + " in language " + std::to_string(language));
            const QString path = page(language, topic.page);
            // Every topic needs a page in both languages, with an <h1> and a lang attribute that
            // matches its folder.
            EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
            const QString text = QString::fromUtf8(readFile(path));
            EXPECT_TRUE(text.contains("<h1>")) << "a page says what it is about";
            EXPECT_TRUE(text.contains(QString("lang=\"%1\"").arg(language ? "ja" : "en")));
        }
    }
}

TEST_F(Help, NoPageLinksToAMissingFile) {
    // Captures the quoted value of each href or src attribute.
    static const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    int links = 0;
    QDirIterator pages(home.path() + "help", {"*.htm"}, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString path = pages.next();
        const QString text = QString::fromUtf8(readFile(path));
        for (auto match = link.globalMatch(text); match.hasNext();) {
            // The part after '#' is dropped, so "page.htm#part" is checked as page.htm.
            const QString target = match.next().captured(1).section('#', 0, 0);
            // Pure anchors become empty and are skipped, and anything with ':' is skipped as a
            // scheme or drive.
            if (target.isEmpty() || target.contains(':')) continue; // anchors, addresses
            ++links;
            EXPECT_TRUE(QFileInfo(QFileInfo(path).dir().filePath(target)).isFile())
                << path.toStdString() << " links to " << target.toStdString();
        }
    }
    // Without this check, finding no pages at all would pass.
    EXPECT_GT(links, 0) << "the pages were found and read";
}

TEST_F(Help, TopicsByNameAndNumberOpenTheirPage) {
    const struct {
        int language;
        QString topic, page; // page empty: nothing opens
    } cases[] = {
        {0, "609", "frm_MouseClick"},
        {0, "MouseClickAction", "frm_MouseClick"},
        {1, "602", "frm_Quillo"},
        {0, "PrintingaPagetoMakeaRealCard", "frm_Print"},
        {0, "FileChooser", "frm_Picture"},
        // The first language covers some topics with the page of another.
        {0, "AddressBook", "frm_NameAddress"},
        {1, "AddressBook", "frm_NameAddressList"},
        {0, "800", "frm_SpecialdayReminder"},
        {0, "SettingupDisplayOptions", "frm_SpecialdayReminder"},
        {1, "799", "frm_SpecialDayDisplayOptions"},
        // Not in the table, or not a number written as one.
        {0, "12345", ""},
        {0, "0609", ""},
        {0, "0", ""},
        {0, "mouseclickaction", ""},
        {0, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.topic.toStdString());
        // Each case installs its own opener, so the fixture's opener only records the call made
        // after the loop.
        FakeOpener each(0);
        const cls_Help help(c.language);
        help.of_ShowTopic(c.topic);
        const QString expected = c.page.isEmpty() ? QString() : page(c.language, c.page);
        EXPECT_EQ(help.of_PagePath(c.topic), expected);
        EXPECT_EQ(each.opened(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }
    EXPECT_TRUE(boxes.shown().isEmpty());

    // The number form of of_ShowTopic opens the same kind of page.
    cls_Help(0).of_ShowTopic(1000);
    EXPECT_EQ(opener.opened(), QStringList{page(0, "frm_RunPagesAutomatically")});
}

TEST_F(Help, ReferencesInMailsShowATopicTheContentsOrNothing) {
    const struct {
        int language;
        QString text;
        int result;
        QString page;
    } cases[] = {
        {0, "Quillo.hlp 609", 0, "frm_MouseClick"},
        {0, "C:\\Help\\QUILLO.HLP   609  ", 0, "frm_MouseClick"},
        {0, "Quillo.hlp", 0, "frm_Quillo"},
        {1, "Quillo.hlp", 0, "Index"},
        {0, "Quillo.hlp printing", 0, ""},    // a keyword shows nothing
        {0, "Quillo.hlp FileChooser", 0, ""}, // only numbers travel in mails
        {0, "Quillo.hlp 99999", 0, ""},
        {0, "Quillo.hlpx 609", 1, ""},
        {0, "www.example.org", 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        FakeOpener each(0);
        // of_IsHelp is true exactly where of_RunHelp returns 0. A recognised reference with a
        // keyword or an unknown number still returns 0 but opens nothing.
        EXPECT_EQ(cls_Help::of_IsHelp(c.text), c.result == 0);
        EXPECT_EQ(cls_Help(c.language).of_RunHelp(c.text), c.result);
        EXPECT_EQ(each.opened(),
                  c.page.isEmpty() ? QStringList() : QStringList{page(c.language, c.page)});
    }
}

TEST_F(Help, ContactingUsOpensThePartnersPageWhenThereIsOne) {
    const QString partner = home.write("_OEM/frm_OEMTechSupport.htm", "<html></html>");
    // A partner page given to the constructor takes the place of the shipped one. Without it,
    // topic 593 opens frm_TechSupport, and both opens are recorded in call order.
    cls_Help(0, partner).of_ShowTopic("ContactingUs");
    cls_Help(0).of_ShowTopic("593");
    EXPECT_EQ(opener.opened(), QStringList({partner, page(0, "frm_TechSupport")}));
}

TEST_F(Help, AMissingBrowserIsReported) {
    // Result 3 makes opening fail.
    FakeOpener failing(3);
    const FakeCatalogue catalogue;
    // The contents page is still tried, and the failure gives exactly one msg_FailedToRun box.
    cls_Help(0).of_ShowContents();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].key, "msg_FailedToRun");
    EXPECT_EQ(failing.opened(), QStringList{page(0, "frm_Quillo")});
}

} // namespace

#include "locale/cls_LocalDefaultFont.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/FormControls.h"
#include "locale/IUserContentForm.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

namespace {

// A main window with a button, a label, a group box and a menu item.
struct MainForm {
    QWidget form;
    QPushButton *ok = new QPushButton("&OK", &form);
    QLabel *name = new QLabel("Name", &form);
    QLabel *extra = new QLabel("Not in catalogue", &form);
    QGroupBox *group = new QGroupBox("Options", &form);
    QMenu *menu = new QMenu(&form);
    // A menu item shows its shortcut after a TAB; the catalogue leaves it out.
    QAction *file = menu->addAction("&File\tCtrl+F");

    MainForm() {
        form.setObjectName("frm_Main");
        form.setWindowTitle("Main window");
        ok->setObjectName("cmd_OK");
        name->setObjectName("lbl_Name");
        extra->setObjectName("lbl_Extra");
        group->setObjectName("fra_Options");
        file->setObjectName("mn_File");
    }
};

const char kMainCatalogue[] = "frm_Main\tMain window\tMain-1\n"
                              "cmd_OK\t&OK\t&OK-1\n"
                              "cmd_OK.Help\t-\tConfirm-1\n"
                              "lbl_Name\tName\tName-1\n"
                              "fra_Options\tOptions\tOptions-1\n"
                              "mn_File\t&File\t&File-1\n";

// A page-like form: the title shows the user's own text.
class PageForm final : public QWidget, public IUserContentForm {
public:
    QLabel *title = new QLabel("Hello", this);
    QLabel *hint = new QLabel("Click here", this);
    QList<std::pair<int, QString>> fontSwitches;

    PageForm() {
        setObjectName("frm_Page");
        title->setObjectName("lbl_ObjTitle");
        title->setToolTip("Title tip");
        hint->setObjectName("lbl_Hint");
    }
    bool of_IsUserInput(const QObject *control) const override { return control == title; }
    void of_Switchfont(int language, const QString &foreignFont) override {
        fontSwitches.append({language, foreignFont});
    }
};

// An installed font family other than the one the widgets have.
QString installedOtherFamily() {
    const QString current = QApplication::font().family();
    for (const QString &family : QFontDatabase::families())
        if (family != current) return family;
    return {};
}

// The desktop's language is Japanese while it lives.
class JapaneseUser {
public:
    JapaneseUser() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    ~JapaneseUser() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

QStringList captions(const MainForm &m) {
    return {m.form.windowTitle(), m.ok->text(),     m.ok->toolTip(),
            m.name->text(),       m.group->title(), m.file->text()};
}

} // namespace

TEST(FormSwitch, WithoutTheSecondLanguageFontF4DoesNothing) {
    testing_support::TempHome home(false);
    home.write("Locale/Japanese/Japanese.ini", "[Setting]\nFont=No Such Font Family 4711\n");
    home.write("Locale/frm_Main.txt", kMainCatalogue);
    cls_LocalDefaultFont font;
    EXPECT_EQ(font.Load(cls_LocalDefaultFont::Japanese()), "No Such Font Family 4711");
    cls_LOCALMaster master(font);
    MainForm m;
    const QStringList designed = captions(m);

    EXPECT_EQ(master.of_Load(&m.form), 0);
    EXPECT_FALSE(master.Localized());
    EXPECT_FALSE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
    EXPECT_EQ(master.LocaleIndex(), 0);
    EXPECT_TRUE(master.of_IsEnglishInterface());
    EXPECT_EQ(master.LocaleCharacterSet(), "");
    EXPECT_EQ(master.LocaleSponsorCategory(), "English");
    EXPECT_EQ(captions(m), designed);
}

TEST(FormSwitch, F4FlipsCaptionsToolTipsAndFontsOfLoadedForms) {
    const QString family = installedOtherFamily();
    if (family.isEmpty()) GTEST_SKIP() << "needs a second installed font family";
    testing_support::TempHome home(false);
    // Section and key names are matched without regard to case.
    home.write("Locale/Japanese/Japanese.ini", ("[setting]\nfont = " + family + "\n").toUtf8());
    home.write("Locale/frm_Main.txt", kMainCatalogue);
    home.write("Locale/frm_Page.txt", "lbl_ObjTitle\tHello\tHello-1\n"
                                      "lbl_ObjTitle.Help\tTitle tip\tTitle tip-1\n"
                                      "lbl_Hint\tClick here\tClick here-1\n");
    cls_LocalDefaultFont font;
    font.Load(cls_LocalDefaultFont::Japanese());
    const JapaneseUser user;
    cls_LOCALMaster master(font);
    master.setShowError(true);
    testing_support::RecordingMessageBox boxes;
    MainForm m;
    const QString designFamily = m.name->font().family();

    EXPECT_EQ(master.of_Load(&m.form), 0);
    EXPECT_TRUE(master.Localized());
    EXPECT_EQ(master.LocaleIndex(), 1);
    EXPECT_EQ(formcontrols::localeIndex(&m.form), 1);
    EXPECT_EQ(captions(m), QStringList({"Main-1", "&OK-1", "Confirm-1", "Name-1", "Options-1",
                                        "&File-1\tCtrl+F"}));
    EXPECT_EQ(m.extra->text(), "Not in catalogue");
    EXPECT_EQ(m.name->font().family(), family);
    EXPECT_EQ(master.LocaleCharacterSet(), "iso-2022-jp");
    ASSERT_EQ(boxes.shown().size(), 1) << "the caption without entry is reported";
    EXPECT_TRUE(boxes.shown()[0].text.contains("lbl_Extra\tNot in catalogue\n"));

    PageForm page;
    EXPECT_EQ(master.of_Load(&page), 0);
    EXPECT_EQ(page.title->text(), "Hello") << "the user's own text is never replaced";
    EXPECT_EQ(page.title->toolTip(), "Title tip-1");
    EXPECT_EQ(page.hint->text(), "Click here-1");

    EXPECT_FALSE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey() - 1));
    EXPECT_TRUE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
    EXPECT_EQ(master.LocaleIndex(), 0);
    EXPECT_EQ(captions(m),
              QStringList({"Main window", "&OK", "", "Name", "Options", "&File\tCtrl+F"}));
    EXPECT_EQ(m.name->font().family(), designFamily);
    EXPECT_EQ(page.title->text(), "Hello");
    EXPECT_EQ(page.title->toolTip(), "Title tip");
    EXPECT_EQ(page.hint->text(), "Click here");
    const QList<std::pair<int, QString>> expectedFonts = {{1, family}, {0, page.font().family()}};
    EXPECT_EQ(page.fontSwitches, expectedFonts);

    // An unloaded form is left alone by the next flip.
    master.of_unload(&page);
    EXPECT_TRUE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
    EXPECT_EQ(m.name->text(), "Name-1");
    EXPECT_EQ(page.hint->text(), "Click here");
}

TEST(FormSwitch, MissingFormCataloguesKeepTheDesignedCaptions) {
    const QString family = installedOtherFamily();
    if (family.isEmpty()) GTEST_SKIP() << "needs a second installed font family";
    testing_support::TempHome home(false);
    home.write("Locale/frm_Main.txt", kMainCatalogue);
    cls_LocalDefaultFont font;
    font.setDefaultFont(family);
    testing_support::RecordingMessageBox boxes;

    { // A second form without catalogue: told once, captions as designed, still localised.
        cls_LOCALMaster master(font);
        MainForm m;
        ASSERT_EQ(master.of_Load(&m.form), 0);
        PageForm page;
        EXPECT_EQ(master.of_Load(&page), -1);
        EXPECT_TRUE(master.Localized());
        EXPECT_EQ(page.hint->text(), "Click here");
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text,
                  "Failed to open file '" + home.path() + "Locale/frm_Page.txt' for localization");
    }
    boxes.clear();
    { // Without the main window's own catalogue the program runs untranslated.
        cls_LOCALMaster master(font);
        PageForm page;
        EXPECT_EQ(master.of_Load(&page), -1);
        EXPECT_FALSE(master.Localized());
        EXPECT_EQ(master.LocaleIndex(), 0);
        EXPECT_FALSE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
        EXPECT_EQ(boxes.shown().size(), 1);
    }
}

// Texts the program sets while it runs and the controls of a dialog the form owns are not
// the form catalogue's: they are neither expected in it nor replaced from it.
TEST(FormSwitch, RunTimeTextsAndOwnedDialogsAreLeftAlone) {
    testing_support::TempHome home(false);
    home.write("Locale/frm_Main.txt", "frm_Main\tMain window\tMain-1\n"
                                      "lbl_Name\tName\tName-1\n"
                                      "lbl_Extra\tNot in catalogue\tExtra-1\n");
    cls_LocalDefaultFont font;
    cls_LOCALMaster master(font);
    MainForm m;
    formcontrols::setRunTimeCaption(&m.form);
    m.form.setWindowTitle("Main window - my.qlo");
    auto *owned = new QDialog(&m.form);
    auto *ownedButton = new QPushButton("Owned", owned);
    ownedButton->setObjectName("cmd_Owned");
    EXPECT_FALSE(formcontrols::belongsTo(ownedButton, &m.form));
    EXPECT_TRUE(formcontrols::belongsTo(m.file, &m.form)) << "menus are part of the form";

    cls_LOCALSwitch catalogue(master);
    catalogue.setForm(&m.form);
    catalogue.of_Load(home.path() + "Locale/frm_Main.txt");
    const QString missing = catalogue.MissingList();
    EXPECT_FALSE(missing.contains("frm_Main")) << missing.toStdString();
    EXPECT_FALSE(missing.contains("cmd_Owned")) << missing.toStdString();

    // Marked after it was bound, as when a mail gives the control its own word.
    formcontrols::setRunTimeCaption(m.extra);
    m.extra->setText("Set while running");
    catalogue.of_Switch(1);
    EXPECT_EQ(m.name->text(), "Name-1");
    EXPECT_EQ(m.form.windowTitle(), "Main window - my.qlo");
    EXPECT_EQ(m.extra->text(), "Set while running");
    EXPECT_EQ(ownedButton->text(), "Owned");
}

// The designed font need not be installed: another font of the list in the settings makes
// the second language available. It is the language the program starts in only for a user
// whose desktop speaks it; anyone may flip to it with F4.
TEST(FormSwitch, AnyListedFontMakesTheLanguageAvailableAndTheUsersLanguageChoosesTheStart) {
    const QString family = installedOtherFamily();
    if (family.isEmpty()) GTEST_SKIP() << "needs a second installed font family";
    testing_support::TempHome home(false);
    home.write("Locale/Japanese/Japanese.ini", ("[Setting]\nFont=No Such Font Family 4711\n"
                                                "OtherFonts=Nor This One 4712, " +
                                                family + "\n")
                                                   .toUtf8());
    home.write("Locale/frm_Main.txt", kMainCatalogue);
    cls_LocalDefaultFont font;
    EXPECT_EQ(font.Load(cls_LocalDefaultFont::Japanese()), family);

    for (const bool japaneseUser : {false, true}) {
        SCOPED_TRACE(japaneseUser ? "Japanese desktop" : "English desktop");
        std::optional<JapaneseUser> user;
        if (japaneseUser) user.emplace();
        cls_LOCALMaster master(font);
        MainForm m;
        EXPECT_EQ(master.of_Load(&m.form), 0);
        EXPECT_TRUE(master.Localized());
        EXPECT_EQ(master.LocaleIndex(), japaneseUser ? 1 : 0);
        EXPECT_EQ(m.name->text(), japaneseUser ? "Name-1" : "Name");
        EXPECT_TRUE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
        EXPECT_EQ(m.name->text(), japaneseUser ? "Name" : "Name-1");
        EXPECT_EQ(m.name->font().family(), japaneseUser ? m.form.font().family() : family);
    }
}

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
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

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

// Fixed drop-down items and a spin box's special value text switch with the captions; the
// choice and each item's data stay. Items the program fills at run time are not the
// catalogue's, and a fixed item without entry is reported like a caption.
TEST(FormSwitch, FixedItemsSwitchAndKeepTheChoice) {
    testing_support::TempHome home(false);
    home.write("Locale/frm_Items.txt", "frm_Items\tItems\tItems-1\n"
                                       "cbo_Style.0\tPlain\tPlain-1\n"
                                       "cbo_Style.1\tBold\tBold-1\n"
                                       "cbo_Security.tls\tTLS\tTLS-1\n"
                                       "cbo_Security.none\tNone\t-\n"
                                       "cbo_Files.0\tPlain\tPlain-1\n"
                                       "spn_Repeat.Special\tFor Ever\tFor Ever-1\n");
    cls_LocalDefaultFont font;
    cls_LOCALMaster master(font);
    QWidget form;
    form.setObjectName("frm_Items");
    form.setWindowTitle("Items");
    const auto combo = [&form](const char *name) {
        auto *made = new QComboBox(&form);
        made->setObjectName(name);
        return made;
    };
    QComboBox *style = combo("cbo_Style"); // items without data: keyed by index
    style->addItems({"Plain", "Bold"});
    style->setCurrentIndex(1);
    QComboBox *security = combo("cbo_Security"); // keyed by data
    security->addItem("None", "none");
    security->addItem("TLS", "tls");
    security->setCurrentIndex(1);
    QComboBox *files = combo("cbo_Files"); // the user's: even a matching key is not used
    files->addItems({"Plain", "my.qlo"});
    formcontrols::setRunTimeItems(files);
    auto *repeat = new QSpinBox(&form);
    repeat->setObjectName("spn_Repeat");
    repeat->setSpecialValueText("For Ever");

    const auto state = [&] {
        return QStringList{
            style->itemText(0),    style->itemText(1),    style->currentText(),
            security->itemText(0), security->itemText(1), security->currentData().toString(),
            files->itemText(0),    files->itemText(1),    repeat->specialValueText()};
    };
    const QStringList english = state();
    const struct {
        int language;
        QStringList expected;
    } steps[] = {
        {1, {"Plain-1", "Bold-1", "Bold-1", "", "TLS-1", "tls", "Plain", "my.qlo", "For Ever-1"}},
        {0, english},
        {1, {"Plain-1", "Bold-1", "Bold-1", "", "TLS-1", "tls", "Plain", "my.qlo", "For Ever-1"}},
    };

    cls_LOCALSwitch catalogue(master);
    catalogue.setForm(&form);
    EXPECT_EQ(catalogue.of_Load(home.path() + "Locale/frm_Items.txt"), 0)
        << catalogue.MissingList().toStdString();
    for (const auto &step : steps) {
        SCOPED_TRACE(step.language);
        catalogue.of_Switch(step.language);
        EXPECT_EQ(state(), step.expected);
        EXPECT_EQ(style->currentIndex(), 1);
        EXPECT_EQ(security->currentIndex(), 1);
    }

    // Items added after loading are switched by their key, wherever they stand now; one
    // without entry stays as it is and is reported by the next check.
    catalogue.of_Switch(0);
    security->insertItem(0, "STARTTLS", "starttls");
    style->addItem("Italic");
    catalogue.of_Switch(1);
    EXPECT_EQ(QStringList({security->itemText(0), security->itemText(2), style->itemText(2)}),
              QStringList({"STARTTLS", "TLS-1", "Italic"}));
    catalogue.of_Switch(0);
    EXPECT_EQ(catalogue.of_Load(home.path() + "Locale/frm_Items.txt"), 1);
    EXPECT_EQ(catalogue.MissingList(), "cbo_Style.2\tItalic\ncbo_Security.starttls\tSTARTTLS\n");
}

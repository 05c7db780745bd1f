#include "ChooserTestSupport.h"
#include "FormCatalogueCheck.h"
#include "locale/cls_LOCALMaster.h"
#include "picture/ChoosePicture.h"
#include "picture/ChooserRequest.h"
#include "picture/frm_ManageFile.h"
#include "picture/frm_Picture.h"
#include "picture/frm_PictureFilter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

QStringList rows(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

QStringList items(const QComboBox *box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

class ChooserLanguageTest : public choosertest::ChooserTest {
protected:
    void SetUp() override {
        qputenv("QUILLO_AUDIO", "null");
        ChooserTest::SetUp();
        // The first form to load chooses the start language; the test sets its own after.
        master.of_Load(nullptr);
    }
    // The interface in the second language while the guard lives.
    [[nodiscard]] auto japanese() {
        master.setLocalized(true);
        master.setLocaleIndex(1);
        return qScopeGuard([this] {
            master.setLocaleIndex(0);
            master.setLocalized(false);
        });
    }

    cls_LOCALMaster &master = localization::localeMaster();
};

// Captions are checked as the forms load them, before a request fills in its own texts.
TEST_F(ChooserLanguageTest, EachChooserWindowHasItsCatalogueInBothLanguages) {
    frm_Picture chooser;
    testing_support::checkFormCatalogue(&chooser);
    frm_PictureFilter filter(QStringLiteral("star"));
    testing_support::checkFormCatalogue(&filter);
    frm_ManageFile manage(chooser, {QStringLiteral("run"), {}});
    testing_support::checkFormCatalogue(&manage);
}

// The shipped pictures show their names translated in Japanese, with the real name kept
// behind the gap; the category list follows; choosing one still gives the real file. In
// English the same list shows the plain names.
TEST_F(ChooserLanguageTest, ShippedNamesShowTranslatedInJapaneseAndTheRealFileIsChosen) {
    const QString real = QStringLiteral("Birthday Cake.gif");
    const QString translated =
        QStringLiteral("誕生日 ケーキ") + QString(15, '\t') + '[' + real + ']';
    const struct {
        bool japanese;
        QString row;
        QStringList categories;
    } cases[] = {
        {false, real, {"Picture", "Backgrounds"}},
        {true, translated, {"画像", "背景"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.japanese ? "Japanese" : "English");
        std::optional<decltype(japanese())> language;
        if (c.japanese) language.emplace(japanese());
        dialogs.answerModal([&](QDialog &dialog) {
            auto *files = dialog.findChild<QListWidget *>("lst_FileList");
            EXPECT_EQ(items(dialog.findChild<QComboBox *>("cmb_Category")), c.categories);
            const QList<QListWidgetItem *> found = files->findItems(c.row, Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << rows(files).join('|').toStdString();
            if (found.isEmpty()) return int(QDialog::Rejected);
            // A name whose words the dictionary does not know stays as it is.
            EXPECT_TRUE(rows(files).contains("Balloons.gif"));
            files->scrollToItem(found[0]);
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualItemRect(found[0]).center());
            EXPECT_EQ(dialog.findChild<QLineEdit *>("txt_File")->text(), user("Picture/") + real);
            if (c.japanese) {
                const QString shots = QStringLiteral(QUILLO_PROGRAM_FOLDER "/../screenshots");
                QDir().mkpath(shots);
                EXPECT_TRUE(dialog.grab().save(shots + "/chooser_files_ja.png"));
            }
            QTest::mouseClick(dialog.findChild<QPushButton *>("cmd_OK"), Qt::LeftButton);
            return dialog.result();
        });
        EXPECT_EQ(choosePicture("Picture", workFolder(), false), user("Picture/") + real);
    }
}

// A chooser's title is one phrase in each language's own word order, never words put side
// by side in English order.
TEST_F(ChooserLanguageTest, TitlesAreWholePhrasesInEachLanguage) {
    const struct {
        const char *request;
        const char *english;
        const char *japanese;
    } cases[] = {
        {"BackgroundPicture", "Choose a Background Picture", "背景の画像を選択"},
        {"MailInbox;Open", "Open a Mail", "メールを開く"},
        {"Music", "Choose Music", "音楽を選択"},
        {"Message;SaveAs;x.rtf", "Specify a Message File Name", "メッセージのファイル名を指定"},
    };
    for (const auto &c : cases) {
        const ChooserRequest request = ChooserRequest::parse(QString::fromUtf8(c.request));
        EXPECT_EQ(request.caption(), QString::fromUtf8(c.english)) << c.request;
        const auto language = japanese();
        EXPECT_EQ(request.caption(), QString::fromUtf8(c.japanese)) << c.request;
    }
}

} // namespace

#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"
#include "platform/Services.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTextEdit>

namespace page_test {
namespace {

class PageObjectAccessible : public PageTest {
protected:
    PageObjectAccessible() { EXPECT_TRUE(localization::installMessageCatalogue()); }

    static QString name(QWidget *control) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
    }
};

// Every object of a page says what it is and shows, in the language shown; the page's own
// parts (its background and the field that takes its keys) are named too.
TEST_F(PageObjectAccessible, ObjectsSayWhatTheyAreInTheLanguageShown) {
    cls_LOCALMaster &master = localization::localeMaster();
    master.of_Load(nullptr);
    const bool wasLocalized = master.Localized();
    const int wasIndex = master.LocaleIndex();
    const auto restore = qScopeGuard([&] {
        master.setLocaleIndex(wasIndex);
        master.setLocalized(wasLocalized);
    });
    master.setLocalized(true);
    struct Case {
        int language;
        const char *title, *picture, *message, *messageText, *background, *keys;
    };
    const Case cases[] = {
        {0, "Title: Happy Birthday & more", "Picture: cake.png", "Message: Dear Anna, bring cake",
         "Message text", "Page background", "Page: Party (no object chosen)"},
        {1, "タイトル：Happy Birthday & more", "画像：cake.png",
         "メッセージ：Dear Anna, bring cake", "メッセージの文章", "ページの背景",
         "ページ：Party (オブジェクト未選択)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        master.setLocaleIndex(c.language);
        auto page = newPage();
        page->setWindowTitle(QStringLiteral("Party"));
        QWidget *title = page->icls_DragDrop.of_CreateTitle(
            QStringLiteral("Happy~nBirthday && more~tSecond frame"), 600, 300, false);
        QWidget *picture = page->icls_DragDrop.of_CreatePicture(
            writePicture(QStringLiteral("cake.png"), Qt::red, QSize(30, 20)), 3000, 300);
        auto *message =
            qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 2400, true));
        ASSERT_TRUE(title && picture && message);
        message->text()->setPlainText(QStringLiteral("Dear Anna,\nbring cake"));
        EXPECT_EQ(name(title), QString::fromUtf8(c.title));
        EXPECT_EQ(name(picture), QString::fromUtf8(c.picture));
        EXPECT_EQ(name(message), QString::fromUtf8(c.message));
        EXPECT_EQ(name(message->text()), QString::fromUtf8(c.messageText));
        EXPECT_EQ(name(page->findChild<QWidget *>(QStringLiteral("pic_Background"))),
                  QString::fromUtf8(c.background));
        EXPECT_EQ(name(page->findChild<QTextEdit *>(QStringLiteral("rtxt_KillExtraKeyStroke"))),
                  QString::fromUtf8(c.keys));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
    }
}

// A long message is cut to what a screen reader reads out in one breath.
// A catalogue without the names (an older copy of the program data, or none) leaves the
// fields with Qt's own names; asking for them must not set off naming them again and again.
TEST_F(PageObjectAccessible, FieldsWithoutCatalogueNamesAreAskedSafely) {
    const platform::IMessageCatalogue *was = platform::setCatalogue(nullptr);
    const auto restore = qScopeGuard([was] { platform::setCatalogue(was); });
    auto page = newPage();
    auto *message =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 2400, true));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(name(message->text()).isEmpty());
    EXPECT_TRUE(message->text()->accessibleName().isEmpty());
}

TEST_F(PageObjectAccessible, ALongMessageIsCut) {
    auto page = newPage();
    auto *message =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(600, 2400, true));
    ASSERT_NE(message, nullptr);
    message->text()->setPlainText(QString(500, QLatin1Char('a')));
    const QString said = name(message);
    EXPECT_LE(said.size(), 100);
    EXPECT_TRUE(said.endsWith(QChar(0x2026))) << said.toStdString();
}

} // namespace
} // namespace page_test

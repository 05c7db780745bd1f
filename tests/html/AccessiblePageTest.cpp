#include "HtmlTestSupport.h"

#include "document/cls_ObjType.h"
#include "html/PageSetWriter.h"
#include "locale/cls_LOCALMaster.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace html_test {
namespace {

using AccessiblePage = HtmlPageTest;

PageObject pictureObject(const QString &file, int copyStyle, bool click) {
    PageObject picture;
    picture.kind = cls_ObjType::Picture;
    picture.place = QRectF(300, 300, 1500, 900);
    picture.pictureFile = file;
    picture.pictureSize = QSize(100, 60);
    picture.copyStyle = copyStyle;
    picture.clickAction = click;
    picture.clickMessage = QStringLiteral("Hello");
    return picture;
}

// The opening tag of the element with this id in the page.
QString element(const QString &html, const QString &id) {
    const qsizetype at = html.indexOf(QStringLiteral("ID=\"") + id + QLatin1Char('"'));
    if (at < 0) return {};
    return html.mid(at, html.indexOf(QLatin1Char('>'), at) - at + 1);
}

// The page declares the language its words are in, and the speakers are named in it.
TEST_F(AccessiblePage, DeclaresTheLanguageOfItsWords) {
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
        const char *lang, *soundOn, *soundOff;
    };
    for (const Case &c : {Case{0, "en", "Turn the sound on", "Turn the sound off"},
                          Case{1, "ja", "サウンドをオンにする", "サウンドをオフにする"}}) {
        master.setLocaleIndex(c.language);
        PageModel model;
        model.caption = QStringLiteral("Party");
        model.innerWidth = 6000;
        model.innerHeight = 4500;
        ASSERT_EQ(PageSetWriter::of_WritePage(work(), model, home.path() + QStringLiteral("html/")),
                  0);
        const QString html = ie(1);
        EXPECT_TRUE(html.startsWith(
            QStringLiteral("<html lang=\"%1\">\r\n<head>").arg(QLatin1String(c.lang))))
            << html.left(40).toStdString();
        EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>")));
        for (const char *label : {c.soundOn, c.soundOff})
            EXPECT_TRUE(html.contains(QStringLiteral("alt='%1'").arg(QString::fromUtf8(label))))
                << label;
        EXPECT_TRUE(
            layer(1).contains(QStringLiteral("alt='%1'").arg(QString::fromUtf8(c.soundOn))));
    }
}

// Every picture of an object says what it shows: its file name made readable, the mail's
// text escaped. A picture a click works on is a button the keyboard reaches; a tiled one,
// only a background, is named on its box.
TEST_F(AccessiblePage, PicturesSayWhatTheyShow) {
    struct Case {
        const char *file;
        int copyStyle;
        bool click;
        const char *alt;
        const char *box; // what the object's box carries for a reader
    };
    const Case cases[] = {
        {"Birthday Cake.gif", 0, false, "Birthday Cake", ""},
        {"red_balloon--big.2.png", 2, true, "red balloon big 2",
         " role='button' tabindex='0' onKeyDown='return fbKeyClick(event, this)'>"},
        {"\"><b id=hostile>.png", 0, false, "&quot;&gt;&lt;b id=hostile&gt;", ""},
        {"sky.png", 1, false, nullptr, " role='img' aria-label='sky'>"},
        {"sky.png", 1, true, nullptr,
         " role='button' tabindex='0' onKeyDown='return fbKeyClick(event, this)' "
         "aria-label='sky'>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        PageModel model;
        model.caption = QStringLiteral("Pictures");
        model.innerWidth = 6000;
        model.innerHeight = 4500;
        model.objects << pictureObject(QString::fromUtf8(c.file), c.copyStyle, c.click);
        ASSERT_EQ(PageSetWriter::of_WritePage(work(), model, home.path() + QStringLiteral("html/")),
                  0);
        const QString html = ie(1);
        const QString box = element(html, QStringLiteral("div0"));
        ASSERT_FALSE(box.isEmpty());
        if (c.alt)
            EXPECT_TRUE(
                html.contains(QStringLiteral(" alt=\"%1\" width=").arg(QString::fromUtf8(c.alt))))
                << html.toStdString();
        if (*c.box)
            EXPECT_TRUE(box.endsWith(QString::fromUtf8(c.box))) << box.toStdString();
        else
            EXPECT_FALSE(box.contains(QStringLiteral("role="))) << box.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<b id=hostile>")));
        // No picture of the page is left without words, not even the page's own.
        static const QRegularExpression img(QStringLiteral("<img(?![^>]*\\balt=)[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(img.match(html).hasMatch()) << img.match(html).captured().toStdString();
    }
}

// 3-D text is read once: its shadow copy, in every frame, is hidden from a screen reader.
TEST_F(AccessiblePage, ThreeDTextIsReadOnce) {
    auto page = samplePage(QStringLiteral("Party"), QStringLiteral("Hello~tSecond"));
    save(*page, 0, 1);
    const QString html = ie(1);
    for (const char *id : {"div2Frame0", "div2Frame1"}) {
        const QString shadow = element(html, QLatin1String(id));
        const QString text = element(html, QLatin1String(id) + QStringLiteral("3D"));
        ASSERT_FALSE(shadow.isEmpty() || text.isEmpty()) << id;
        EXPECT_TRUE(shadow.contains(QStringLiteral("aria-hidden='true'"))) << id;
        EXPECT_FALSE(text.contains(QStringLiteral("aria-hidden"))) << id;
    }
}

} // namespace
} // namespace html_test

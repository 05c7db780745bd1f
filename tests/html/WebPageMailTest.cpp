#include "HtmlTestSupport.h"

#include "document/MailDescription.h"
#include "document/MailParameters.h"
#include "html/cls_HTMLOutlook.h"
#include "html/HtmlWords.h"
#include "page/FirstPagePicture.h"

#include <QRegularExpression>

namespace html_test {
namespace {

using WebPageMailBody = HtmlPageTest;

// Every "cid:" address of an HTML text.
QStringList cidsIn(const QString &html) {
    QStringList cids;
    const QRegularExpression cid(QStringLiteral("cid:([^\"' )>]*)"));
    for (auto match = cid.globalMatch(html); match.hasNext();)
        cids << match.next().captured(1);
    return cids;
}

// A page saved as the program saves it, turned into both Web-page bodies: every file the
// HTML names is a part, and no part goes twice. With QUILLO_HTML_SAMPLE_DIR set the bodies
// are written for the browser test (tests/html/webmail.test.js).
TEST_F(WebPageMailBody, SavedPageBecomesSelfContainedBodies) {
    auto page = samplePage(QStringLiteral("Party"), QStringLiteral("Hello~tSecond frame"));
    const QString pageFile = save(*page, 0, 1);
    MailParameters mail;
    ASSERT_EQ(MailDescription::write(work(), mail, {pageFile}), 0);

    // The page as its window draws it: its own background, with the cake picture on it.
    const QImage picture = FirstPagePicture().firstPage(work());
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), page->size());
    qsizetype background = 0, cake = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            background += pixel == qRgb(255, 248, 220);
            cake += pixel == qRgb(30, 140, 60);
        }
    EXPECT_GT(background, qsizetype(picture.width()) * picture.height() / 2);
    EXPECT_GE(cake, 90 * 60);

    const QByteArray target = qgetenv("QUILLO_HTML_SAMPLE_DIR");
    for (int type :
         {MailParameters::SendTypeWebPageOutlook, MailParameters::SendTypeWebPageHotmail}) {
        SCOPED_TRACE(type);
        cls_HTMLOutlook body;
        const QImage picture = FirstPagePicture().firstPage(work());
        body.setPagePicture(picture);
        QString error;
        ASSERT_EQ(body.of_Build(work(), type, false, error), 0) << error.toStdString();
        QStringList ids, names;
        for (const WebPageResource &file : body.resources()) {
            ids << file.contentId;
            names << file.fileName.toLower();
            EXPECT_TRUE(QFileInfo(file.path).isFile()) << file.path.toStdString();
        }
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
            << names.join(',').toStdString();
        // The live page shows the cake itself; the Web-mail body has it in the page picture.
        EXPECT_EQ(names.contains(QStringLiteral("my cake.png")),
                  type == MailParameters::SendTypeWebPageOutlook)
            << names.join(',').toStdString();
        EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^page1.*\\.png$"))).size(), 1)
            << names.join(',').toStdString();
        const QString html = body.html();
        for (const QString &cid : cidsIn(html))
            EXPECT_TRUE(ids.contains(cid)) << "unresolved cid:" << cid.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("my%20cake.png"))) << html.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("$QLO$_next.gif")));
        // The formatted message shows its words, not its stored form.
        EXPECT_FALSE(html.contains(QStringLiteral("\\rtf1")));
        // The picture's words: the title's frames, then the message.
        EXPECT_TRUE(html.contains(
            QStringLiteral(" alt=\"Hello Second frame. Dear Anna, bring cake and candles")))
            << html.toStdString();
        if (type == MailParameters::SendTypeWebPageHotmail) {
            // The message's words stand once as text; the picture's description is apart.
            EXPECT_EQ(html.count(QStringLiteral(">Dear Anna,")), 1) << html.toStdString();
            // The text area's back colour never becomes the colour of its words.
            EXPECT_FALSE(html.contains(QStringLiteral("color=\"#E6F0FF\""))) << html.toStdString();
        }
        if (!target.isEmpty())
            writeAsReaderShows(body, QString::fromLocal8Bit(target) + QStringLiteral("-webmail/"),
                               QStringLiteral("type%1.htm").arg(type));
    }
}

} // namespace
} // namespace html_test

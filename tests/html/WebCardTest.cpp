#include "HtmlTestSupport.h"

#include "document/cls_ObjType.h"
#include "html/cls_CharWidth.h"
#include "html/cls_HTMLWebPublish.h"
#include "html/PageSetWriter.h"

#include <QDir>
#include <QFontMetricsF>
#include <QRegularExpression>

namespace html_test {
namespace {

// Web-card mode is program-wide: every case leaves it off as the program starts.
class WebCard : public HtmlPageTest {
protected:
    ~WebCard() override { cls_HTMLWebPublish::instance().of_Set(false, false, true); }

    // A page with a title proposing the card's message (3-D, which the text box drops),
    // a picture and a voice, saved as page 1 of 2 in the given mode.
    void saveCard(bool saveForWeb, bool forEmail, bool isTesting) {
        auto page = newPage();
        page->setWindowTitle(QStringLiteral("Card"));
        auto *title = qobject_cast<lmLabel *>(page->icls_DragDrop.of_CreateTitle(
            QStringLiteral("  your message~nfor Anna"), 600, 300, false));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(24);
        font.setItalic(true);
        title->setFont(font);
        title->setForeColor(QColor(180, 20, 60));
        title->setFont3D(1);
        twips::setGeometry(title, 600, 300, 6000, 1800);
        QWidget *picture = page->icls_DragDrop.of_CreatePicture(
            writePicture(QStringLiteral("my cake.png"), QColor(30, 140, 60), QSize(90, 60)), 4200,
            2400);
        twips::setGeometry(picture, 4200, 2400, 1350, 900);
        cls_HTMLWebPublish::instance().of_Set(saveForWeb, forEmail, isTesting);
        save(*page, 0, 2);
    }
};

TEST_F(WebCard, PrefixesOnlyWhenPublishingForReal) {
    cls_HTMLWebPublish &publish = cls_HTMLWebPublish::instance();
    publish.ServerAddress = QStringLiteral("https://cards.test/");
    struct Case {
        bool saveForWeb, isTesting;
        const char *root;
    };
    for (const Case &c : {Case{false, false, ""}, Case{false, true, ""}, Case{true, true, ""},
                          Case{true, false, "https://cards.test/"}}) {
        publish.of_Set(c.saveForWeb, false, c.isTesting);
        const QString root = QLatin1String(c.root);
        EXPECT_EQ(publish.WebRoot(), root);
        EXPECT_EQ(publish.PicturePath(), root.isEmpty() ? root : root + "Picture/");
        EXPECT_EQ(publish.SoundPath(), root.isEmpty() ? root : root + "Sound/");
    }
}

// The publishing form refers to the server for the static set, the pictures and the
// voice; the page's own script and the music stay beside the page.
TEST_F(WebCard, PublishedCardRefersToTheServer) {
    const QString voice = work() + QStringLiteral("my voice.wav");
    {
        QFile file(voice);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
    }
    cls_HTMLWebPublish &publish = cls_HTMLWebPublish::instance();
    publish.ServerAddress = QStringLiteral("https://cards.test/");
    publish.of_Set(true, true, false);
    PageModel model;
    model.total = 2;
    model.caption = QStringLiteral("Card");
    model.innerWidth = 6000;
    model.innerHeight = 4500;
    model.backgroundPicture = QStringLiteral("sky blue.png");
    model.voiceFile = voice;
    model.music = QStringList{QStringLiteral("song.mid")};
    PageObject picture;
    picture.kind = cls_ObjType::Picture;
    picture.place = QRectF(300, 300, 1500, 900);
    picture.pictureFile = QStringLiteral("my cake.png");
    model.objects << picture;
    ASSERT_EQ(PageSetWriter::of_WritePage(work(), model, home.path() + QStringLiteral("html/")), 0);

    const QString html = ie(1);
    for (const char *reference :
         {"SRC='https://cards.test/$QLO$_main.js'", "SRC='https://cards.test/$QLO$_Anm.js'",
          "SRC='https://cards.test/$QLO$_Music.js'", "SRC='$QLO$_1.js'",
          "<img src='https://cards.test/$QLO$_mouse.gif'",
          "<img src=\"https://cards.test/$QLO$_next.gif\"",
          "background-image:url('https://cards.test/Picture/sky%20blue.png')",
          "<img src=\"https://cards.test/Picture/my%20cake.png\"",
          "src=\"https://cards.test/Sound/my%20voice.wav\"", "src=\"song.mid\""})
        EXPECT_TRUE(html.contains(QLatin1String(reference))) << reference;
    EXPECT_TRUE(layer(1).contains(
        QStringLiteral("<EMBED NAME='PageSound' SRC=\"https://cards.test/Sound/my%20voice.wav\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<script>var iobjTextBox</script>")));
    EXPECT_TRUE(
        readText(work() + QStringLiteral("$QLO$_1.js"))
            .contains(QStringLiteral("function fvAniInit()\r\n{\r\nanbForWebEmail = true\r\n")));
}

// On a card a visitor fills in, the title proposing the message becomes a text box as
// large as the title's box in characters, flat, unclipped and holding the proposal.
TEST_F(WebCard, YourMessageTitleBecomesTheTextBox) {
    saveCard(true, true, true);
    const QString html = ie(1), nc = layer(1);
    // A trial keeps every reference beside the page.
    EXPECT_TRUE(html.contains(QStringLiteral("SRC='$QLO$_main.js'")));
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"my%20cake.png\"")));
    // The caption band above the page stays empty.
    EXPECT_FALSE(html.contains(QStringLiteral("<center>Card</center>")));
    EXPECT_FALSE(html.contains(QStringLiteral("div1Frame03D")));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(24);
    font.setItalic(true);
    int height = 0;
    const int width = cls_CharWidth::of_Get(font, height);
    ASSERT_GT(width, 0);
    // The title's box is 400 x 120 pixels; titles are centred on a light grey.
    const int cols = int(std::nearbyint(400.0 / width)), rows = int(std::nearbyint(120.0 / height));
    const QString ieBox =
        QStringLiteral("<center><FORM name=EmailText><TEXTAREA WRAP='SOFT' NAME=EmailTextBox "
                       "COLS='%1' ROWS='%2' Style = 'font-family: DejaVu Sans;background-color: "
                       "#EFEFEF; color: #B4143C;font-size: 24pt;text-align: center;font-style: "
                       "italic;'>your message "
                       "for Anna</TEXTAREA></FORM></center><script>iobjTextBox = "
                       "document.EmailText.EmailTextBox</script>")
            .arg(int(std::nearbyint(cols * 1.35)))
            .arg(int(std::nearbyint(rows * 1.1)));
    EXPECT_TRUE(html.contains(ieBox)) << html.toStdString();
    const QString ncBox =
        QStringLiteral("<font face='DejaVu Sans' Point-size='24' color='#B4143C'><em><center><FORM "
                       "name=EmailText><TEXTAREA WRAP='SOFT' NAME=EmailTextBox COLS='%1' "
                       "ROWS='%2'>your message for Anna</TEXTAREA></FORM></center></em></font>")
            .arg(int(std::nearbyint(cols * 0.55)))
            .arg(int(std::nearbyint(rows * 0.6)));
    EXPECT_TRUE(nc.contains(ncBox)) << nc.toStdString();

    const QRegularExpression frame(QStringLiteral("<DIV ID=\"div1Frame0\" STYLE=\"([^\"]*)\""));
    const QString style = frame.match(html).captured(1);
    ASSERT_FALSE(style.isEmpty());
    EXPECT_FALSE(style.contains(QStringLiteral("overflow")));
    EXPECT_FALSE(frame.match(nc).captured(1).contains(QStringLiteral("clip")));
    // The script knows the frame as flat text.
    EXPECT_TRUE(readText(work() + QStringLiteral("$QLO$_1.js"))
                    .contains(QStringLiteral("iarAniDivData[1].bHas3D = false")));
}

// Web-card mode ends with its save: the next save writes the ordinary page again, and an
// ordinary title stays a title on a card.
TEST_F(WebCard, OrdinaryPagesOutsideTheCard) {
    saveCard(false, false, false);
    const QString html = ie(1);
    EXPECT_FALSE(html.contains(QStringLiteral("TEXTAREA")));
    EXPECT_FALSE(html.contains(QStringLiteral("iobjTextBox")));
    EXPECT_TRUE(html.contains(QStringLiteral("div1Frame03D")));
    EXPECT_TRUE(html.contains(QStringLiteral("<center>Card</center>")));
    EXPECT_FALSE(readText(work() + QStringLiteral("$QLO$_1.js")).contains("anbForWebEmail"));

    auto page = newPage();
    page->icls_DragDrop.of_CreateTitle(QStringLiteral("Happy birthday"), 600, 300, false);
    cls_HTMLWebPublish::instance().of_Set(true, true, true);
    save(*page, 0, 1);
    EXPECT_FALSE(ie(1).contains(QStringLiteral("TEXTAREA")));
    EXPECT_TRUE(ie(1).contains(QStringLiteral("Happy birthday")));
}

// A card takes the server's own static files over the ordinary ones; other saves do not.
TEST_F(WebCard, ServerStaticFilesReplaceTheOrdinaryOnes) {
    QTemporaryDir program;
    const QString from = program.path() + QStringLiteral("/html/");
    ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("WebPublish")));
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(from + QStringLiteral("$QLO$_main.js"), "ordinary");
    write(from + QStringLiteral("$QLO$_Anm.js"), "animation");
    write(from + QStringLiteral("WebPublish/$QLO$_main.js"), "server");
    write(from + QStringLiteral("WebPublish/$QLO$_Card.js"), "card");

    ASSERT_EQ(PageSetWriter::of_CopySTDFiles(from, work()), 0);
    EXPECT_EQ(readText(work() + QStringLiteral("$QLO$_main.js")), QStringLiteral("ordinary"));
    EXPECT_FALSE(QFileInfo::exists(work() + QStringLiteral("$QLO$_Card.js")));

    cls_HTMLWebPublish::instance().of_Set(true, true, true);
    ASSERT_EQ(PageSetWriter::of_CopySTDFiles(from, work()), 0);
    EXPECT_EQ(readText(work() + QStringLiteral("$QLO$_main.js")), QStringLiteral("server"));
    EXPECT_EQ(readText(work() + QStringLiteral("$QLO$_Anm.js")), QStringLiteral("animation"));
    EXPECT_EQ(readText(work() + QStringLiteral("$QLO$_Card.js")), QStringLiteral("card"));
}

// The average character follows the font: twice the size is about twice as wide, and the
// height is the font's line height.
TEST(CharWidth, FollowsTheFont) {
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPointSize(12);
    QFont large = small;
    large.setPointSize(24);
    int smallHeight = 0, largeHeight = 0;
    const int smallWidth = cls_CharWidth::of_Get(small, smallHeight);
    const int largeWidth = cls_CharWidth::of_Get(large, largeHeight);
    EXPECT_GT(smallWidth, 4);
    EXPECT_NEAR(largeWidth, 2 * smallWidth, 1);
    EXPECT_NEAR(largeHeight, 2 * smallHeight, 2);
    EXPECT_EQ(smallHeight, int(std::lround(QFontMetricsF(small).height())));
}

} // namespace
} // namespace html_test

/*
 * Checks the HTML page-set output end to end: HtmlPageTest fixtures build a sample page, save it
 * into a work folder and read back its two browser variants through ie() and layer(). save takes a
 * zero-based page index and the page total, so save(*page, 1, 3) produces $QLO$_ie2.htm and
 * $QLO$_2.js, while pagedescription::read takes the one-based page number. Several tests feed the
 * saved description to PageSetWriter and demand byte-identical output, so the window path and the
 * description path must stay in step. The rest check button bars, sound elements, slideshow
 * scripts, title frames and rich-text conversion on their own.
 */
#include "HtmlTestSupport.h"

#include "document/MailParameters.h"
#include "document/cls_ObjType.h"
#include "html/cls_HTMLPage.h"
#include "html/cls_HTMLRichText.h"
#include "html/cls_HTMLSlide.h"
#include "html/cls_HTMLTitleObj.h"
#include "html/PageDescription.h"
#include "html/PageSetWriter.h"
#include "util/RtfWriter.h"

#include <QDir>
#include <QRegularExpression>

namespace html_test {
namespace {

using PageSet = HtmlPageTest;

// Counts occurrences of part in text, narrowed from qsizetype to int so EXPECT_EQ can compare it
// with plain int literals.
int count(const QString &text, const QString &part) {
    return int(text.count(part));
}

// One save writes both page files and the page script; the first page brings the static
// set. Objects are numbered front to back and stand where the page window has them.
TEST_F(PageSet, SavedPageWritesItsFilesAndObjects) {
    // The second text's ~t splits the title into two frames, Hello and World, which is why the
    // script reports iFrameUBound = 1 for object 2.
    auto page = samplePage(QStringLiteral("Party"), QStringLiteral("Hello~tWorld"));
    // Index 0 of 2 makes this page number 1, the one that also copies the static set.
    save(*page, 0, 2);

    // Only _ie1, _nc1 and _1.js carry the page number; the other names are not per page.
    for (const char *name : {"$QLO$_ie1.htm", "$QLO$_nc1.htm", "$QLO$_1.js", "$QLO$_Index.htm",
                             "$QLO$_main.js", "$QLO$_Anm.js", "$QLO$_Music.js", "$QLO$_next.gif",
                             "$QLO$_SpeakerON.gif", "$QLO$_mouse.gif"})
        EXPECT_TRUE(QFileInfo::exists(work() + QLatin1String(name))) << name;

    const QString html = ie(1);
    EXPECT_TRUE(html.startsWith(
        QStringLiteral("<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Party</title>")));
    // Message 0, picture 1, title 2; z-order from 100 down.
    EXPECT_TRUE(html.contains(QStringLiteral("ID=\"div0Frame0\"")));
    // The picture, object 1, stands at 280,100 with 90 by 60 pixels; the same left and top reach
    // the script as iLeft and iTop.
    EXPECT_TRUE(
        html.contains(QStringLiteral("<DIV ID=\"div1\" STYLE=\"position:absolute; left:280px; "
                                     "top:100px; width:90px; height:60px;")));
    // The blank is URL-encoded in src, while alt keeps it as text.
    EXPECT_TRUE(html.contains(
        QStringLiteral("<img src=\"my%20cake.png\" alt=\"my cake\" width=\"90\" height=\"60\"")));
    // Counting down from 100 by object number, object 2, the title, gets 98.
    EXPECT_TRUE(html.contains(QStringLiteral("z-index:98;")));
    // 3-D title: a white copy at the frame's place and the coloured text a pixel lower
    // right; only the first frame shows at load.
    const QRegularExpression frame0(
        QStringLiteral("ID=\"div2Frame0\" STYLE=\"font-size:24pt;position:absolute; left:(\\d+)px; "
                       "top:(\\d+)px;"));
    const QRegularExpression frame03D(
        QStringLiteral("ID=\"div2Frame03D\" STYLE=\"font-size:24pt;position:absolute; "
                       "left:(\\d+)px; top:(\\d+)px;"));
    const auto plain = frame0.match(html), shifted = frame03D.match(html);
    ASSERT_TRUE(plain.hasMatch() && shifted.hasMatch());
    // The white copy sits at left 40; the coloured copy is exactly one pixel right and one pixel
    // down from it.
    EXPECT_EQ(plain.captured(1).toInt(), 40);
    EXPECT_EQ(shifted.captured(1).toInt(), 41);
    EXPECT_EQ(shifted.captured(2).toInt(), plain.captured(2).toInt() + 1);
    EXPECT_TRUE(html.contains(
        QStringLiteral("<font face=\"DejaVu Serif\" color=\"#FFFFFF\"><b>Hello</b></font>")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<font face=\"DejaVu Serif\" color=\"#B4143C\"><b>World</b></font>")));
    // Frame 1, World, starts hidden, so only frame 0 shows at load.
    EXPECT_TRUE(
        html.contains(QStringLiteral("ID=\"div2Frame1\" STYLE=\"font-size:24pt;position:absolute; "
                                     "visibility:hidden;")));
    // The message keeps its formatting.
    EXPECT_TRUE(html.contains(
        QStringLiteral("<div align=\"center\"><font face=\"DejaVu Sans\" size=\"4\" "
                       "color=\"#005A00\" style=\"font-size:14pt\"><b>Dear Anna,</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li><font face=\"DejaVu Sans\" size=\"2\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<u><em>bring cake</em></u>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<strike>and candles</strike>")));
    EXPECT_TRUE(html.contains(QStringLiteral("background-color:#E6F0FF;")));

    const QString script = readText(work() + QStringLiteral("$QLO$_1.js"));
    // The script's object array is made with 2 and filled per object index; the border width of 5
    // belongs to the message, object 0.
    EXPECT_TRUE(script.contains(QStringLiteral("iarAniDivData = faryAniMakeArray(2)")));
    EXPECT_TRUE(script.contains(
        QStringLiteral("iarAniDivData[1].iLeft = 280\r\niarAniDivData[1].iTop = 100")));
    EXPECT_TRUE(script.contains(QStringLiteral("iarAniDivData[2].iFrameUBound = 1")));
    EXPECT_TRUE(script.contains(QStringLiteral("iarAniDivData[0].iFrameBorderWidth = 5")));
    EXPECT_TRUE(script.contains(QStringLiteral("fvAniGo()")));
}

// The redirects of the two page kinds never send a browser back and forth.
TEST_F(PageSet, PagesRedirectOnlyAwayFromTheWrongObjectModel) {
    auto page = samplePage(QStringLiteral("One"), QStringLiteral("Hi"));
    save(*page, 0, 1);
    // The ie page leaves only when the browser has neither document.all nor getElementById; the
    // layer page leaves only when document.layers is missing.
    EXPECT_TRUE(ie(1).contains(QStringLiteral(
        "if(!document.all && !document.getElementById) window.location.replace('$QLO$_nc1.htm')")));
    EXPECT_TRUE(layer(1).contains(
        QStringLiteral("if(!document.layers) window.location.replace('$QLO$_ie1.htm')")));
    // A test on document.all alone must not appear, since it would send browsers that have only
    // getElementById to the layer page.
    EXPECT_FALSE(ie(1).contains(QStringLiteral("if(!document.all) ")));
}

// The program's save and qlotool's description reader give the same pages.
TEST_F(PageSet, DescriptionGivesTheSamePagesAsTheWindow) {
    auto page = samplePage(QStringLiteral("Party"), QStringLiteral("Hello~tWorld"));
    // Index 1 of 3, so page number 2; save returns the description file name that read takes
    // below.
    const QString pageFile = save(*page, 1, 3);
    const QString fromWindow = ie(2);
    const QString script = readText(work() + QStringLiteral("$QLO$_2.js"));

    // read takes the one-based number 2 and total 3, matching index 1 given to save.
    const std::optional<PageModel> model = pagedescription::read(work(), pageFile, 2, 3);
    ASSERT_TRUE(model);
    // Writing into a fresh folder keeps the window's files from being mistaken for the writer's
    // output.
    QTemporaryDir other;
    const QString folder = other.path() + QLatin1Char('/');
    // The page names my cake.png, so the second folder gets the same picture the first holds.
    QFile::copy(work() + QStringLiteral("my cake.png"), folder + QStringLiteral("my cake.png"));
    ASSERT_EQ(PageSetWriter::of_WritePage(folder, *model, home.path() + QStringLiteral("html/")),
              0);
    // The HTML and the script must both match the window's output byte for byte.
    EXPECT_EQ(readText(folder + QStringLiteral("$QLO$_ie2.htm")), fromWindow);
    EXPECT_EQ(readText(folder + QStringLiteral("$QLO$_2.js")), script);
    // Only the first page copies the static set.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("$QLO$_main.js")));
}

// An object with a click action shows the hand, whether the page comes from its window
// or from its description.
TEST_F(PageSet, ClickActionObjectsShowTheHand) {
    const QString pageFile = work() + QStringLiteral("$QLO$_PGhand.INI");
    QFile file(pageFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both controls are titles of the same size; they differ in their top and in the last Action
    // field, -1 for Control_0 and 0 for Control_1, and only Control_0 is expected to carry the
    // pointer cursor.
    file.write("[Page]\nProduct=QLO\nVersion=1.01\nText=Hand\nObject=0`~0`~6000`~4000\nCount=2\n"
               "[Control_0]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~-1\n"
               "Object=300`~300`~3000`~600`~255`~1\n"
               "[Control_1]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~0\n"
               "Object=300`~1300`~3000`~600`~255`~1\n");
    file.close();
    auto page = newPage();
    // The description is loaded into a page window before saving, so both outputs start from the
    // same file.
    ASSERT_EQ(page->of_Load(pageFile), 0);
    page->of_SetHtmlOutput(&output);
    // Index 1 makes the window write $QLO$_ie2.htm, the file ie(2) reads.
    ASSERT_EQ(page->of_Save(1, 1, pageFile), 0);
    const QString fromWindow = ie(2);
    // Captures the object number of every DIV whose style holds cursor:pointer; one digit is
    // enough for two objects.
    const QRegularExpression hand(QStringLiteral("<DIV ID=\"div(\\d)\" [^>]*cursor:pointer;"));
    QStringList withHand;
    for (auto it = hand.globalMatch(fromWindow); it.hasNext();)
        withHand << it.next().captured(1);
    EXPECT_EQ(withHand, QStringList({"0"}));

    // Page number 2 makes the writer overwrite the same $QLO$_ie2.htm, which must come out
    // unchanged.
    const std::optional<PageModel> model =
        pagedescription::read(work(), QStringLiteral("$QLO$_PGhand.INI"), 2, 2);
    ASSERT_TRUE(model);
    ASSERT_EQ(PageSetWriter::of_WritePage(work(), *model, home.path() + QStringLiteral("html/")),
              0);
    EXPECT_EQ(ie(2), fromWindow);
}

// A damaged object count in a received page neither stalls the reader nor invents objects.
TEST_F(PageSet, HugeObjectCountReadsTheObjectsThatExist) {
    QFile file(work() + QStringLiteral("$QLO$_PGcount.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Count claims two billion objects while only Control_0 exists; the model must hold exactly
    // that one control.
    file.write("[Page]\nProduct=QLO\nVersion=1.01\nCount=2000000000\n"
               "[Control_0]\nObjType=lbl_ObjTitle\nObject=300`~300`~3000`~600\n");
    file.close();
    const std::optional<PageModel> model =
        pagedescription::read(work(), QStringLiteral("$QLO$_PGcount.INI"), 1, 1);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->objects.size(), 1);
    EXPECT_EQ(model->objects[0].kind, cls_ObjType::Title);
}

// Every text of the mail is escaped and every file name URL-encoded.
TEST_F(PageSet, MailTextIsEscaped) {
    // The caption carries tags, an ampersand, quotes and %1, the second text a script element; %1
    // must come out unchanged in the title.
    auto page = samplePage(QStringLiteral("<b>Tom & \"Jerry\" 50%1</b>"),
                           QStringLiteral("<script>alert('x')</script>"));
    save(*page, 0, 1);
    // Both browser variants must escape alike.
    for (const QString &html : {ie(1), layer(1)}) {
        EXPECT_FALSE(html.contains(QStringLiteral("<script>alert")));
        EXPECT_FALSE(html.contains(QStringLiteral("<b>Tom")));
        // Apostrophes become &#39; along with the angle brackets.
        EXPECT_TRUE(
            html.contains(QStringLiteral("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;")));
        EXPECT_TRUE(html.contains(
            QStringLiteral("<title>&lt;b&gt;Tom &amp; &quot;Jerry&quot; 50%1&lt;/b&gt;</title>")));
        EXPECT_TRUE(html.contains(QStringLiteral("my%20cake.png")));
        EXPECT_FALSE(html.contains(QStringLiteral("my cake.png")));
    }
}

// A slideshow page loads the slideshow scripts and offers the stop control in both bars;
// a one-page mail never runs one.
TEST_F(PageSet, SlideShowPagesCarryTheSlideControls) {
    MailParameters mail;
    mail.SlideAutoRun = 1;
    mail.SlideAutoInterval = 7;
    // AutoRun is set, yet one page never counts as a slideshow; of_Create still returns 0 but
    // writes no $QLO$_SlideInfo.js.
    EXPECT_FALSE(cls_HTMLSlide::isOn(mail, 1));
    EXPECT_EQ(cls_HTMLSlide::of_Create(work(), mail, 1), 0);
    EXPECT_FALSE(QFileInfo::exists(work() + QStringLiteral("$QLO$_SlideInfo.js")));
    // With two pages the info script is written and carries SlideAutoInterval as iInterval.
    ASSERT_EQ(cls_HTMLSlide::of_Create(work(), mail, 2), 0);
    EXPECT_TRUE(readText(work() + QStringLiteral("$QLO$_SlideInfo.js"))
                    .contains(QStringLiteral("istSlideDivData.iInterval = 7\r\n")));

    auto page = samplePage(QStringLiteral("P"), QStringLiteral("Hi"));
    // Set before save so the saved page carries the slide scripts and controls.
    output.setSlideShow(true);
    save(*page, 1, 2);
    const QString html = ie(2);
    EXPECT_TRUE(html.contains(QStringLiteral("SRC='$QLO$_Slide.js'")));
    EXPECT_TRUE(html.contains(QStringLiteral("SRC='$QLO$_SlideInfo.js'")));
    // Four stop links across the two bars; the start link must appear at least once.
    EXPECT_EQ(count(html, QStringLiteral("<a href='#' onClick='fvSlideToggleShow(false)'>")), 4);
    EXPECT_TRUE(html.contains(QStringLiteral("onClick='fvSlideToggleShow(true)'")));
    // The page script carries the page's one-based number, 2.
    EXPECT_TRUE(readText(work() + QStringLiteral("$QLO$_2.js"))
                    .contains(QStringLiteral("istSlideDivData.iCurrentPage = 2")));
}

// Expected first bar for page number of total: links holds target|label pairs in document order,
// counter the text closing the bar's small element, empty for a one-page set.
struct BarCase {
    int number, total;
    QStringList links; // targets and labels in order
    QString counter;
};

// Navigation links and the page counter for first, middle and last pages.
TEST_F(PageSet, ButtonBarsLinkToNeighbourPages) {
    // A single page has no neighbours; in a set of three the first page lists Last before Next and
    // the last page Previous before First, while in a set of two each page offers only its one
    // neighbour.
    const QList<BarCase> cases = {
        {1, 1, {}, QString()},
        {1, 2, {"$QLO$_ie2.htm|Next Page"}, " (1-2) "},
        {2, 2, {"$QLO$_ie1.htm|Previous Page"}, " (2-2) "},
        {1, 3, {"$QLO$_ie3.htm|Last Page", "$QLO$_ie2.htm|Next Page"}, " (1-3) "},
        {3, 3, {"$QLO$_ie2.htm|Previous Page", "$QLO$_ie1.htm|First Page"}, " (3-3) "},
    };
    const QRegularExpression link(QStringLiteral("<a href=\"([^\"]+)\">([^<]+)</a>"));
    for (const BarCase &c : cases) {
        cls_HTMLPage page;
        // Opens the page directly by number and total with caption P, without a page window.
        ASSERT_EQ(page.of_Open(work(), c.number, c.total, QStringLiteral("P"), false), 0);
        page.of_AddButtons(200);
        ASSERT_EQ(page.of_Close(), 0);
        const QString html = ie(c.number);
        // Only the first bar is checked: the text from its DIV id up to the next closing DIV.
        const qsizetype from = html.indexOf(QStringLiteral("ID=\"divButtons1\""));
        const QString bar = html.mid(from, html.indexOf(QStringLiteral("</DIV>"), from) - from);
        QStringList found;
        for (auto it = link.globalMatch(bar); it.hasNext();) {
            const auto match = it.next();
            found << match.captured(1) + QLatin1Char('|') + match.captured(2);
        }
        EXPECT_EQ(found, c.links) << c.number << "/" << c.total;
        // The counter follows either the last link and a non-breaking space or, with no links, the
        // opening small tag directly.
        EXPECT_EQ(
            bar.contains(QStringLiteral("</a>&nbsp;") + c.counter + QStringLiteral("</small>")) ||
                bar.contains(QStringLiteral("<small>") + c.counter + QStringLiteral("</small>")),
            true)
            << c.number << "/" << c.total;
        // Every page, whatever its position, has exactly two button bars.
        EXPECT_EQ(count(html, QStringLiteral("ID=\"divButtons")), 2);
    }
}

// The page voice plays from an audio element only when it holds sound; music entries
// follow it.
TEST_F(PageSet, SoundElementsForVoiceAndMusic) {
    const QString shortVoice = work() + QStringLiteral("short.wav");
    const QString voice = work() + QStringLiteral("my voice.wav");
    // An empty voice file: the temporary opens it for writing and closes it at once.
    QFile(shortVoice).open(QIODevice::WriteOnly);
    {
        QFile file(voice);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 1000 bytes give this voice real content.
        file.write(QByteArray(1000, 'x'));
    }
    cls_HTMLPage page;
    ASSERT_EQ(page.of_Open(work(), 1, 1, QStringLiteral("P"), false), 0);
    // An empty voice must produce no PageSound element.
    page.of_AddSoundEmbeds(shortVoice, {});
    ASSERT_EQ(page.of_Close(), 0);
    EXPECT_FALSE(ie(1).contains(QStringLiteral("PageSound")));

    // Reopening the same object writes $QLO$_ie1.htm again, replacing the first result.
    ASSERT_EQ(page.of_Open(work(), 1, 1, QStringLiteral("P"), false), 0);
    page.of_AddSoundEmbeds(voice, {QStringLiteral("song one.mid")});
    ASSERT_EQ(page.of_Close(), 0);
    // Blanks in both names are URL-encoded; the music element is numbered from 1, apart from the
    // voice's PageSound.
    EXPECT_TRUE(ie(1).contains(
        QStringLiteral("<audio id='PageSound' preload='none' src=\"my%20voice.wav\"></audio>")));
    EXPECT_TRUE(ie(1).contains(
        QStringLiteral("<audio id='PageMusic1' preload='none' src=\"song%20one.mid\"></audio>")));
    // The layer page uses an EMBED named PageSound instead of an audio element.
    EXPECT_TRUE(
        layer(1).contains(QStringLiteral("<EMBED NAME='PageSound' SRC=\"my%20voice.wav\"")));
}

// The page voice's length reaches the page script, from the window and from the
// description alike; a page without a voice gives 0.
TEST_F(PageSet, VoiceLengthReachesTheScript) {
    const QString voice = work() + QStringLiteral("voice.wav");
    {
        QFile file(voice);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2000, 'x'));
    }
    auto page = samplePage(QStringLiteral("Party"), QStringLiteral("Hello"));
    page->of_SetSoundFile(voice);
    // A 2000-byte file cannot give 4321 by its size, so finding 4321 in the script and the
    // description ties both to the controller's value.
    controller.soundLength = 4321;
    const QString pageFile = save(*page, 0, 1);
    const QString script = readText(work() + QStringLiteral("$QLO$_1.js"));
    EXPECT_TRUE(script.contains(QStringLiteral("iarMusic[0].lLength = 4321\r\n")))
        << script.toStdString();

    const std::optional<PageModel> model = pagedescription::read(work(), pageFile, 1, 1);
    ASSERT_TRUE(model);
    // The description keeps the length as voiceLength.
    EXPECT_EQ(model->voiceLength, 4321);

    // Clearing the voice makes the next save write a length of 0.
    page->of_SetSoundFile(QString());
    save(*page, 0, 1);
    EXPECT_TRUE(readText(work() + QStringLiteral("$QLO$_1.js"))
                    .contains(QStringLiteral("iarMusic[0].lLength = 0\r\n")));
}

// A page that cannot be written fails with a box and leaves nothing half made.
TEST_F(PageSet, UnwritableFolderFailsWithABox) {
    // A model with nothing but a caption is enough to reach the file writing.
    PageModel model;
    model.caption = QStringLiteral("P");
    const QString missing = work() + QStringLiteral("gone/");
    // For a folder that does not exist the writer returns -1, shows a message box and does not
    // create the folder.
    EXPECT_EQ(PageSetWriter::of_WritePage(missing, model, home.path() + QStringLiteral("html/")),
              -1);
    EXPECT_FALSE(boxes.shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A caption in the title's markup and the HTML frames it should split into.
struct FramesCase {
    const char *caption;
    QStringList frames;
};

TEST(TitleFrames, CaptionsSplitIntoFrames) {
    // ~t and ~T both separate frames and ~n breaks a line inside one; outer blanks are trimmed, an
    // empty frame between two ~t becomes a bare <br>, a caption opening with ~t gives no frames,
    // and && stands for one ampersand before HTML escaping.
    const QList<FramesCase> cases = {
        {"  A~t~tB ", {"A", "<br>", "B"}},
        {"~tA", {}},
        {"one~ntwo~TThree", {"one<br>two", "Three"}},
        {"Tom && Jerry <3", {"Tom &amp; Jerry &lt;3"}},
    };
    for (const FramesCase &c : cases)
        EXPECT_EQ(cls_HTMLTitleObj::frames(QString::fromUtf8(c.caption)), c.frames) << c.caption;
}

// Rich text the program writes comes out with its formatting; an empty message gives
// nothing.
TEST(RichText, FormattingBecomesTags) {
    // Builds a right-aligned run of 10-point red text holding characters that need escaping.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    format.setFontPointSize(10);
    format.setForeground(QColor(255, 0, 0));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    cursor.insertText(QStringLiteral("a < b & \"c\""), format);
    // The text passes through the program's own RTF writer, so the reader sees the form the
    // program stores.
    const QString rtf = RtfWriter::write(document, 15);

    // true asks for the ie form: 10 points become size="2" plus an exact font-size style, and <, &
    // and the quotes are escaped.
    const QString ie = cls_HTMLRichText::of_RichText(rtf, true);
    EXPECT_EQ(ie, QStringLiteral("<div align=\"right\"><font face=\"DejaVu Sans\" size=\"2\" "
                                 "color=\"#FF0000\" style=\"font-size:10pt\">a &lt; b &amp; "
                                 "&quot;c&quot;</font></div>"));
    // Layer browsers drew small sizes one step smaller, so they get one step more.
    EXPECT_TRUE(cls_HTMLRichText::of_RichText(rtf, false).contains(QStringLiteral("size=\"3\"")));
    // An empty string and an RTF group with no text both give an empty result, not an empty div.
    EXPECT_EQ(cls_HTMLRichText::of_RichText(QString(), true), QString());
    EXPECT_EQ(cls_HTMLRichText::of_RichText(QStringLiteral("{\\rtf1 }"), true), QString());
}

} // namespace
} // namespace html_test

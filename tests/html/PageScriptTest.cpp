#include "HtmlTestSupport.h"

#include "document/cls_IOExtData.h"
#include "html/cls_HTMLAnimation.h"
#include "html/PageDescription.h"
#include "html/PageSetWriter.h"

#include <cmath>

namespace html_test {
namespace {

using PageScript = HtmlPageTest;

QString scriptOf(const QString &folder, int n) {
    return readText(folder + QStringLiteral("$QLO$_%1.js").arg(n));
}

// A page of two titles with click actions, the first roaming with a sound played twice,
// the second writing to an e-mail address without a sound.
const char *ClickPage =
    "[Page]\nProduct=QLO\nVersion=1.01\nText=Clicks\nObject=0`~0`~6000`~4000\nCount=2\n"
    "[Control_0]\nObjType=lbl_ObjTitle\nAction=0`~-1`~0`~-1\nText=Ring\n"
    "Object=300`~300`~3000`~600`~255`~1\n"
    "[Control_0_ClickAction]\nMessage=Say \"hi\" to C:\\me\nSound=ding me.wav\n"
    "Group1=2`~0`~0\nApplication=http://example.org/a b\n"
    "[Control_1]\nObjType=lbl_ObjTitle\nAction=0`~0`~0`~-1\nText=Mail\n"
    "Object=300`~1300`~3000`~600`~255`~1\n"
    "[Control_1_ClickAction]\nApplication=friend@example.org\n";

// Click actions and the random move reach the page script as their lines, in the object's
// order, and a click sound gets its hidden element in both page files; the description
// gives the same.
TEST_F(PageScript, ClickActionsAndRoamWriteTheirLines) {
    const QString pageFile = work() + QStringLiteral("$QLO$_PGclick.INI");
    {
        QFile file(pageFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ClickPage);
        QFile sound(work() + QStringLiteral("ding me.wav"));
        ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
        sound.write(QByteArray(2000, 'x'));
    }
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    page->of_SetHtmlOutput(&output);
    ASSERT_EQ(page->of_Save(0, 0, pageFile), 0);
    const QString script = scriptOf(work(), 1);
    const QString object0 =
        QStringLiteral("iarAniDivData[0].iLeft = 20\r\niarAniDivData[0].iTop = 20\r\n"
                       "iarAniDivData[0].bRoam = true\r\n"
                       "iarAniDivData[0].bClick = true\r\n"
                       "iarAniDivData[0].sClickSound = \"ding%20me.wav\"\r\n"
                       "iarAniDivData[0].iClickSoundRepeat = 2\r\n"
                       "iarAniDivData[0].sClickMessage = \"Say ''hi'' to C:\\\\me\"\r\n"
                       "iarAniDivData[0].sClickApplication = \"http://example.org/a%20b\"\r\n"
                       "iarAniDivData[1].iLeft = 20\r\n");
    EXPECT_TRUE(script.contains(object0)) << script.toStdString();
    EXPECT_TRUE(script.contains(
        QStringLiteral("iarAniDivData[1].iTop = 87\r\niarAniDivData[1].bClick = true\r\n"
                       "iarAniDivData[1].sClickSound = \"\"\r\n"
                       "iarAniDivData[1].iClickSoundRepeat = 1\r\n"
                       "iarAniDivData[1].sClickMessage = \"\"\r\n"
                       "iarAniDivData[1].sClickApplication = \"friend@example.org\"\r\n")))
        << script.toStdString();
    EXPECT_TRUE(ie(1).contains(
        QStringLiteral("<audio id='div0Sound' preload='auto' src=\"ding%20me.wav\"></audio>")));
    EXPECT_TRUE(layer(1).contains(QStringLiteral("<EMBED NAME='div0Sound' SRC=\"ding%20me.wav\" "
                                                 "LOOP=FALSE AUTOSTART=FALSE HIDDEN=TRUE "
                                                 "MASTERSOUND>")));
    EXPECT_FALSE(ie(1).contains(QStringLiteral("div1Sound")));
    EXPECT_FALSE(layer(1).contains(QStringLiteral("div1Sound")));

    const QString fromWindow = ie(1);
    const std::optional<PageModel> model =
        pagedescription::read(work(), QStringLiteral("$QLO$_PGclick.INI"), 1, 1);
    ASSERT_TRUE(model);
    ASSERT_EQ(PageSetWriter::of_WritePage(work(), *model, home.path() + QStringLiteral("html/")),
              0);
    EXPECT_EQ(scriptOf(work(), 1), script);
    EXPECT_EQ(ie(1), fromWindow);
}

// Line breaks in a message would end the script's string and stop the page: they are
// written escaped.
// The explore pattern and the after-repeat choice become the browser's action, repeat time
// and what happens at the end: patterns 0 and 1 make one pass; 1 and "then leave" hide.
TEST_F(PageScript, ExplorePatternsBecomeActionRepeatAndFinish) {
    struct Case {
        int pattern, repeat, after;
        const char *action;
        int repeatTime;
        const char *finish;
    };
    const Case cases[] = {{0, 5, -1, "REPEAT", 1, "STAY"}, {1, 5, 0, "REPEAT", 1, "HIDE"},
                          {2, 0, -1, "REPEAT", 0, "STAY"}, {2, 3, 1, "REPEAT", 3, "HIDE"},
                          {3, 2, 0, "SWING", 2, "STAY"},   {3, 4, 1, "SWING", 4, "HIDE"}};
    cls_HTMLAnimation script;
    ASSERT_EQ(script.of_Open(work(), 1, 400, 300, int(std::size(cases)), 0), 0);
    for (int m = 0; m < int(std::size(cases)); ++m) {
        script.ControlId(m);
        script.of_DivExplore(1, QStringLiteral("10, 20"), QStringLiteral("30, 40"),
                             cases[m].pattern, cases[m].repeat, cases[m].after);
    }
    ASSERT_EQ(script.of_Close(0, QString()), 0);
    const QString text = scriptOf(work(), 1);
    for (int m = 0; m < int(std::size(cases)); ++m) {
        const Case &c = cases[m];
        const QString d = QStringLiteral("iarAniDivData[%1].").arg(m);
        EXPECT_TRUE(text.contains(
            d + "iExploreUBound = 1\r\n" + d + "iExploreIndex = 0\r\n" + d +
            "iExploreLeft = new Array(10, 20)\r\n" + d + "iExploreTop = new Array(30, 40)\r\n" + d +
            "iExploreAction = aniEXPLORE_ACTION_" + c.action + "\r\n" + d +
            "iExploreRepeatTime = " + QString::number(c.repeatTime) + "\r\n" + d +
            "iExploreWhenFinish = aniEXPLORE_WHENFINISH_" + c.finish + "\r\n"))
            << m << text.toStdString();
    }
}

// A recorded path reaches the script in pixels of the page from a page window as from its
// description; fly data never does.
TEST_F(PageScript, ExplorePathFromWindowAndDescriptionAlike) {
    cls_IOExtData extData;
    extData.of_Register(work());
    const QString path = extData.of_SetData(QStringLiteral("0.250`~0.500`~0.500`~0.125`~"));
    const QString pageFile = work() + QStringLiteral("$QLO$_PGpath.INI");
    {
        QFile file(pageFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("[Page]\nProduct=QLO\nVersion=1.01\nText=Path\n"
                                   "Object=0`~0`~6000`~4000\nCount=1\n"
                                   "[Control_0]\nObjType=lbl_ObjTitle\nAction=-1`~0`~-1`~0\n"
                                   "Text=Go\nObject=300`~300`~3000`~600`~255`~1\n"
                                   "Fly=1`~100`~180`~0`~0`~`~0`~0`~0`~0\nExplore=2`~") +
                    path + QStringLiteral("`~2`~0`~0`~-1\n"))
                       .toUtf8());
    }
    auto page = newPage();
    ASSERT_EQ(page->of_Load(pageFile), 0);
    page->of_SetHtmlOutput(&output);
    ASSERT_EQ(page->of_Save(0, 0, pageFile), 0);
    const QString script = scriptOf(work(), 1);
    const double width = std::nearbyint(page->ii_ScaleWidth / 15);
    const double height = std::nearbyint(page->ii_ScaleHeight / 15);
    EXPECT_TRUE(script.contains(
        QStringLiteral("iarAniDivData[0].iExploreUBound = 1\r\n"
                       "iarAniDivData[0].iExploreIndex = 0\r\n"
                       "iarAniDivData[0].iExploreLeft = new Array(%1, %2)\r\n"
                       "iarAniDivData[0].iExploreTop = new Array(%3, %4)\r\n"
                       "iarAniDivData[0].iExploreAction = aniEXPLORE_ACTION_REPEAT\r\n"
                       "iarAniDivData[0].iExploreRepeatTime = 0\r\n"
                       "iarAniDivData[0].iExploreWhenFinish = aniEXPLORE_WHENFINISH_STAY\r\n")
            .arg(std::lround(0.25 * width))
            .arg(std::lround(0.5 * width))
            .arg(std::lround(0.5 * height))
            .arg(std::lround(0.125 * height))))
        << script.toStdString();
    EXPECT_FALSE(script.contains(QStringLiteral("Fly"), Qt::CaseInsensitive));

    const std::optional<PageModel> model =
        pagedescription::read(work(), QStringLiteral("$QLO$_PGpath.INI"), 1, 1);
    ASSERT_TRUE(model);
    ASSERT_EQ(PageSetWriter::of_WritePage(work(), *model, home.path() + QStringLiteral("html/")),
              0);
    EXPECT_EQ(scriptOf(work(), 1), script);
}

// The click lines of one object whose action has this message, target and repeat count.
QString clickLines(const QString &folder, const QString &message, const QString &target,
                   int repeat = 1) {
    cls_HTMLAnimation script;
    EXPECT_EQ(script.of_Open(folder, 1, 100, 100, 1, 0), 0);
    script.ControlId(0);
    script.of_DivMouseClickAction(QString(), repeat, message, target);
    EXPECT_EQ(script.of_Close(0, QString()), 0);
    EXPECT_TRUE(script.EmbededSound().isEmpty());
    return scriptOf(folder, 1);
}

// A message stays one script string: line breaks cannot end it, and the page script pasted
// into a mail's body cannot be ended or turned into a comment by it.
TEST_F(PageScript, MessagesStayInsideTheirString) {
    const struct {
        const char *message;
        const char *written;
    } cases[] = {
        {"one\r\ntwo\nthree", R"("one\ntwo\nthree")"},
        {"</script><b id=x>", R"("<\/script><b id=x>")"},
        {"</SCRIPT >", R"("<\/SCRIPT >")"},
        {"a <!-- b", R"("a <\!-- b")"},
        {"quote \" and \\", R"("quote '' and \\")"},
        {"para\u2028graph", R"("para\u2028graph")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const QString script = clickLines(work(), QString::fromUtf8(c.message), {});
        EXPECT_TRUE(script.contains(QStringLiteral("iarAniDivData[0].sClickMessage = ") +
                                    QLatin1String(c.written) + QStringLiteral("\r\n")))
            << script.toStdString();
    }
}

// A click opens a Web or e-mail address or a file of the page set; a script, data or local
// address would run inside the page, so it becomes no target at all.
TEST_F(PageScript, ClickTargetsAreWebAddressesOrFilesOfTheSet) {
    const struct {
        const char *target;
        const char *written;
    } cases[] = {
        {"http://example.org/a b", "http://example.org/a%20b"},
        {"HTTPS://example.org/\"q\"", "HTTPS://example.org/%22q%22"},
        {"mailto:ann@example.org", "mailto:ann@example.org"},
        {"friend@example.org", "friend@example.org"},
        {"www.example.org", "www.example.org"},
        {"notes 1.txt", "notes%201.txt"},
        {"1:2 #3.htm", "1%3A2%20%233.htm"},
        {"a:b.htm", ""},
        {"javascript:alert(1)", ""},
        {"JaVaScRiPt:alert(1)", ""},
        {" \tjava\nscript:alert(1)", ""},
        {"javascript:x@example.org", ""},
        {"vbscript:msgbox", ""},
        {"data:text/html,<b id=x>", ""},
        {"file:///etc/passwd", ""},
        {"//example.org/page", ""},
        {"../outside.htm", ""},
        {"sub\\page.htm", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        const QString script = clickLines(work(), {}, QString::fromUtf8(c.target));
        EXPECT_TRUE(script.contains(QStringLiteral("iarAniDivData[0].sClickApplication = \"") +
                                    QLatin1String(c.written) + QStringLiteral("\"\r\n")))
            << script.toStdString();
    }
}

// A stored repeat count is the dialog's: a damaged one cannot play the sound for ever.
TEST_F(PageScript, ClickSoundRepeatStaysInTheDialogsRange) {
    for (const auto &[stored, written] : {std::pair{0, 1}, std::pair{3, 3}, std::pair{1000000, 10}})
        EXPECT_TRUE(
            clickLines(work(), {}, {}, stored)
                .contains(
                    QStringLiteral("iarAniDivData[0].iClickSoundRepeat = %1\r\n").arg(written)))
            << stored;
}

} // namespace
} // namespace html_test

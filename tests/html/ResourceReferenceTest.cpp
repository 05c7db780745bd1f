/*
 * Checks how cls_HTMLResourceReference collects the files a mail's first page uses and rewrites
 * page lines to point at them. of_Register reads $QLO$_Mail.ini and the page description it lists,
 * giving each referenced file an entry with a role name, a duplicate flag and a content identifier
 * built from the fixed Stamp and the file name; with its second argument true it hands out full
 * paths instead. of_SetResourceReference then swaps quoted, URL-encoded names in a line for those
 * identifiers, while of_GetPageInfo and of_GetHotMailMessage extract colours, the background and
 * the message for a plain Web-mail form. Further tests feed damaged counts, impossible heights and
 * hostile file names.
 */
#include "HtmlTestSupport.h"

#include "document/cls_IOExtData.h"
#include "html/cls_HTMLResourceReference.h"
#include "html/cls_HTMLText.h"
#include "html/HtmlWords.h"

#include <QRegularExpression>
#include <QSet>

namespace html_test {
namespace {

using Ref = cls_HTMLResourceReference;

// A fixed time makes identifiers predictable; its digits, year first down to the seconds, open
// every identifier these tests expect.
const QDateTime Stamp(QDate(2001, 4, 22), QTime(14, 30, 0));

// Writes bytes to path and fails the test if the file cannot be created; an ASSERT in a void
// helper returns only from the helper, so the caller keeps running.
void put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Writes a mail description with a single page, the given page file.
void writeDescription(const QString &work, const QString &pageFile) {
    put(work + "$QLO$_Mail.ini",
        ("[Mail]\nProduct=QLO\nVersion=1.04\n[Page]\nCount=1\nPage_0=" + pageFile + "\n").toUtf8());
}

// A first page with a background, a voice, two pictures of one file, a click sound, a
// click target (a file and a Web address), music and a message, in a folder of its own.
class ResourceList : public ::testing::Test {
protected:
    // Every referenced file inside the folder, the program's own mouse and speaker images
    // included, exists with one byte; ../outside.gif is never created.
    ResourceList() {
        for (const char *file :
             {"back.jpg", "snd1.wav", "my pic.gif", "click.wav", "doc.txt", "tune.mid",
              "$QLO$_mouse.gif", "$QLO$_SpeakerON.gif", "$QLO$_SpeakerOFF.gif"})
            put(work() + file, "x");
        cls_IOExtData extData;
        extData.of_Register(work());
        // The message goes through cls_IOExtData, and the page keeps only the text of_SetData
        // returns for it.
        const QString text = extData.of_SetData("Hello~nworld <b>");
        writeDescription(work(), "$QLO$_PG1.INI");
        const QString d = "`~";
        // Control_1 names the same picture in capitals and clicks to a Web address; Control_2
        // names a picture outside the folder and clicks to a file; Control_3 is the message with
        // its font, its group and a box colour of 16777215.
        put(work() + "$QLO$_PG1.INI",
            ("[Page]\nProduct=QLO\nVersion=1.01\nObject=0" + d + "0" + d + "9000" + d + "6000" + d +
             "0" + d +
             "255\nPicture=back.jpg\nSound=snd1.wav\nCount=4\n"
             "[Control_0]\nPicture=my pic.gif\n"
             "[Control_1]\nPicture=MY PIC.GIF\n"
             "[Control_1_ClickAction]\nSound=click.wav\nApplication=https://example.org/\n"
             "[Control_2]\nPicture=../outside.gif\n"
             "[Control_2_ClickAction]\nApplication=doc.txt\n"
             "[Control_3]\nText=" +
             text + "\nFont=DejaVu Sans" + d + "1" + d + "0" + d + "24" + d + "0" + d + "1" + d +
             "400\nGroup1=255" + d + "2\nObject=0" + d + "0" + d + "100" + d + "100" + d +
             "16777215" + d +
             "1\n"
             "[Music]\nMusicCount=1\nMusic_1=tune.mid\n")
                .toUtf8());
    }
    // Folder path ending in a slash, since file names are joined to it directly.
    QString work() const { return m_dir.path() + '/'; }

    QTemporaryDir m_dir;
};

TEST_F(ResourceList, EveryFileOfTheFirstPageHasItsRoleAndDuplicatesAreMarked) {
    Ref refs;
    // false selects content identifiers; the true form at the end of the test gives full paths.
    ASSERT_EQ(refs.of_Register(work(), false, Stamp), 0);
    QStringList entries;
    // Each entry reads role, file name, and dup when an earlier entry already names the same file
    // in other letter case.
    for (int i = 0; i < refs.Count(); ++i)
        entries << refs.of_GetProperty(i) + " " + refs.of_GetFileNameAt(i) +
                       (refs.of_IsDupAt(i) ? " dup" : "");
    // The Web address and the name outside the folder cannot travel: no entry.
    EXPECT_EQ(
        entries,
        QStringList({"picBackgroundPicture back.jpg", "sndBackgroundSound snd1.wav",
                     "picControlPicture_0 my pic.gif", "picControlPicture_1 my pic.gif dup",
                     "sndControlClickSound_1 click.wav", "appControlClickApplication_2 doc.txt",
                     "appControlClickApplication_2 doc.txt dup", "sndBackgroundMusic_1 tune.mid",
                     "QLOMouse $QLO$_mouse.gif", "QLOSpeakerON $QLO$_SpeakerON.gif",
                     "QLOSpeakerOFF $QLO$_SpeakerOFF.gif"}));

    // dup starts true, so the second call must actively clear it.
    bool dup = true;
    EXPECT_EQ(refs.of_GetFileNameEx(Ref::ControlPicture(1), dup), "my pic.gif");
    EXPECT_TRUE(dup);
    EXPECT_EQ(refs.of_GetFileNameEx(Ref::ControlPicture(0), dup), "my pic.gif");
    EXPECT_FALSE(dup);
    // Control_1's click target is a Web address, so it has no file name.
    EXPECT_EQ(refs.of_GetFileName(Ref::ControlClickApplication(1)), "");
    // The identifier is the stamp's digits and the name without its blank, its dot turned into @;
    // $QLO$_ keeps only QLO_.
    EXPECT_EQ(refs.of_GetCIDByProperty(Ref::ControlPicture(0)), "20010422143000mypic@gif");
    EXPECT_EQ(refs.of_GetCIDByProperty(Ref::QLOSpeakerON()), "20010422143000QLO_SpeakerON@gif");
    // An empty name has an empty identifier.
    EXPECT_EQ(refs.of_GetCIDByFileName(""), "");

    // One identifier per distinct file.
    QSet<QString> files, identifiers;
    for (int i = 0; i < refs.Count(); ++i) {
        files.insert(refs.of_GetFileNameAt(i).toLower());
        identifiers.insert(refs.of_GetCIDByFileName(refs.of_GetFileNameAt(i)));
    }
    // Lowercasing makes MY PIC.GIF and my pic.gif one file; nine distinct files must give nine
    // identifiers.
    EXPECT_EQ(identifiers.size(), files.size());
    EXPECT_EQ(identifiers.size(), 9);

    Ref outlook;
    outlook.of_Register(work(), true, Stamp);
    // In the full-path form the identifier is the folder plus the file name.
    EXPECT_EQ(outlook.of_GetCIDByProperty(Ref::BackgroundSound()), work() + "snd1.wav");
}

TEST_F(ResourceList, LinesAreRewrittenToIdentifiers) {
    Ref refs;
    refs.of_Register(work(), false, Stamp);
    const QString picture = "cid:20010422143000mypic@gif";
    // A name is rewritten only when the whole encoded name stands between matching quotes, and
    // then everywhere it does; an id that merely contains url is not a background; the page frame
    // loses its background image, while another box gets a placeholder background, a hidden image
    // holding the identifier and a script copying that image's src into the box's style.
    const struct {
        const char *name;
        QString line;
        QString expected;
    } cases[] = {
        {"picture with a blank", "<img src=\"my%20pic.gif\" width='90'>",
         "<img src=\"" + picture + "\" width='90'>"},
        {"every occurrence", "a('my%20pic.gif'); b(\"my%20pic.gif\")",
         "a('" + picture + "'); b(\"" + picture + "\")"},
        {"voice", "<audio id='PageSound' src=\"snd1.wav\"></audio>",
         "<audio id='PageSound' src=\"cid:20010422143000snd1@wav\"></audio>"},
        {"\"url\" in a word", "<img id=\"curly\" src=\"back.jpg\">",
         "<img id=\"curly\" src=\"cid:20010422143000back@jpg\">"},
        {"not between quotes", "<!-- snd1.wav -->", "<!-- snd1.wav -->"},
        {"half quoted", "x='snd1.wav;'", "x='snd1.wav;'"},
        {"page frame",
         "<div id=\"divPage\" style=\"left:10px; background-image:url('back.jpg');\">",
         "<div id=\"divPage\" style=\"left:10px; \">"},
        {"background of another box",
         "<div id=\"div1\" style=\"background-image:url('back.jpg');\">",
         "<div id=\"div1\" style=\"background-image:url('NotExist.gif');\">\n"
         "<div><img id=PICdiv1 src=\"cid:20010422143000back@jpg\"></div>\n"
         "<script>div1.style.cssText += '; background-image:url(' +PICdiv1.src + ');'\n"
         "PICdiv1.style.visibility='hidden'\n</script>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString line = c.line;
        // Each case rewrites its own copy of the line in place.
        refs.of_SetResourceReference(line);
        EXPECT_EQ(line, c.expected);
    }
    Ref outlook;
    outlook.of_Register(work(), true, Stamp);
    QString line = "<img src=\"my%20pic.gif\">";
    outlook.of_SetResourceReference(line);
    // The full-path form puts back the plain name, blank included, not the encoded one.
    EXPECT_EQ(line, "<img src=\"" + work() + "my pic.gif\">");
}

TEST_F(ResourceList, PageInformationAndThePlainMessage) {
    Ref refs;
    refs.of_Register(work(), false, Stamp);
    QString background;
    // The stored page colour 255 comes back as FF0000, and the background file name arrives
    // through the out parameter.
    EXPECT_EQ(refs.of_GetPageInfo(background), "FF0000");
    EXPECT_EQ(background, "back.jpg");

    QString message, backColor, height;
    // The height 400 comes from the page's 6000 stored units and the back colour from the message
    // box's 16777215.
    ASSERT_EQ(refs.of_GetHotMailMessage(message, backColor, height), 0);
    EXPECT_EQ(height, "400");
    EXPECT_EQ(backColor, "FFFFFF");
    // The expected wrapper comes from cls_HTMLText set to DejaVu Sans, bold, underline and red,
    // the run the message's Font and Group1 entries are expected to give.
    cls_HTMLText run;
    run.FontFace = "DejaVu Sans";
    run.FontBold = true;
    run.FontUnderline = true;
    run.FontColor = QColor(255, 0, 0);
    QString closing;
    const QString opening = run.of_Font(closing, true);
    // ~n became <br> and the stored <b> is escaped; 24 points appear both as point-size and as
    // size 6.
    EXPECT_EQ(message, opening + "<font point-size='24'><font size='6'>Hello<br>world &lt;b&gt;" +
                           "</font></font>" + closing);
}

// A page may come from anyone: counts far beyond what it holds end at its last object and
// its last music entry.
TEST(ResourceCounts, HugeCountsStopAtWhatThePageHolds) {
    // objects: the click sound under Control_1, which has no section of its own, is not listed;
    // music: Music_1 is listed but Music_3, after the gap at 2, is not; message: Control_1's Text
    // still yields Hello from the data file.
    const struct {
        const char *name;
        QByteArray page;
        QStringList entries;
        QString message;
    } cases[] = {
        {"objects", "[Page]\nProduct=QLO\nVersion=1.01\nCount=2147483647\n"
                    "[Control_0]\nPicture=a.gif\n[Control_1_ClickAction]\nSound=b.wav\n",
         {"picControlPicture_0 a.gif"}, ""},
        {"music", "[Page]\nProduct=QLO\nVersion=1.01\nCount=0\n"
                  "[Music]\nMusicCount=2147483647\nMusic_1=b.wav\nMusic_3=a.gif\n",
         {"sndBackgroundMusic_1 b.wav"}, ""},
        {"message", "[Page]\nProduct=QLO\nVersion=1.01\nCount=999999999\n"
                    "[Control_0]\nPicture=a.gif\n[Control_1]\nText=0:5\n",
         {"picControlPicture_0 a.gif"}, "Hello"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString work = dir.path() + '/';
        for (const char *file : {"a.gif", "b.wav"})
            put(work + file, "x");
        // The data file the message case's Text points into.
        put(work + "$QLO$_ExtData.dat", "Hello");
        writeDescription(work, "$QLO$_PG1.INI");
        put(work + "$QLO$_PG1.INI", c.page);
        Ref refs;
        ASSERT_EQ(refs.of_Register(work, false, Stamp), 0);
        QStringList entries;
        for (int i = 0; i < refs.Count(); ++i)
            if (!refs.of_GetProperty(i).startsWith("QLO"))
                entries << refs.of_GetProperty(i) + " " + refs.of_GetFileNameAt(i);
        EXPECT_EQ(entries, c.entries);
        QString message, backColor, height;
        ASSERT_EQ(refs.of_GetHotMailMessage(message, backColor, height), 0);
        // Only the message case may find Hello in the message.
        EXPECT_EQ(message.contains("Hello"), !c.message.isEmpty()) << message.toStdString();
    }
}

// The Web-mail table is as high as the page; a height no page has gives a bounded number.
TEST(ResourceHeights, PageHeightIsAWholeNumberOfPixels) {
    // 6000 units give 400 pixels, fifteen units a pixel; infinite, undefined and negative heights
    // give 0, and a huge one stops at 666667.
    for (const auto &[stored, pixels] :
         {std::pair{"6000", "400"}, std::pair{"inf", "0"}, std::pair{"nan", "0"},
          std::pair{"-30", "0"}, std::pair{"1e300", "666667"}}) {
        SCOPED_TRACE(stored);
        QTemporaryDir dir;
        const QString work = dir.path() + '/';
        writeDescription(work, "$QLO$_PG1.INI");
        put(work + "$QLO$_PG1.INI",
            QByteArray("[Page]\nProduct=QLO\nVersion=1.01\nObject=0`~0`~9000`~") + stored + "\n");
        Ref refs;
        ASSERT_EQ(refs.of_Register(work, false, Stamp), 0);
        QString message, backColor, height;
        ASSERT_EQ(refs.of_GetHotMailMessage(message, backColor, height), 0);
        EXPECT_EQ(height, pixels);
    }
}

// Identifiers stand in attributes and mail headers: whatever a name holds, they are made of
// plain characters, and names that differ only in what was left out keep their own.
TEST(ResourceIdentifiers, PlainAndDistinctWhateverTheNames) {
    QTemporaryDir dir;
    const QString work = dir.path() + '/';
    // Names with a blank, quotes, markup and non-ASCII letters; ab.png and a b.png differ only in
    // the blank the identifier drops.
    const QStringList names = {"ab.png",     "a b.png",    "a'b.png", "x.p\"ng'><b id=x>",
                               "\u00fc.png", "\u00e9.png", "tune.mid"};
    QString controls;
    for (int m = 0; m < names.size(); ++m) {
        put(work + names[m], "x");
        controls += QString("[Control_%1]\nPicture=%2\n").arg(m).arg(names[m]);
    }
    writeDescription(work, "$QLO$_PG1.INI");
    put(work + "$QLO$_PG1.INI",
        QString("[Page]\nProduct=QLO\nVersion=1.01\nCount=%1\n").arg(names.size()).toUtf8() +
            controls.toUtf8());
    Ref refs;
    ASSERT_EQ(refs.of_Register(work, false, Stamp), 0);
    // Allowed: letters, digits, dot, underscore and hyphen, then one @ and only the same set after
    // it.
    const QRegularExpression plain("^[A-Za-z0-9._-]+@[A-Za-z0-9._-]*$");
    QSet<QString> identifiers;
    for (const QString &name : names) {
        const QString cid = refs.of_GetCIDByFileName(name);
        EXPECT_TRUE(plain.match(cid).hasMatch()) << cid.toStdString();
        // No dot may stand before the @, as the name's dot becomes the @.
        EXPECT_FALSE(cid.section('@', 0, 0).contains('.')) << cid.toStdString();
        identifiers.insert(cid);
    }
    EXPECT_EQ(identifiers.size(), names.size());
    EXPECT_EQ(refs.of_GetCIDByFileName("ab.png"), "20010422143000ab@png");
    // a b.png would get ab.png's identifier and, registered later, takes the -1 suffix instead.
    EXPECT_EQ(refs.of_GetCIDByFileName("a b.png"), "20010422143000ab@png-1");
}

// The first page as the program saves it, with its real page files.
using ResourcePage = HtmlPageTest;

TEST_F(ResourcePage, RewrittenLinesOfASavedPageNameOnlyIdentifiers) {
    auto page = samplePage("Page 1", "Hello");
    // A background whose name has a blank adds one more encoded name to rewrite.
    ASSERT_EQ(page->of_LoadBackgroundPicture(
                  writePicture("back ground.png", QColor(200, 200, 255), QSize(40, 40))),
              0);
    // save returns the page description name, which the mail description lists as its only page.
    writeDescription(work(), save(*page, 0, 1));
    Ref refs;
    ASSERT_EQ(refs.of_Register(work(), false, Stamp), 0);
    // The sample page's picture is control 1.
    ASSERT_EQ(refs.of_GetFileName(Ref::ControlPicture(1)), "my cake.png");
    ASSERT_FALSE(refs.of_GetFileName(Ref::BackgroundPicture()).isEmpty());

    QStringList rewritten;
    // Lines are rewritten one at a time, as of_SetResourceReference takes a single line.
    for (QString line : ie(1).split('\n')) {
        refs.of_SetResourceReference(line);
        rewritten << line;
    }
    const QString html = rewritten.join('\n');
    // No registered file may remain anywhere in the page as a quoted, URL-encoded name.
    for (int i = 0; i < refs.Count(); ++i) {
        const QString name = refs.of_GetFileNameAt(i);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(html.contains("\"" + htmlwords::url(name) + "\"") ||
                     html.contains("'" + htmlwords::url(name) + "'"));
    }
    EXPECT_TRUE(html.contains("\"cid:20010422143000mycake@png\""));
    // The program's own mouse image is rewritten as well.
    EXPECT_TRUE(html.contains("cid:20010422143000QLO_mouse@gif"));
}

} // namespace
} // namespace html_test

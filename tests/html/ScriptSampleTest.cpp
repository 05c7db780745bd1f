#include "HtmlTestSupport.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_ObjType.h"
#include "document/MailParameters.h"
#include "html/cls_HTMLSlide.h"
#include "html/PageDescription.h"
#include "html/PageSetWriter.h"

#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace html_test {
namespace {

using ScriptSample = HtmlPageTest;

constexpr int TuneNotes = 6;

// A standard MIDI file of one track at 120 beats a minute with these notes, an eighth each,
// and then the bytes of tail.
QByteArray midiFile(const QList<int> &notes, std::initializer_list<int> tail = {}) {
    QByteArray track;
    const auto event = [&track](std::initializer_list<int> bytes) {
        for (int b : bytes)
            track.append(char(b));
    };
    event({0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20});
    for (int note : notes) {
        event({0x00, 0x90, note, 100});
        event({0x30, 0x80, note, 0});
    }
    event(tail);
    event({0x00, 0xff, 0x2f, 0x00});
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
    const quint32 size = quint32(track.size());
    for (int shift : {24, 16, 8, 0})
        file.append(char((size >> shift) & 0xff));
    return file + track;
}

void writeFile(const QString &path, const QByteArray &data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

PageObject picture(const QString &file, const QRectF &place) {
    PageObject object;
    object.kind = cls_ObjType::Picture;
    object.place = place;
    object.pictureFile = file;
    object.pictureSize = QSize(int(place.width() / 15), int(place.height() / 15));
    return object;
}

// The folder named by QUILLO_HTML_SAMPLE_DIR with suffix, emptied, or empty when unset.
QString sampleFolder(const char *suffix) {
    const QByteArray target = qgetenv("QUILLO_HTML_SAMPLE_DIR");
    if (target.isEmpty()) return {};
    const QString folder =
        QString::fromLocal8Bit(target) + QLatin1String(suffix) + QLatin1Char('/');
    QDir(folder).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

// The page of the script browser test (tests/html/scripts.test.js): a roaming picture,
// pictures with a message, a Web address and a sound played twice, the page voice and a
// MIDI tune.
TEST_F(ScriptSample, WritesClickAndSoundPage) {
    QString folder = sampleFolder("-scripts");
    if (folder.isEmpty()) folder = work();
    writePicture(QStringLiteral("dot.png"), QColor(200, 40, 40), QSize(60, 40));
    writeFile(work() + QStringLiteral("ding.wav"), waveFile());
    writeFile(work() + QStringLiteral("voice.wav"), waveFile());
    QList<int> notes;
    for (int i = 0; i < TuneNotes; ++i)
        notes << 60 + 2 * i;
    writeFile(work() + QStringLiteral("tune.mid"), midiFile(notes));
    for (const QString &name : QDir(work()).entryList(QDir::Files))
        if (work() != folder) ASSERT_TRUE(QFile::copy(work() + name, folder + name));

    PageModel page;
    page.caption = QStringLiteral("Scripts");
    page.innerWidth = 6000;
    page.innerHeight = 4500;
    page.backColor = QColor(255, 255, 240);
    page.voiceFile = folder + QStringLiteral("voice.wav");
    page.voiceLength = 500;
    page.music = {QStringLiteral("tune.mid")};
    PageObject roamer = picture(QStringLiteral("dot.png"), QRectF(3000, 1500, 900, 600));
    roamer.roam = true;
    PageObject message = picture(QStringLiteral("dot.png"), QRectF(300, 300, 900, 600));
    message.clickAction = true;
    message.clickMessage = QStringLiteral("Happy \"birthday\"");
    PageObject web = picture(QStringLiteral("dot.png"), QRectF(300, 1200, 900, 600));
    web.clickAction = true;
    web.clickTarget = QStringLiteral("http://example.invalid/card page.htm");
    PageObject sound = picture(QStringLiteral("dot.png"), QRectF(300, 2100, 900, 600));
    sound.clickAction = true;
    sound.clickSound = QStringLiteral("ding.wav");
    sound.clickSoundRepeat = 2;
    page.objects = {roamer, message, web, sound};
    ASSERT_EQ(PageSetWriter::of_WritePage(folder, page, home.path() + QStringLiteral("html/")), 0);

    writeFile(folder + QStringLiteral("expected.json"),
              QJsonDocument(QJsonObject{{"tuneNotes", TuneNotes},
                                        {"message", "Happy ''birthday''"},
                                        {"web", "http://example.invalid/card%20page.htm"}})
                  .toJson());
}

// A page whose tune holds one note and then a text event with a five-byte length that
// once turned negative and sent the page's reader back for ever, for the script browser
// test.
TEST_F(ScriptSample, WritesCraftedTunePage) {
    QString folder = sampleFolder("-tune");
    if (folder.isEmpty()) folder = work();
    writeFile(folder + QStringLiteral("crafted.mid"),
              midiFile({60}, {0x00, 0xff, 0x01, 0x8f, 0xff, 0xff, 0xff, 0x78}));
    PageModel page;
    page.caption = QStringLiteral("Crafted tune");
    page.innerWidth = 6000;
    page.innerHeight = 4500;
    page.music = {QStringLiteral("crafted.mid")};
    ASSERT_EQ(PageSetWriter::of_WritePage(folder, page, home.path() + QStringLiteral("html/")), 0);
    // The page carries the tune itself, for a page opened from its file.
    EXPECT_TRUE(
        readText(folder + QStringLiteral("$QLO$_ie1.htm")).contains(QStringLiteral("data-midi='")));
    writeFile(folder + QStringLiteral("expected.json"),
              QJsonDocument(QJsonObject{{"notesBeforeDamage", 1}}).toJson());
}

// A slideshow of three pages, two seconds a page, for the script browser test.
TEST_F(ScriptSample, WritesSlideShow) {
    QString folder = sampleFolder("-slides");
    if (folder.isEmpty()) folder = work();
    MailParameters mail;
    mail.SlideAutoRun = 1;
    mail.SlideAutoInterval = 2;
    ASSERT_EQ(cls_HTMLSlide::of_Create(folder, mail, 3), 0);
    for (int n = 1; n <= 3; ++n) {
        PageModel page;
        page.number = n;
        page.total = 3;
        page.caption = QStringLiteral("Slide %1").arg(n);
        page.innerWidth = 6000;
        page.innerHeight = 4500;
        page.backColor = QColor::fromHsv(n * 100, 60, 250);
        page.slideShow = true;
        ASSERT_EQ(PageSetWriter::of_WritePage(folder, page, home.path() + QStringLiteral("html/")),
                  0);
    }
    EXPECT_TRUE(readText(folder + QStringLiteral("$QLO$_2.js"))
                    .contains(QStringLiteral("istSlideDivData.iCurrentPage = 2")));
}

// The page of the animation browser test (tests/html/animation.test.js), written from its
// page description as a saved mail holds it: a roaming picture that also flies (flying
// stays out of the browser) and a picture that swings twice along a recorded path and
// then leaves.
TEST_F(ScriptSample, WritesAnimationPage) {
    QString folder = sampleFolder("-anim");
    if (folder.isEmpty()) folder = work();
    writePicture(QStringLiteral("dot.png"), QColor(40, 90, 200), QSize(30, 30));
    if (work() != folder) {
        ASSERT_TRUE(QFile::copy(work() + QStringLiteral("dot.png"), folder + "dot.png"));
    }
    const QString d = cls_IOItem::DELIMITOR;
    cls_IOExtData extData;
    extData.of_Register(folder);
    const QString path =
        extData.of_SetData(QStringList{"0.100", "0.100", "0.300", "0.100", "0.500", "0.300",
                                       "0.300", "0.500", "0.100", "0.500", ""}
                               .join(d));
    writeFile(folder + QStringLiteral("$QLO$_PGanim.INI"),
              (QStringLiteral("[Page]\nProduct=QLO\nVersion=1.01\nText=Animation\n"
                              "Object=0`~0`~6000`~4500`~0`~16777215\nCount=2\n"
                              "[Control_0]\nObjType=pic_ObjPicture\nPicture=dot.png\n"
                              "Object=3000`~1500`~450`~450\nAction=-1`~-1`~0`~0\n"
                              "Fly=1`~100`~180`~0`~0`~`~0`~0`~0`~0\n"
                              "[Control_1]\nObjType=pic_ObjPicture\nPicture=dot.png\n"
                              "Object=600`~600`~450`~450\nAction=0`~0`~-1`~0\nExplore=5`~") +
               path + QStringLiteral("`~3`~2`~0`~1\n"))
                  .toUtf8());
    const std::optional<PageModel> page =
        pagedescription::read(folder, QStringLiteral("$QLO$_PGanim.INI"), 1, 1);
    ASSERT_TRUE(page);
    ASSERT_EQ(PageSetWriter::of_WritePage(folder, *page, home.path() + QStringLiteral("html/")), 0);
    const QString script = readText(folder + QStringLiteral("$QLO$_1.js"));
    EXPECT_TRUE(script.contains(QStringLiteral("iarAniDivData[0].bRoam = true\r\n")));
    EXPECT_FALSE(script.contains(QStringLiteral("Fly"), Qt::CaseInsensitive));
    EXPECT_TRUE(script.contains(
        QStringLiteral("iarAniDivData[1].iExploreUBound = 4\r\n"
                       "iarAniDivData[1].iExploreIndex = 0\r\n"
                       "iarAniDivData[1].iExploreLeft = new Array(40, 120, 200, 120, 40)\r\n"
                       "iarAniDivData[1].iExploreTop = new Array(30, 30, 90, 150, 150)\r\n"
                       "iarAniDivData[1].iExploreAction = aniEXPLORE_ACTION_SWING\r\n"
                       "iarAniDivData[1].iExploreRepeatTime = 2\r\n"
                       "iarAniDivData[1].iExploreWhenFinish = aniEXPLORE_WHENFINISH_HIDE\r\n")))
        << script.toStdString();
}

} // namespace
} // namespace html_test

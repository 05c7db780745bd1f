#include "HtmlTestSupport.h"

#include "document/MailParameters.h"
#include "html/cls_HTMLSlide.h"
#include "html/cls_HTMLWebPublish.h"
#include "sound/cls_Music.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace html_test {
namespace {

using BrowserSample = HtmlPageTest;

QJsonObject box(const QString &id, const QRect &rect, const QString &text) {
    // The page frame stands at (10, 47) with a one-pixel border round its inner area.
    return QJsonObject{{"id", id},
                       {"left", rect.x() + 11},
                       {"top", rect.y() + 48},
                       {"width", rect.width()},
                       {"height", rect.height()},
                       {"text", text}};
}

// Replaces the folder with a copy of the work folder's files.
void copyFolder(const QString &from, const QString &folder) {
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + name, folder + name)) << name.toStdString();
}

// A mail of three pages for the browser test (tests/html/browser.test.js), which runs
// this case with QUILLO_HTML_SAMPLE_DIR set: the page set, the boxes where the page windows
// show their objects, and a grab of the first page window.
TEST_F(BrowserSample, WritesThreePages) {
    const QByteArray target = qgetenv("QUILLO_HTML_SAMPLE_DIR");
    // With the slideshow on, its scripts load too.
    MailParameters mail;
    mail.SlideAutoRun = 1;
    output.setSlideShow(cls_HTMLSlide::isOn(mail, 3));
    ASSERT_EQ(cls_HTMLSlide::of_Create(work(), mail, 3), 0);
    QJsonArray pages;
    for (int n = 1; n <= 3; ++n) {
        auto page = samplePage(QStringLiteral("Page %1").arg(n),
                               QStringLiteral("Hello %1~tSecond frame").arg(n));
        const QList<QWidget *> objects = objectsFrontToBack(*page);
        ASSERT_EQ(objects.size(), 3);
        if (n == 2) {
            // The second page's music list goes into its page script as it is stored.
            const QString file = cls_IOPage().of_Create(work(), QString());
            for (const char *name : {"a.wav", "b.wav"}) {
                QFile wave(work() + QLatin1String(name));
                ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
                wave.write(waveFile());
            }
            cls_Music music;
            music.of_Register(file);
            music.setEntries({{QStringLiteral("a.wav"), 1500}, {QStringLiteral("b.wav"), 2500}});
            music.setPlayCount(3);
            music.setPlayRandom(true);
            page->of_SetMusic(&music);
            page->of_SetHtmlOutput(&output);
            ASSERT_EQ(page->of_Save(1, 2, file), 0);
            page->of_SetMusic(nullptr);
        } else {
            save(*page, n - 1, 3);
        }
        // The title's first frame is one pixel smaller for its 3-D copy.
        const QRect title = objects[2]->geometry().adjusted(0, 0, -1, -1);
        pages.append(QJsonObject{
            {"caption", page->windowTitle()},
            {"boxes", QJsonArray{box("div0", objects[0]->geometry(), QString()),
                                 // The message's text stands five pixels inside its box.
                                 box("div0Frame0", objects[0]->geometry().adjusted(5, 5, -5, -5),
                                     "Dear Anna,"),
                                 box("div1", objects[1]->geometry(), QString()),
                                 box("div2Frame0", title, QStringLiteral("Hello %1").arg(n))}}});
        if (n == 1 && !target.isEmpty()) {
            page->show();
            ASSERT_TRUE(page->grab().save(work() + QStringLiteral("page-window.png")));
        }
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(ie(n).contains(QStringLiteral("<title>Page %1</title>").arg(n))) << n;
    QFile expected(work() + QStringLiteral("expected.json"));
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    const QJsonObject music{
        {"lengths", QJsonArray{1500, 2500}}, {"playCount", 3}, {"random", true}};
    expected.write(QJsonDocument(QJsonObject{{"pages", pages}, {"music", music}}).toJson());
    expected.close();
    if (target.isEmpty()) return;

    const QString folder = QString::fromLocal8Bit(target) + QLatin1Char('/');
    copyFolder(work(), folder);
}

// The trial form of a web card for the browser test, written to the sample folder's
// "-webcard" sibling: a page whose "Your Message" title is the visitor's text box.
TEST_F(BrowserSample, WritesWebCard) {
    auto page = newPage();
    page->setWindowTitle(QStringLiteral("Card"));
    QWidget *title =
        page->icls_DragDrop.of_CreateTitle(QStringLiteral("Your Message here"), 600, 300, false);
    twips::setGeometry(title, 600, 300, 6000, 1800);
    cls_HTMLWebPublish::instance().of_Set(true, true, true);
    save(*page, 0, 1);
    cls_HTMLWebPublish::instance().of_Set(false, false, true);
    ASSERT_TRUE(ie(1).contains(QStringLiteral("TEXTAREA")));
    QFile expected(work() + QStringLiteral("expected.json"));
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    expected.write(
        QJsonDocument(QJsonObject{{"box", box("div0Frame0", title->geometry(), QString())}})
            .toJson());
    expected.close();
    const QByteArray target = qgetenv("QUILLO_HTML_SAMPLE_DIR");
    if (target.isEmpty()) return;

    const QString folder = QString::fromLocal8Bit(target) + QStringLiteral("-webcard/");
    copyFolder(work(), folder);
}

} // namespace
} // namespace html_test

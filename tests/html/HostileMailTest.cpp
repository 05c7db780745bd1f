#include "HtmlTestSupport.h"

#include "document/cls_IOExtData.h"
#include "document/MailParameters.h"
#include "html/cls_HTMLOutlook.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace html_test {
namespace {

using HostileMail = HtmlPageTest;

// What the received mail says, each meant to become markup, a link that runs script or a
// break in a header.
const QString Caption = QStringLiteral("</title><b id=hostile-caption>");
const QString Message = QStringLiteral("</script><b id=hostile-message>'\"");
const QString Text = QStringLiteral("</script><b id=hostile-text>");
const QString Picture = QStringLiteral("dot<b id=hostile-ext>.p\"n'g");
const QString FontSize = QStringLiteral("12'><b id=hostile-size>");
const QStringList Targets = {
    QStringLiteral("javascript:window.hostile=1"), QStringLiteral(" Java\tScript:window.hostile=1"),
    QStringLiteral("data:text/html,<b id=hostile-data>"), QStringLiteral("vbscript:hostile"),
    QStringLiteral("file:///etc/hostile")};

void put(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A mail folder of one page: a picture whose click shows the message, titles whose clicks
// open the targets, and a message in a font of the hostile size.
void writeMail(const QString &folder) {
    put(folder + "$QLO$_Mail.ini",
        "[Mail]\nProduct=QLO\nVersion=1.04\n[Page]\nCount=1\nPage_0=$QLO$_PG1.INI\n");
    QImage dot(30, 20, QImage::Format_RGB32);
    dot.fill(QColor(200, 40, 40));
    ASSERT_TRUE(dot.save(folder + Picture, "PNG"));
    cls_IOExtData extData;
    extData.of_Register(folder);
    const QString d = QStringLiteral("`~");
    QString page =
        "[Page]\nProduct=QLO\nVersion=1.01\nText=" + Caption +
        "\nObject=0`~0`~6000`~4500`~0`~16777215\nCount=" + QString::number(Targets.size() + 2) +
        "\n[Control_0]\nObjType=pic_ObjPicture\nPicture=" + Picture +
        "\nObject=300`~300`~900`~600\nAction=0`~0`~0`~-1\n"
        "[Control_0_ClickAction]\nMessage=" +
        Message + "\nApplication=" + Targets[0] + "\n";
    for (int m = 1; m <= Targets.size(); ++m)
        page += QStringLiteral("[Control_%1]\nObjType=lbl_ObjTitle\nText=Target %1\n"
                               "Object=%2`~300`~1200`~500`~255`~1\nAction=0`~0`~0`~-1\n"
                               "[Control_%1_ClickAction]\nApplication=%3\n")
                    .arg(m)
                    .arg(1500 + 800 * (m - 1))
                    .arg(Targets[m - 1]);
    page += QStringLiteral("[Control_%1]\nObjType=rtxt_Message\nText=").arg(Targets.size() + 1) +
            extData.of_SetData(Text) + "\nFont=DejaVu Sans" + d + "0" + d + "0" + d + FontSize + d +
            "0" + d + "0" + d + "400\nObject=300`~3000`~4000`~900`~16777215`~1\n";
    put(folder + "$QLO$_PG1.INI", page.toUtf8());
}

int qlotool(const QStringList &arguments) {
    QProcess tool;
    tool.start(QStringLiteral(QLOTOOL_PATH), arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    if (tool.exitCode() != 0)
        ADD_FAILURE() << arguments.join(' ').toStdString() << ": "
                      << tool.readAllStandardError().toStdString();
    return tool.exitCode();
}

// The words that give away a text that went through as markup or as a link.
void expectNothingBrokeOut(const QString &name, const QString &text) {
    SCOPED_TRACE(name.toStdString());
    for (const char *sign :
         {"</script><b id=hostile", "</script ><b id=hostile", "<b id=hostile-caption",
          "<b id=hostile-ext", "<b id=hostile-text", "hostile-size", "hostile-data",
          "window.hostile", "vbscript:", "file:///"})
        EXPECT_FALSE(text.contains(QLatin1String(sign), Qt::CaseInsensitive)) << sign;
}

// A mail whose texts, targets, file extension and font size carry markup, quotes and
// scripts: `qlotool web` writes its pages and the program builds both Web-page mails from
// them, and each keeps the texts as text and opens no script. With QUILLO_HTML_SAMPLE_DIR
// set the pages and the bodies are written for the browser test (tests/html/browser.test.js).
TEST_F(HostileMail, PagesAndWebPageMailsKeepItsTextsAsText) {
    writeMail(work() + "source/");
    const QString package = work() + "hostile.qlo";
    ASSERT_EQ(qlotool({"pack", work() + "source/", package}), 0);
    const QString pages = work() + "web/";
    ASSERT_EQ(qlotool({"web", package, pages}), 0);
    // The mail as the program has it when sending: the descriptions with their page set.
    const QString mail = work() + "mail/";
    ASSERT_EQ(qlotool({"unpack", package, mail}), 0);
    for (const QString &name : QDir(pages).entryList(QDir::Files)) {
        QFile::remove(mail + name);
        ASSERT_TRUE(QFile::copy(pages + name, mail + name)) << name.toStdString();
    }
    // A page script as an earlier version wrote it, its strings unescaped.
    {
        QFile old(mail + "$QLO$_1.js");
        ASSERT_TRUE(old.open(QIODevice::Append));
        old.write("var sEarlier = \"</SCRIPT ><b id=hostile-earlier>\"\r\n");
    }

    const QString script = readText(pages + "$QLO$_1.js");
    EXPECT_TRUE(script.contains(
        R"(iarAniDivData[0].sClickMessage = "<\/script><b id=hostile-message>'''")"))
        << script.toStdString();
    // The picture opens the first target too.
    EXPECT_EQ(script.count(R"(sClickApplication = "")"), Targets.size() + 1)
        << script.toStdString();
    for (const QString &name : {"$QLO$_ie1.htm", "$QLO$_nc1.htm", "$QLO$_1.js"})
        expectNothingBrokeOut(name, readText(pages + name));
    EXPECT_TRUE(readText(pages + "$QLO$_ie1.htm")
                    .contains("<title>&lt;/title&gt;&lt;b id=hostile-caption&gt;</title>"));

    const QByteArray target = qgetenv("QUILLO_HTML_SAMPLE_DIR");
    const QString sample = QString::fromLocal8Bit(target) + "-hostile/";
    if (!target.isEmpty()) {
        QDir(sample).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(sample + "pages"));
        for (const QString &name : QDir(pages).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(pages + name, sample + "pages/" + name));
    }
    const QRegularExpression plainIdentifier("^[A-Za-z0-9._-]+@[A-Za-z0-9._-]+$");
    const QRegularExpression plainType("^[a-z]+/[A-Za-z0-9._+-]+$");
    for (int type :
         {MailParameters::SendTypeWebPageOutlook, MailParameters::SendTypeWebPageHotmail}) {
        SCOPED_TRACE(type);
        cls_HTMLOutlook body;
        QString error;
        ASSERT_EQ(body.of_Build(mail, type, false, error), 0) << error.toStdString();
        expectNothingBrokeOut("body", body.html());
        bool withPicture = false;
        for (const WebPageResource &file : body.resources()) {
            EXPECT_TRUE(plainIdentifier.match(file.contentId).hasMatch())
                << file.contentId.toStdString();
            EXPECT_TRUE(plainType.match(file.mediaType).hasMatch()) << file.mediaType.toStdString();
            withPicture |= file.fileName == Picture;
        }
        EXPECT_TRUE(withPicture);
        if (type == MailParameters::SendTypeWebPageOutlook)
            EXPECT_TRUE(body.html().contains(R"("<\/SCRIPT ><b id=hostile-earlier>")"));
        if (type == MailParameters::SendTypeWebPageHotmail)
            EXPECT_TRUE(body.html().contains("&lt;/script&gt;&lt;b id=hostile-text&gt;"))
                << body.html().toStdString();
        if (!target.isEmpty())
            writeAsReaderShows(body, sample + "mail/", QStringLiteral("type%1.htm").arg(type));
    }
}

} // namespace
} // namespace html_test

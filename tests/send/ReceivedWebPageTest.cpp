#include "SmtpServerFixture.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "page/FirstPagePicture.h"

#include "tests/support/RecordingMessageBox.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

// Web-page mails as a recipient gets them: sent over the local SMTP server, taken apart as
// a reader takes them apart. With QUILLO_HTML_SAMPLE_DIR set, each arrived body is written
// with its parts for the browser test (tests/html/received.test.js).

using testing_support::RecordingMessageBox;

namespace {

const QString HeaderText = QStringLiteral("Words the dialog left out");

void put(const QString &file, const QByteArray &bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
}

// A second of a tone as a 16-bit WAVE file: long enough to count as a voice.
QByteArray voice() {
    const int rate = 8000;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + rate * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(rate * 2);
    for (int i = 0; i < rate; ++i)
        out << qint16((i / 8) % 2 ? 1200 : -1200);
    return data;
}

QByteArray png(const QColor &colour, const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

// A one-page mail saved without its page set, which the sender writes from the
// descriptions: a cream page with a title, a two-line message, a green picture and a voice.
void writeCardMail(const QString &dir, const MailParameters &p) {
    cls_IOExtData texts;
    texts.of_Register(dir);
    const QString d = cls_IOItem::DELIMITOR;
    const QString cream = QString::number(0xDCF8FF); // RGB FFF8DC, stored blue first
    put(dir + "$QLO$_PG1.INI",
        ("[Page]\nProduct=QLO\nVersion=1.01\nText=Party\nObject=0" + d + "0" + d + "9000" + d +
         "6000" + d + "0" + d + cream + "\nSound=voice.wav\nCount=3\n" +
         "[Control_0]\nObjType=lbl_ObjTitle\nObject=600" + d + "300" + d + "6000" + d +
         "900\nText=" + texts.of_SetData("Happy birthday, Bob!") + "\nFont=DejaVu Sans" + d + "1" +
         d + "0" + d + "24" + d + "0" + d + "0" + d + "700\n" +
         "[Control_1]\nObjType=rtxt_ObjMessage\nObject=600" + d + "1800" + d + "4500" + d +
         "1800\nText=" + texts.of_SetData("{\\rtf1 Happy birthday\\par from Ann}") + "\n" +
         "[Control_2]\nObjType=pic_ObjPicture\nObject=5700" + d + "1800" + d + "1800" + d +
         "1800\nPicture=cake.png\n")
            .toUtf8());
    put(dir + "cake.png", png(QColor(30, 140, 60), QSize(120, 120)));
    put(dir + "voice.wav", voice());
    ASSERT_EQ(MailDescription::write(dir, p, {"$QLO$_PG1.INI"}), 0);
}

// What Python's HTML parser finds wrong with the text: an element closed out of order or
// left open, a closing tag with nothing to close, a missing html, head or body.
QString balanceProblems(const QString &html) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(HTML_BALANCE_SCRIPT)});
    python.write(html.toUtf8());
    python.closeWriteChannel();
    if (!python.waitForFinished(20000)) return QStringLiteral("the checker did not finish");
    const QString said = QString::fromUtf8(python.readAllStandardError()).trimmed();
    return python.exitCode() == 0 ? QString() : said.isEmpty() ? QStringLiteral("failed") : said;
}

QString partText(const QJsonObject &mail, const QString &type) {
    for (const QJsonValue &value : mail[QStringLiteral("parts")].toArray())
        if (value.toObject()[QStringLiteral("type")].toString() == type)
            return value.toObject()[QStringLiteral("text")].toString();
    return {};
}

// The body as a reader shows it once it took the parts apart: each "cid:" address is the
// extracted file beside it.
void writeAsReaderShows(const QJsonObject &mail, const QString &folder, const QString &name) {
    QString html = partText(mail, QStringLiteral("text/html"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QJsonValue &value : mail[QStringLiteral("parts")].toArray()) {
        const QJsonObject part = value.toObject();
        const QString id = part[QStringLiteral("content_id")].toString().remove('<').remove('>');
        if (id.isEmpty()) continue;
        const QString file = QStringLiteral("part-") + part[QStringLiteral("filename")].toString();
        put(folder + file,
            QByteArray::fromBase64(part[QStringLiteral("base64")].toString().toLatin1()));
        html.replace(QStringLiteral("cid:") + id,
                     QString::fromLatin1(QUrl::toPercentEncoding(file)));
    }
    put(folder + name, html.toUtf8());
}

class ReceivedWebPage : public send_test::SmtpServer {
protected:
    QJsonObject sendCard(int sendType) {
        clearArrived();
        MailParameters p;
        p.SendTo = QStringLiteral("bob@example.com");
        p.Subject = QStringLiteral("Party");
        // Typed while the type was an attachment; the dialog then disabled it.
        p.Message = HeaderText;
        p.SendType = sendType;
        QTemporaryDir work;
        writeCardMail(work.path() + QLatin1Char('/'), p);
        const QString package = cls_Mail::outboxFolder() + QStringLiteral("card.qlo");
        EXPECT_EQ(cls_Zip().of_Zip(work.path() + QStringLiteral("/*.*"), package, true), 0);
        FirstPagePicture drawer;
        cls_Mail mail(asSaved);
        connect(mail);
        mail.pagePicture = &drawer;
        RecordingMessageBox boxes;
        EXPECT_EQ(mail.of_Send(package, false), 0) << mail.activityLog().Retrieve().toStdString();
        EXPECT_TRUE(boxes.shown().isEmpty());
        QFile::remove(cls_Mail::sentItemsFolder() + QStringLiteral("card.qlo"));
        const QList<QJsonObject> mails = arrived();
        EXPECT_EQ(mails.size(), 1);
        return mails.value(0);
    }
};

} // namespace

// The checker itself: the faults the Web-mail body once had are each found.
TEST(HtmlBalance, FindsClosingTagsOutOfPlaceAndElementsLeftOpen) {
    const QString head = QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head>");
    struct Case {
        QString html;
        bool wellFormed;
    };
    for (const Case &c : {
             Case{head + QStringLiteral("<body><div><p>a<br>b</p><img src=x></div></body></html>"),
                  true},
             Case{head + QStringLiteral("<body></small></font><p>a</p></body></html>"), false},
             Case{head + QStringLiteral("<body><center><p>a</p><center></body></html>"), false},
             Case{head + QStringLiteral("<body><p>a</p>"), false},
             Case{head + QStringLiteral("<body><b><i>a</b></i></body></html>"), false},
             Case{QStringLiteral("<p>no document around it</p>"), false},
         }) {
        SCOPED_TRACE(c.html.toStdString());
        EXPECT_EQ(balanceProblems(c.html).isEmpty(), c.wellFormed)
            << balanceProblems(c.html).toStdString();
    }
}

TEST_F(ReceivedWebPage, BodiesArriveWellFormedWithThePagePictureShownByDefault) {
    const QByteArray target = qgetenv("QUILLO_HTML_SAMPLE_DIR");
    for (int type :
         {MailParameters::SendTypeWebPageOutlook, MailParameters::SendTypeWebPageHotmail}) {
        SCOPED_TRACE(type);
        const QJsonObject mail = sendCard(type);
        const QString html = partText(mail, QStringLiteral("text/html"));
        ASSERT_FALSE(html.isEmpty());
        // What the dialog showed disabled does not travel.
        const QString text = partText(mail, QStringLiteral("text/plain"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("This e-mail is a Web page.")))
            << text.toStdString();
        EXPECT_FALSE(html.contains(HeaderText) || text.contains(HeaderText));
        // Readers drop <noscript>: nothing may depend on it.
        EXPECT_FALSE(html.contains(QStringLiteral("noscript"), Qt::CaseInsensitive));
        // The page picture is an ordinary picture, outside anything hidden.
        const QRegularExpression picture(
            QStringLiteral("<img src=\"cid:page1\\.\\d{14}@png\" alt=\"Happy birthday, Bob! "
                           "Happy birthday from Ann\" id=\"qloPagePicture\"[^>]*>"));
        const QRegularExpressionMatch found = picture.match(html);
        ASSERT_TRUE(found.hasMatch()) << html.toStdString();
        EXPECT_FALSE(html.left(found.capturedStart()).contains(QStringLiteral("display:none")));
        if (type == MailParameters::SendTypeWebPageOutlook) {
            // The live layers follow, out of sight until the scripts show them.
            EXPECT_TRUE(
                html.mid(found.capturedEnd())
                    .startsWith(QStringLiteral("\n<div id=qloLivePage style='display:none'>")));
            EXPECT_TRUE(html.contains(QStringLiteral("fvInit()")));
        } else {
            EXPECT_EQ(balanceProblems(html), QString());
            EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
            // Picture, then the message's words, then the voice.
            const qsizetype words = html.indexOf(QStringLiteral(">Happy birthday<br>from Ann</p>"));
            const qsizetype link = html.indexOf(QStringLiteral("Play the voice</a>"));
            EXPECT_LT(found.capturedStart(), words);
            EXPECT_LT(words, link);
            EXPECT_EQ(html.count(QStringLiteral("Happy birthday<br>from Ann")), 1);
        }
        if (!target.isEmpty())
            writeAsReaderShows(mail, QString::fromLocal8Bit(target) + QStringLiteral("-received/"),
                               QStringLiteral("type%1.htm").arg(type));
    }
}

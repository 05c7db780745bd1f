/*
 * Checks that a mail package leaving the Outbox, whether as an SMTP attachment, through a desktop
 * mail program reached by xdg-email, or through the qlotool helper, opens for the recipient with
 * every page as its author wrote it, gains the generated page set, and holds no blind-copy
 * address, while the sender's kept copy still holds it. Helpers build an author package from page
 * INI files and an extra-data text store, zip it into the Outbox, and turn a package back into
 * comparable text lines through cls_IOMail and pagedescription::read. FakeMailProgram changes PATH
 * and TMPDIR for its lifetime, so it must exist before the send it records and outlive it. Other
 * tests cover personal mailings, rejected reply addresses, private Web-page drafts, ageing of
 * hand-over folders, packages without a page set, and not waiting for xdg-open.
 */
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOMail.h"
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "html/PageDescription.h"
#include "platform/PrivateFolder.h"
#include "send/cls_Mail.h"
#include "send/cls_MAPI.h"
#include "send/DesktopMail.h"
#include "send/MailParmRules.h"
#include "send/OutgoingPackage.h"
#include "SendTestSupport.h"
#include "SmtpServerFixture.h"

#include "tests/support/RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <sys/stat.h>
#include <utime.h>

using testing_support::RecordingMessageBox;

namespace {

// The blind-copy address. Tests look for it both as plain text and as cls_IOItem::of_Encrypt
// renders it.
const QString Hidden = QStringLiteral("hidden@example.com");

// ASSERT_TRUE inside a void helper returns only from put, not from the test. A failed open is
// reported, but the calling test goes on.
void put(const QString &file, const QByteArray &bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
}

// A missing or unreadable file reads as empty bytes, so a later comparison fails instead of the
// test stopping here.
QByteArray contentsOf(const QString &file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A two-page mail as the program saves it: the page texts (a title, a rich-text message, an
// explore path) go to the extra-data file first and the mail's own texts after them.
void writeAuthorMail(const QString &dir, const MailParameters &p) {
    // Registering binds the extra-data store to dir. Each of_SetData call then stores one text
    // there and returns the value the page INI writes in its place.
    cls_IOExtData texts;
    texts.of_Register(dir);
    // Separates the fields inside one INI value, such as the four numbers of an Object rectangle.
    const QString d = cls_IOItem::DELIMITOR;
    // Four numbers become two explore points. describe renders 100.000,200.000 and 300.000,400.000
    // as "100,200 300,400", which the first test searches for.
    const QString path =
        texts.of_SetData("100.000" + d + "200.000" + d + "300.000" + d + "400.000" + d);
    // Page 1 has a background picture, a voice file and three controls: a title, a rich-text
    // message, and a picture with a click action and an explore entry that refers to the stored
    // path. Count=3 matches the three Control sections.
    put(dir + "$QLO$_PG1.INI",
        ("[Page]\nProduct=QLO\nVersion=1.01\nText=Party\nObject=0" + d + "0" + d + "9000" + d +
         "6000" + d + "0" + d + "16777215\nPicture=back.jpg\nSound=voice.wav\nCount=3\n" +
         "[Control_0]\nObjType=lbl_ObjTitle\nObject=100" + d + "100" + d + "4000" + d +
         "800\nText=" + texts.of_SetData("Happy birthday, Bob!") + "\nFont=DejaVu Sans" + d + "1" +
         d + "0" + d + "20" + d + "0" + d + "0" + d + "700\n" +
         "[Control_1]\nObjType=rtxt_ObjMessage\nObject=100" + d + "1000" + d + "4000" + d +
         "2000\nText=" + texts.of_SetData("{\\rtf1 Many happy returns\\par from Ann}") + "\n" +
         "[Control_2]\nObjType=pic_ObjPicture\nObject=5000" + d + "1000" + d + "2000" + d +
         "2000\nPicture=cake.gif\nAction=0" + d + "0" + d + "1" + d + "1\nExplore=2" + d + path +
         d + "1" + d + "2" + d + "0" + d + "0\n" +
         "[Control_2_ClickAction]\nSound=click.wav\nMessage=Blow out the candles\n"
         "Application=http://example.com/party\n")
            .toUtf8());
    // Page 2 holds only a title control, so Count is 1.
    put(dir + "$QLO$_PG2.INI",
        ("[Page]\nProduct=QLO\nVersion=1.01\nText=Thanks\nCount=1\n"
         "[Control_0]\nObjType=lbl_ObjTitle\nObject=300" +
         d + "300" + d + "5000" + d + "900\nText=" + texts.of_SetData("See you soon") + "\n")
            .toUtf8());
    // Each media file's bytes name the file. The base64 lines in describe can then tell the files
    // apart after the round trip.
    for (const char *name : {"back.jpg", "voice.wav", "cake.gif", "click.wav"})
        put(dir + name, QByteArray("the bytes of ") + name);
    // Written last, so the mail's own texts follow the page texts in the extra-data file. Pages
    // are listed in reading order.
    ASSERT_EQ(MailDescription::write(dir, p, {"$QLO$_PG1.INI", "$QLO$_PG2.INI"}), 0);
}

// Builds a fresh value on every call, so a test can compare what arrived against values that
// nothing has changed. The blind copy is Hidden.
MailParameters authorParameters() {
    MailParameters p;
    p.SendTo = QStringLiteral("anna@example.com");
    p.CCTo = QStringLiteral("carl@example.org");
    p.BCCTo = Hidden;
    p.Subject = QStringLiteral("Party");
    p.Message = QStringLiteral("See the pages");
    p.CompressAudio = 0;
    return p;
}

// A page as lines to compare, its files by name and content.
QStringList describe(const PageModel &page, const QString &work) {
    // An empty name gives an empty string. Any other name gives "name = " followed by the file's
    // content in base64, so a missing file shows as a name with nothing after it.
    const auto file = [&work](const QString &name) {
        return name.isEmpty() ? QString()
                              : name + QStringLiteral(" = ") +
                                    QString::fromUtf8(contentsOf(work + name).toBase64());
    };
    // The first line sums up the page: number, total, caption, inner size and background colour
    // name. The background and voice lines follow it.
    QStringList lines = {QStringLiteral("page %1 of %2 \"%3\" %4x%5 %6")
                             .arg(page.number)
                             .arg(page.total)
                             .arg(page.caption)
                             .arg(page.innerWidth)
                             .arg(page.innerHeight)
                             .arg(page.backColor.name()),
                         QStringLiteral("background ") + file(page.backgroundPicture),
                         QStringLiteral("voice ") + file(QFileInfo(page.voiceFile).fileName())};
    // Each object adds five lines: placement and font, text, picture, click action, and explore
    // settings.
    for (const PageObject &o : page.objects) {
        QStringList path;
        // Explore points are written as x,y pairs joined by spaces.
        for (const QPointF &point : o.explorePath)
            path << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        // After %1 is filled, the three-argument arg fills %2, %3 and %4 in one pass. A percent
        // sign inside a click message or target is therefore never taken as a marker.
        lines << QStringLiteral("object %1 at %2,%3 %4x%5 font %6 %7 bold %8")
                     .arg(o.kind)
                     .arg(o.place.x())
                     .arg(o.place.y())
                     .arg(o.place.width())
                     .arg(o.place.height())
                     .arg(o.fontFace)
                     .arg(o.fontPoints)
                     .arg(o.bold)
              << QStringLiteral("  text \"") + o.text + QLatin1Char('"')
              << QStringLiteral("  picture ") + file(o.pictureFile)
              << QStringLiteral("  click %1 sound %2 message \"%3\" target %4")
                     .arg(o.clickAction)
                     .arg(file(o.clickSound), o.clickMessage, o.clickTarget)
              << QStringLiteral("  explore %1 repeat %2 path %3")
                     .arg(o.explorePattern)
                     .arg(o.exploreRepeat)
                     .arg(path.join(QLatin1Char(' ')));
    }
    return lines;
}

// The package opened as a recipient's program opens it: every page as its reader gives it.
QStringList openedAsRecipient(const QString &package, MailParameters *parameters = nullptr) {
    // Opens the package the way a receiving program does. The false argument and the compressed
    // flag are passed as the reader expects, and the flag is not looked at afterwards.
    cls_IOMail reader;
    MailParameters p;
    bool compressed = false;
    // Returns the folder the package was unpacked into and fills p with the mail's parameters. An
    // empty path means the package did not open.
    const QString work = reader.of_Open(package, p, false, compressed);
    EXPECT_FALSE(work.isEmpty()) << package.toStdString();
    // An empty list makes any later comparison with the author's lines fail, while the EXPECT
    // above has already named the package.
    if (work.isEmpty()) return {};
    if (parameters) *parameters = p;
    QStringList lines;
    const QStringList pages = MailDescription::pages(work);
    // Pages are numbered from 1, each with the total count, matching the "page N of M" header in
    // describe.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const std::optional<PageModel> page =
            pagedescription::read(work, pages[i], int(i) + 1, int(pages.size()));
        EXPECT_TRUE(page.has_value()) << pages[i].toStdString();
        if (page) lines << describe(*page, work);
    }
    // Closed only after every page is described, because describe reads the media files from the
    // work folder.
    reader.of_Close(work);
    return lines;
}

// No member of the package names the blind copy, plainly or scrambled.
void expectNoBlindCopy(const QString &package) {
    // An empty member list would make the loop below check nothing, so it stops the helper first.
    const QStringList members = send_test::membersOf(package);
    ASSERT_FALSE(members.isEmpty()) << package.toStdString();
    for (const QString &member : members) {
        const QByteArray bytes = send_test::memberOf(package, member);
        // Checks both the plain address and its of_Encrypt form, so neither way of storing it goes
        // unnoticed.
        EXPECT_FALSE(bytes.contains(Hidden.toUtf8())) << member.toStdString();
        EXPECT_FALSE(bytes.contains(cls_IOItem::of_Encrypt(Hidden, false).toUtf8()))
            << member.toStdString();
    }
}

// A recording xdg-email first on PATH standing for a mail program that was not running: it
// reads the attached file two seconds after it starts, keeps a copy, and returns only then.
class FakeMailProgram {
public:
    // The script appends each argument on its own line to args, so arguments() holds pairs such as
    // "--bcc" followed by the address on the next line. It keeps the value after the last --attach
    // and waits two seconds. It then copies the file to part and renames it to handed, so handed
    // never appears half written.
    FakeMailProgram() {
        QFile script(m_dir.filePath(QStringLiteral("xdg-email")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1/args'\n"
                                    "while [ $# -gt 0 ]; do\n"
                                    "  if [ \"$1\" = --attach ]; then file=\"$2\"; fi\n"
                                    "  shift\ndone\nsleep 2\n"
                                    "[ -n \"$file\" ] && cp \"$file\" '%1/part' && "
                                    "mv '%1/part' '%1/handed'\nexit 0\n")
                         .arg(m_dir.path())
                         .toUtf8());
        script.close();
        // Only the owner may run it. The temporary directory belongs to the test user.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Put first on PATH so this xdg-email is found before any real one. The old value is
        // restored in the destructor.
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
        // What is kept for the mail program goes with the test.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    }
    // Restores both variables from the values captured when the object was built. The temporary
    // directories are removed after this body runs.
    ~FakeMailProgram() {
        qputenv("PATH", m_oldPath);
        qputenv("TMPDIR", m_oldTemp);
    }
    // Not copyable: a copy would restore the environment a second time and share the same
    // directories.
    FakeMailProgram(const FakeMailProgram &) = delete;
    FakeMailProgram &operator=(const FakeMailProgram &) = delete;

    // True as soon as the script has started, since its first command writes args.
    bool ran() const { return QFile::exists(m_dir.filePath(QStringLiteral("args"))); }
    QByteArray arguments() const { return contentsOf(m_dir.filePath(QStringLiteral("args"))); }
    QString handed() const { return m_dir.filePath(QStringLiteral("handed")); }
    // The copy of the attached file, once the program has read it; empty after 20 seconds.
    QString waitForHanded() const {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(handed()) && waited.elapsed() < 20000)
            QThread::msleep(50);
        return QFileInfo::exists(handed()) ? handed() : QString();
    }

private:
    // m_dir holds the script and what it records. m_temp is what the program under test sees as
    // TMPDIR.
    QTemporaryDir m_dir, m_temp;
    // Member initialisers run before the constructor body, so these capture PATH and TMPDIR before
    // they are changed.
    QByteArray m_oldPath = qgetenv("PATH");
    QByteArray m_oldTemp = qgetenv("TMPDIR");
};

// Adds helpers that zip a mail into the Outbox of the SMTP server fixture.
class LeavingPackage : public send_test::SmtpServer {
protected:
    // The work folder is removed on return, after the zip has copied everything into the Outbox
    // package.
    QString authorPackage(const MailParameters &p, const QString &name) {
        QTemporaryDir work;
        writeAuthorMail(work.path() + QLatin1Char('/'), p);
        const QString package = cls_Mail::outboxFolder() + name;
        EXPECT_EQ(cls_Zip().of_Zip(work.path() + QStringLiteral("/*.*"), package, true), 0);
        return package;
    }
    // Always writes web.qlo, so a second call replaces the first package.
    QString webPagePackage(const MailParameters &p) {
        QTemporaryDir work;
        send_test::writeWebPageMail(work.path(), p);
        const QString package = cls_Mail::outboxFolder() + QStringLiteral("web.qlo");
        EXPECT_EQ(cls_Zip().of_Zip(work.path() + QStringLiteral("/*.*"), package, true), 0);
        return package;
    }
};

} // namespace

// Whichever way a mail leaves, the package that leaves opens with every page as its author
// made it, carries the page set the author's package lacks and names no blind copy; the
// author's copy keeps them.
TEST_F(LeavingPackage, ThePackageThatLeavesIsTheWholeMailWithoutBlindCopies) {
    // One way a mail can leave, with the message box text it should show.
    struct Way {
        const char *name;
        // Sends the Outbox package; gives the package that left and the one the author keeps.
        std::function<std::pair<QString, QString>(const QString &, QTemporaryDir &)> send;
        const char *told = nullptr; // the one message the user is shown, if any
    };
    // Every lambda returns the package that left and the copy the author keeps, so the loop can
    // check each way alike.
    const QList<Way> ways = {
        {"SMTP attachment",
         [this](const QString &, QTemporaryDir &out) -> std::pair<QString, QString> {
             OutgoingPackageFile outgoing;
             cls_Mail mail(outgoing);
             // Points the mail at the fixture's SMTP server.
             connect(mail);
             EXPECT_EQ(mail.of_Send(QString(), false), 0)
                 << mail.activityLog().Retrieve().toStdString();
             const QList<QJsonObject> mails = arrived();
             EXPECT_EQ(mails.size(), 1);
             if (mails.isEmpty()) return {};
             const QString arrivedPackage = out.filePath(QStringLiteral("arrived.qlo"));
             // The test expects the package as the second part of the arrived mail and decodes its
             // base64 body into a file.
             put(arrivedPackage, QByteArray::fromBase64(mails[0][QStringLiteral("parts")]
                                                            .toArray()[1]
                                                            .toObject()[QStringLiteral("base64")]
                                                            .toString()
                                                            .toLatin1()));
             // The author's copy goes to Sent Items under the same name.
             return {arrivedPackage, cls_Mail::sentItemsFolder() + QStringLiteral("party.qlo")};
         }},
        {"desktop mail program",
         [](const QString &, QTemporaryDir &out) -> std::pair<QString, QString> {
             // Built before the send so PATH and TMPDIR already point at the fake program.
             FakeMailProgram program;
             OutgoingPackageFile outgoing;
             cls_Mail mail(outgoing);
             // Hands the mail to the desktop mail program instead of SMTP.
             mail.viaMapi = true;
             EXPECT_EQ(mail.of_Send(QString(), false), 0)
                 << mail.activityLog().Retrieve().toStdString();
             // Not waited for: the program has not read the attachment yet.
             EXPECT_FALSE(QFileInfo::exists(program.handed()));
             // The mail program gets the blind copy for the envelope only, and a copy of
             // the package kept in the user's private folder.
             EXPECT_TRUE(program.arguments().contains("--bcc\n" + Hidden.toUtf8()))
                 << program.arguments().constData();
             // The attached file lies under the hand-over folder, not in the Outbox.
             EXPECT_TRUE(program.arguments().contains(
                 "--attach\n" + QFile::encodeName(desktopmail::handOverFolder())))
                 << program.arguments().constData();
             // Waits up to 20 seconds for the script to copy the attachment.
             const QString read = program.waitForHanded();
             EXPECT_FALSE(read.isEmpty()) << "the mail program found no attachment";
             const QString handed = out.filePath(QStringLiteral("handed.qlo"));
             // Copied out because the program's directory, which holds handed, is removed when
             // program goes out of scope at the end of this lambda.
             EXPECT_TRUE(QFile::copy(read, handed));
             return {handed, cls_Mail::sentItemsFolder() + QStringLiteral("party.qlo")};
         },
         "was handed to your mail program"},
        {"qlotool outgoing",
         [](const QString &package, QTemporaryDir &out) -> std::pair<QString, QString> {
             // The tool writes the leaving package into out, and the Outbox package it read is the
             // author's copy.
             QProcess tool;
             tool.start(QStringLiteral(QLOTOOL_PATH),
                        {QStringLiteral("outgoing"), package, out.path()});
             // Waits up to 60 seconds.
             EXPECT_TRUE(tool.waitForFinished(60000));
             EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
             return {out.filePath(QStringLiteral("party.qlo")), package};
         }},
    };
    // Each way gets its own trace and a new author package, because every send consumes the Outbox
    // package.
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        const QString package = authorPackage(authorParameters(), QStringLiteral("party.qlo"));
        // The author's package has no page set. Finding one in the leaving package shows that it
        // was added on the way out.
        ASSERT_FALSE(send_test::membersOf(package).contains(QStringLiteral("$QLO$_Index.htm")));
        const QStringList author = openedAsRecipient(package);
        // The author's mail reads back whole, so the comparisons below compare texts.
        ASSERT_FALSE(author.isEmpty());
        for (const char *text : {"\"Happy birthday, Bob!\"", "Many happy returns",
                                 "\"See you soon\"", "\"Blow out the candles\"", "100,200 300,400"})
            EXPECT_TRUE(author.join('\n').contains(QString::fromUtf8(text))) << text;

        // Created before the send and kept through the comparisons below, because the leaving
        // package may live in it.
        QTemporaryDir out;
        RecordingMessageBox boxes;
        // first is the package that left, second is the copy the author keeps.
        const auto [left, kept] = way.send(package, out);
        // The desktop way must show exactly one message with the expected words. The others must
        // show none.
        if (way.told) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.shown()[0].text.contains(QLatin1String(way.told)))
                << boxes.shown()[0].text.toStdString();
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
        }
        ASSERT_TRUE(QFileInfo::exists(left));
        ASSERT_TRUE(QFileInfo::exists(kept));

        MailParameters received;
        // Compares as std::string so a failure prints both full listings.
        EXPECT_EQ(openedAsRecipient(left, &received).join('\n').toStdString(),
                  author.join('\n').toStdString());
        EXPECT_EQ(received.SendTo, authorParameters().SendTo);
        EXPECT_EQ(received.Message, authorParameters().Message);
        // The recipient sees no blind copy in the parameters. expectNoBlindCopy also checks every
        // member's bytes.
        EXPECT_EQ(received.BCCTo, QString());
        expectNoBlindCopy(left);
        const QStringList members = send_test::membersOf(left);
        // The page set carries an index and one page per description, two here.
        for (const char *page : {"$QLO$_Index.htm", "$QLO$_ie1.htm", "$QLO$_ie2.htm"})
            EXPECT_TRUE(members.contains(QLatin1String(page))) << page;
        EXPECT_TRUE(send_test::memberOf(left, QStringLiteral("$QLO$_ie1.htm"))
                        .contains("Happy birthday, Bob!"));

        MailParameters own;
        EXPECT_EQ(openedAsRecipient(kept, &own).join('\n').toStdString(),
                  author.join('\n').toStdString());
        EXPECT_EQ(own.BCCTo, Hidden);
        EXPECT_EQ(own.CCTo, authorParameters().CCTo);

        // Clears the Outbox, Sent Items and the server's inbox folder, so the next way counts only
        // its own mail.
        QFile::remove(package);
        QFile::remove(kept);
        QDir in(s_dir->filePath(QStringLiteral("in")));
        for (const QString &name : in.entryList(QDir::Files))
            in.remove(name);
    }
}

// Each copy of a personal mailing is one recipient's: the package that arrives names none
// of the others, the sender's copy keeps them all.
TEST_F(LeavingPackage, APersonalMailNamesNoOtherRecipient) {
    // A personal mailing to three addresses, still with a CC and a blind copy.
    MailParameters p = authorParameters();
    p.SendPersonal = 1;
    p.SendTo = QStringLiteral("anna@example.com, bert@example.com, cleo@example.com");
    const QString package = authorPackage(p, QStringLiteral("club.qlo"));
    OutgoingPackageFile outgoing;
    cls_Mail mail(outgoing);
    connect(mail);
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
    const QList<QJsonObject> mails = arrived();
    // One mail for each address in SendTo.
    ASSERT_EQ(mails.size(), 3);
    QTemporaryDir out;
    for (const QJsonObject &m : mails) {
        // One path is reused and overwritten for each arrived mail.
        const QString left = out.filePath(QStringLiteral("arrived.qlo"));
        put(left, QByteArray::fromBase64(m[QStringLiteral("parts")]
                                             .toArray()[1]
                                             .toObject()[QStringLiteral("base64")]
                                             .toString()
                                             .toLatin1()));
        MailParameters received;
        EXPECT_FALSE(openedAsRecipient(left, &received).isEmpty());
        // Each recipient field is empty, so their concatenation is empty.
        EXPECT_EQ(received.SendTo + received.CCTo + received.BCCTo, QString());
        for (const QString &member : send_test::membersOf(left))
            for (const char *other : {"anna@", "bert@", "cleo@", "carl@", "hidden@"})
                EXPECT_FALSE(send_test::memberOf(left, member).contains(other))
                    << member.toStdString() << " names " << other;
    }
    MailParameters own;
    // The sender's copy in Sent Items keeps the full list and the blind copy.
    openedAsRecipient(cls_Mail::sentItemsFolder() + QStringLiteral("club.qlo"), &own);
    EXPECT_EQ(own.SendTo, p.SendTo);
    EXPECT_EQ(own.BCCTo, Hidden);
}

// A reply goes to the address the received mail gives for its sender. One that is no bare
// mailbox never reaches the mail program, the draft or the server, and the user is told.
TEST_F(LeavingPackage, AHostileReplyAddressNeverLeavesTheProgram) {
    // Addresses that are not bare mailboxes: ones carrying a quote, a comma, a query string, or an
    // address literal.
    const QStringList hostile = {
        QStringLiteral("x@example.com',attachment='file:///etc/hostname"),
        QStringLiteral("\"evil,attach\"@example.com"),
        QStringLiteral("x@example.com?attach=/etc/hostname"), QStringLiteral("x@[127.0.0.1]")};
    // Real addresses may hold an apostrophe; the mail program's hand-off quotes with it.
    const QString quoteBreaker = QStringLiteral("a'@x.co;attachment='/etc/hostname'@x.co");
    // The three routes each address is tried on.
    enum Path { DesktopAttachment, DesktopWebPage, Smtp };
    for (const QString &address : hostile + QStringList{quoteBreaker}) {
        for (const Path path : {DesktopAttachment, DesktopWebPage, Smtp}) {
            // The apostrophe address is tried only on the desktop attachment route.
            if (address == quoteBreaker && path != DesktopAttachment) continue;
            SCOPED_TRACE(address.toStdString() + " by path " + std::to_string(path));
            MailParameters p;
            p.UserEMail = address;
            p.SendTo = QStringLiteral("ann@example.com");
            p.Subject = QStringLiteral("Hello");
            // The reply's SendTo becomes the received mail's sender address, as the assertion
            // confirms.
            mailparm::makeReply(p, false);
            ASSERT_EQ(p.SendTo, address);
            if (path == DesktopWebPage) p.SendType = MailParameters::SendTypeWebPageOutlook;
            // The Web-page route needs a Web-page package. The others use a plain Outbox package.
            const QString package = path == DesktopWebPage
                                        ? webPagePackage(p)
                                        : outboxPackage(p, QStringLiteral("reply.qlo"));
            // Records any mail file that would be opened on the desktop.
            send_test::MailFileDesktop desktop(true);
            FakeMailProgram program;
            OutgoingPackageFile outgoing;
            cls_Mail mail(outgoing);
            connect(mail);
            mail.viaMapi = path != Smtp;
            RecordingMessageBox boxes;
            // The send fails with -1, and none of the outlets below may have received anything.
            EXPECT_EQ(mail.of_Send(QString(), false), -1);

            EXPECT_FALSE(program.ran()) << program.arguments().constData();
            EXPECT_TRUE(desktop.opened().isEmpty());
            EXPECT_TRUE(arrived().isEmpty());
            // No .eml draft may be written either.
            const QDir drafts(cls_Mail::mailFileFolder());
            EXPECT_TRUE(drafts.entryList({QStringLiteral("*.eml")}, QDir::Files).isEmpty());
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("not valid")))
                << boxes.shown()[0].text.toStdString();
            // The unsent package must still be in the Outbox. It is removed so the next case
            // starts clean.
            EXPECT_TRUE(QFile::exists(package)) << "an unsent mail left the Outbox";
            QFile::remove(package);
        }
    }
}

// Web-page drafts name the blind copies: they are written in a folder of the private work
// root that only the user can enter, as files only the user can read, and never through a
// link planted where the folder or a draft would go.
TEST_F(LeavingPackage, WebPageDraftsStayPrivate) {
    send_test::MailFileDesktop desktop(true);
    // The private work root. The drafts folder must lie inside it.
    const QString root = platform::privateFolderIn(platform::tempPath(), QStringLiteral("Quillo"));
    ASSERT_FALSE(root.isEmpty());
    QTemporaryDir elsewhere;
    const QString planted = elsewhere.filePath(QStringLiteral("planted.eml"));
    put(planted, "not to be touched");
    // Plants a link where the draft folder "Web Page Mail" would be created, pointing at a
    // directory outside the root.
    ASSERT_TRUE(QFile::link(elsewhere.path(), root + QStringLiteral("Web Page Mail")));

    MailParameters p;
    p.SendTo = QStringLiteral("bob@example.com");
    p.BCCTo = Hidden;
    p.Subject = QStringLiteral("Party");
    p.SendType = MailParameters::SendTypeWebPageOutlook;
    cls_Mail mail(asSaved);
    mail.viaMapi = true;
    RecordingMessageBox boxes;
    // The first send writes one draft.
    ASSERT_EQ(mail.of_Send(webPagePackage(p), false), 0)
        << mail.activityLog().Retrieve().toStdString();
    // Links where the next drafts of this minute would be named.
    const QString folder = cls_Mail::mailFileFolder();
    const QDateTime now = QDateTime::currentDateTime();
    // Covers every second of the next minute. The names follow the yyyyMMddhhmmss pattern plus
    // .eml, and a name already taken by a real draft is skipped.
    for (int s = 0; s < 60; ++s) {
        const QString stamp = now.addSecs(s).toString(QStringLiteral("yyyyMMddhhmmss"));
        const QString name = folder + stamp + QStringLiteral(".eml");
        if (!QFileInfo(name).isFile()) {
            ASSERT_TRUE(QFile::link(planted, name));
        }
    }
    // The second send must not write through any of those links.
    ASSERT_EQ(mail.of_Send(webPagePackage(p), false), 0)
        << mail.activityLog().Retrieve().toStdString();

    EXPECT_TRUE(folder.startsWith(root)) << folder.toStdString();
    const QStringList opened = desktop.opened();
    // One draft for each send.
    ASSERT_EQ(opened.size(), 2);
    for (const QString &draft : opened) {
        EXPECT_TRUE(draft.startsWith(folder)) << draft.toStdString();
        const QFileInfo info(draft);
        EXPECT_FALSE(info.isSymLink()) << draft.toStdString();
        EXPECT_TRUE(contentsOf(draft).contains(Hidden.toUtf8()));
        // lstat examines a link itself instead of its target, so a planted link cannot pass as a
        // private file. No group or other bits may be set.
        struct stat file {};
        ASSERT_EQ(::lstat(QFile::encodeName(draft).constData(), &file), 0);
        EXPECT_EQ(file.st_mode & 0077, 0u) << draft.toStdString();
    }
    // The root and the drafts folder must be real directories with mode 0700.
    for (const QString &dir : {root, folder}) {
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(dir).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << dir.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0700u) << dir.toStdString();
    }
    // The planted file and its directory stay exactly as they were.
    EXPECT_EQ(contentsOf(planted), QByteArray("not to be touched"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"planted.eml"});
}

// What the mail program is handed stays in the user's private folder for days: hand-overs
// older than that go when the next is made, younger ones stay.
TEST_F(LeavingPackage, HandedFilesAreKeptForDays) {
    FakeMailProgram program;
    const QString folder = desktopmail::handOverFolder();
    ASSERT_FALSE(folder.isEmpty());
    // Sets access and modification times to the given number of days ago.
    const auto age = [](const QString &path, int days) {
        const time_t when = QDateTime::currentDateTime().addDays(-days).toSecsSinceEpoch();
        const utimbuf times{when, when};
        EXPECT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    };
    // The directory is aged after its file is written, because writing the file would renew the
    // directory's times.
    const auto aged = [&folder, &age](const QString &name, int days) {
        QDir().mkpath(folder + name);
        put(folder + name + QStringLiteral("/mail.qlo"), "handed before");
        age(folder + name, days);
    };
    // One folder just past the keep period and one just inside it.
    aged(QStringLiteral("old"), desktopmail::KeepDays + 1);
    aged(QStringLiteral("recent"), desktopmail::KeepDays - 1);
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("party.qlo"));
    put(file, "the package");

    RecordingMessageBox boxes;
    // Hands the file to the fake program directly through cls_MAPI.
    ASSERT_EQ(cls_MAPI().of_Send(QStringLiteral("Party"), QString(),
                                 QStringLiteral("bob@example.com"), QString(), QString(), file,
                                 QStringLiteral("party.qlo")),
              0);
    QFile::remove(file); // as the send loop removes its own copy at once
    // The hand-over copy is still readable after the original file was removed.
    EXPECT_EQ(contentsOf(program.waitForHanded()), QByteArray("the package"));
    // The next hand-over removed the old folder and kept the recent one.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("old")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("recent/mail.qlo")));
    // Clearing the work folders of old mails leaves them alone.
    age(folder, 3);
    // Cleaning the work root must not remove the hand-over folder, even when it looks three days
    // old.
    cls_IOMail().of_CleanWorkRoot();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("recent/mail.qlo")));
    const QStringList kept = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Two entries: the recent folder and the one just handed over.
    ASSERT_EQ(kept.size(), 2) << kept.join(' ').toStdString();
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Exactly one message, with this exact text.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("The mail \"Party\" was handed to your mail program. It leaves when "
                             "you send it there."));
}

// The shipped templates carry their page set. A package without one (a template as shipped
// before, or another writer's) leaves with the pages of its descriptions, as an attachment
// and as a Web-page mail alike, and every mail has a Message-ID on the sender's domain.
TEST_F(LeavingPackage, APackageWithoutAPageSetLeavesWithOne) {
    // The shipped templates must already hold the page set.
    const QString templates = QStringLiteral(QUILLO_BUILD_DIR "/bin/Starter/Mail/Template/");
    for (const char *name : {"Birthday.qlo", "Thank You.qlo"}) {
        const QStringList members = send_test::membersOf(templates + QLatin1String(name));
        for (const char *page : {"$QLO$_Index.htm", "$QLO$_ie1.htm", "$QLO$_main.js"})
            EXPECT_TRUE(members.contains(QLatin1String(page))) << name << ": " << page;
    }
    // The Birthday template as it was shipped before: descriptions and pictures only.
    const auto withoutPageSet = [&templates](int sendType) {
        // Unpacks the Birthday template, removes its generated page files, then writes the
        // description again with the chosen send type.
        QTemporaryDir work;
        const QString dir = work.path() + QLatin1Char('/');
        EXPECT_EQ(cls_Unzip().of_Unzip(templates + QStringLiteral("Birthday.qlo"), dir), 0);
        for (const QString &file :
             QDir(dir).entryList({QStringLiteral("$QLO$*.htm"), QStringLiteral("$QLO$*.js"),
                                  QStringLiteral("$QLO$*.gif")},
                                 QDir::Files))
            QFile::remove(dir + file);
        MailParameters p = MailDescription::read(dir);
        p.SendType = sendType;
        EXPECT_EQ(MailDescription::write(dir, p, MailDescription::pages(dir)), 0);
        const QString package = cls_Mail::outboxFolder() + QStringLiteral("Birthday.qlo");
        // Zips the stripped template into the Outbox as Birthday.qlo. The check below confirms it
        // has no page set.
        EXPECT_EQ(cls_Zip().of_Zip(dir + QStringLiteral("*.*"), package, true), 0);
        EXPECT_FALSE(send_test::membersOf(package).contains(QStringLiteral("$QLO$_Index.htm")));
        return package;
    };
    // qlotool send reads the connection from the user settings and the password from a file.
    home.write(QStringLiteral("User/User.INI"),
               QStringLiteral("[Connection]\nUserName=Ann\nUserEMail=%1\nMailHost=127.0.0.1\n"
                              "SMTPPort=%2\nSecurity=starttls\nCAFile=%3\n")
                   .arg(send_test::Sender)
                   .arg(s_ports[QStringLiteral("normal")])
                   .arg(s_cert)
                   .toUtf8());
    // The password file whose path is handed to qlotool through the environment.
    const QString passwordFile = home.write(QStringLiteral("pw"), "secret\n");
    // Two ways go through cls_Mail, as an attachment and as a Web page, and one goes through
    // qlotool send.
    const struct {
        const char *name;
        int sendType;
        bool tool;
    } ways[] = {{"attachment", MailParameters::SendTypeAttachment, false},
                {"Web page", MailParameters::SendTypeWebPageOutlook, false},
                {"qlotool send", MailParameters::SendTypeAttachment, true}};
    // Message-IDs collected so far. Each new one must differ from all of them.
    QStringList ids;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const int sendType = way.sendType;
        const QString package = withoutPageSet(sendType);
        if (way.tool) {
            QProcess tool;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // qlotool reads the SMTP password from this file.
            env.insert(QStringLiteral("QUILLO_SMTP_PASSWORD_FILE"), passwordFile);
            tool.setProcessEnvironment(env);
            tool.start(QStringLiteral(QLOTOOL_PATH),
                       {QStringLiteral("send"), package, QStringLiteral("--to"),
                        QStringLiteral("bob@example.com")});
            ASSERT_TRUE(tool.waitForFinished(60000));
            EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        } else {
            OutgoingPackageFile outgoing;
            cls_Mail mail(outgoing);
            connect(mail);
            // Sends to this address instead of the description's recipients.
            mail.overrideTo = QStringLiteral("bob@example.com");
            RecordingMessageBox boxes;
            ASSERT_EQ(mail.of_Send(package, false), 0)
                << mail.activityLog().Retrieve().toStdString();
        }
        const QList<QJsonObject> mails = arrived();
        ASSERT_EQ(mails.size(), 1);
        const QJsonArray parts = mails[0][QStringLiteral("parts")].toArray();
        // An attachment mail is checked through its package members. A Web-page mail is checked
        // through its HTML part.
        if (sendType == MailParameters::SendTypeAttachment) {
            QTemporaryDir out;
            const QString arrivedPackage = out.filePath(QStringLiteral("arrived.qlo"));
            put(arrivedPackage,
                QByteArray::fromBase64(
                    parts[1].toObject()[QStringLiteral("base64")].toString().toLatin1()));
            const QStringList members = send_test::membersOf(arrivedPackage);
            for (const char *page : {"$QLO$_Index.htm", "$QLO$_ie1.htm", "$QLO$_main.js"})
                EXPECT_TRUE(members.contains(QLatin1String(page))) << page;
            EXPECT_TRUE(send_test::memberOf(arrivedPackage, QStringLiteral("$QLO$_ie1.htm"))
                            .contains("Happy Birthday!"));
        } else {
            QString html;
            // Takes the text of the last text/html part found.
            for (const QJsonValue &part : parts)
                if (part.toObject()[QStringLiteral("type")].toString() ==
                    QLatin1String("text/html"))
                    html = part.toObject()[QStringLiteral("text")].toString();
            EXPECT_TRUE(html.contains(QStringLiteral("Happy Birthday!"))) << html.toStdString();
        }
        QString id;
        const QJsonObject headers = mails[0][QStringLiteral("headers")].toObject();
        // Header names are compared without regard to case.
        for (auto it = headers.begin(); it != headers.end(); ++it)
            if (it.key().compare(QStringLiteral("Message-ID"), Qt::CaseInsensitive) == 0)
                id = it.value().toString();
        // Bracketed, on the sender's domain.
        EXPECT_TRUE(id.startsWith(QLatin1Char('<')) && id.endsWith(QStringLiteral("@example.com>")))
            << id.toStdString();
        EXPECT_FALSE(ids.contains(id));
        ids << id;
        // Cleanup so that the next way sees only its own mail.
        QFile::remove(package);
        QFile::remove(cls_Mail::sentItemsFolder() + QStringLiteral("Birthday.qlo"));
        QDir in(s_dir->filePath(QStringLiteral("in")));
        for (const QString &name : in.entryList(QDir::Files))
            in.remove(name);
    }
}

// A program for mail files that was not running keeps xdg-open waiting until the user quits
// it: the Web-page draft is handed over without waiting, and stays for it to read.
TEST_F(LeavingPackage, TheMailFileProgramIsNotWaitedFor) {
    // Records mail files opened on the desktop.
    send_test::MailFileDesktop desktop(true);
    QTemporaryDir bin;
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script waits two seconds before copying the draft, like a program the user has not quit
    // yet.
    script.write(
        QStringLiteral("#!/bin/sh\nsleep 2\ncp \"$1\" '%1/part' && mv '%1/part' '%1/read'\n")
            .arg(bin.path())
            .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Puts the script first on PATH. The old value is restored after the send.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    MailParameters p;
    p.SendTo = QStringLiteral("bob@example.com");
    p.Subject = QStringLiteral("Party");
    p.SendType = MailParameters::SendTypeWebPageOutlook;
    cls_Mail mail(asSaved);
    mail.viaMapi = true;
    RecordingMessageBox boxes;
    EXPECT_EQ(mail.of_Send(webPagePackage(p), false), 0)
        << mail.activityLog().Retrieve().toStdString();
    const QString read = bin.filePath(QStringLiteral("read"));
    // The send has returned before the script read the draft, so it did not wait for it.
    EXPECT_FALSE(QFileInfo::exists(read));
    qputenv("PATH", path);
    // The activity log still records the hand-over.
    EXPECT_TRUE(
        mail.activityLog().Retrieve().contains(QStringLiteral("Handed to the mail program")));
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 20 seconds until the script has copied the draft, which must
    // still exist when the script reads it.
    while (!QFileInfo::exists(read) && waited.elapsed() < 20000)
        QThread::msleep(50);
    EXPECT_TRUE(contentsOf(read).contains("Subject: Party"));
}

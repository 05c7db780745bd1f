/*
 * Checks how this program opens, saves and trusts mails made elsewhere. A fixture subclass stages
 * loose files in a temporary folder and stores long texts there through cls_IOExtData. It then
 * zips the folder into an Inbox package, as another writer would. The tests check that unknown
 * sections, keys and member files survive saves, and that attachments are stored as the click
 * action's application. They also check that only packages saved here start programs without
 * asking, and that names pointing outside the work folder get the whole mail refused.
 */
#include "MailFiles.h"
#include "MailFixture.h"

#include "controls/lmPic.h"
#include "document/cls_IOExtData.h"
#include "document/cls_Profile.h"
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "html/cls_HTMLAttachFile.h"
#include "lmLocale/RunnerAttachment.h"
#include "page/cls_Object.h"
#include "util/ProgramValues.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "FakeOpener.h"

namespace {

using testing_support::FakeOpener;

// Separates the fields inside description values; every multi-field value below is joined or split
// with it.
const QString D = QStringLiteral("`~");

// pack() zips whatever the staging folder holds at that moment. The folder lasts for the whole
// test, so files from earlier steps stay in later packages unless they are overwritten.
class ReceivedMailTest : public MailFixture {
protected:
    // Packs the files of the staging folder into a package, as another writer would.
    QString pack(const QString &name) {
        // Zips every file in the staging folder matched by *.* into the Inbox under the given
        // name.
        const QString file = box("Inbox") + name;
        EXPECT_EQ(cls_Zip().of_Zip(stage() + QStringLiteral("*.*"), file, true), 0);
        return file;
    }
    QString stage() const { return m_stage.path() + QLatin1Char('/'); }
    // Stores the text through cls_IOExtData registered on the staging folder and returns what
    // of_SetData gives back. The descriptions hold that value in place of the text, and the checks
    // read it back with of_GetData.
    QString stageText(const QString &text) {
        cls_IOExtData data;
        data.of_Register(stage());
        return data.of_SetData(text);
    }

    QTemporaryDir m_stage;
};

// A mail made elsewhere, with behaviours, sections and keys this program does not own yet
// and names in other letter case, comes back from open, save and reopen with every key and
// every member file.
TEST_F(ReceivedMailTest, SaveKeepsWhatItDoesNotOwn) {
    // Only this text's stored address goes into Explore; after the save it is read back through
    // cls_IOExtData and compared as text.
    const QString explorePath = QStringLiteral("0.100`~0.200`~0.300`~0.400`~0.500`~0.600`~");
    // Explore holds six fields joined by D: field 1 is the stored text's address, and the others
    // are literal.
    const QString explore = QStringLiteral("3") + D + stageText(explorePath) + D +
                            QStringLiteral("2") + D + QStringLiteral("4") + D +
                            QStringLiteral("0") + D + QStringLiteral("-1");
    const QString titleAddress = stageText(QStringLiteral("Happy Birthday"));
    const QString fly = QStringLiteral("2`~60`~45`~1`~0`~`~40`~90`~0`~-1");
    // Names in the descriptions differ in letter case from the files. The mail lists $qlo$_pg1.ini
    // while the file is $QLO$_PG1.INI, and the page names SND1.wav, song.mid and ICON.png while
    // the files are snd1.wav, Song.MID and icon.png.
    writeAll(stage() + QStringLiteral("$QLO$_Mail.ini"),
             "[Mail]\nProduct=QLO\nVersion=1.04\nSubject=Hello\nFutureKey=abc\n"
             "[Page]\nCount=1\nPage_0=$qlo$_pg1.ini\n[Extra]\nFoo=bar\n");
    writeAll(stage() + QStringLiteral("$QLO$_PG1.INI"),
             ("[Page]\nProduct=QLO\nVersion=1.01\nText=Garden\nSound=SND1.wav\nCount=2\n"
              "PageFuture=1\n"
              "[Music]\nPlayCount=2\nPlayRandom=-1\nMusicCount=1\nMusic_1=song.mid\n"
              "Length_1=1200\n"
              "[Control_0]\nObjType=pic_ObjPicture\nObject=100`~200`~600`~450\n"
              "Picture=ICON.png\nAction=-1`~0`~-1`~-1\nFly=" +
              fly + "\nExplore=" + explore +
              "\n[Control_0_ClickAction]\nApplication=att_report.DOC\nMessage=Hi there\n"
              "Sound=Click.WAV\nGroup1=2`~0`~0\n"
              "[Control_1]\nObjType=lbl_ObjTitle\nObject=900`~900`~2000`~500\nText=" +
              titleAddress + "\nAction=0`~-1`~0`~0\nRoam=1\n[Elsewhere]\nKeep=me\n")
                 .toUtf8());
    // Each member written here differs in case from the description that names it.
    writeWave(stage() + QStringLiteral("snd1.wav"));
    writeAll(stage() + QStringLiteral("Song.MID"), "MThd song");
    writeAll(stage() + QStringLiteral("ATT_Report.doc"), "the report");
    writeAll(stage() + QStringLiteral("click.wav"), QByteArray(1500, 'c'));
    writePng(stage() + QStringLiteral("icon.png"));
    const QString file = pack(QStringLiteral("Received.qlo"));

    // The voice bytes as staged, compared with the saved member in each round.
    const QByteArray voice = readAll(stage() + QStringLiteral("snd1.wav"));
    // The second round opens the package the first round saved, so the keys and files this program
    // does not own must also survive being written by this program.
    for (int round = 0; round < 2; ++round) {
        // Clears the recorded message boxes so each round's check sees only the boxes shown in
        // that round.
        boxes.clear();
        ASSERT_EQ(pages->of_MailOpen(file, {}), 0) << round;
        ASSERT_EQ(pages->of_GetPageCount(), 1);
        ASSERT_EQ(page(0)->pictures().elements().size(), 1);
        EXPECT_EQ(page(0)->titles().elements().size(), 1);
        QWidget *picture = page(0)->pictures().elements().first();
        // The attachment property keeps the member's own case, ATT_Report.doc, although the click
        // action names att_report.DOC.
        EXPECT_EQ(picture->property("AttachmentFile").toString(), QStringLiteral("ATT_Report.doc"));
        // The page sound resolves to the work-folder file under its name on disk.
        EXPECT_EQ(page(0)->of_GetSoundFile(), pages->of_GetWorkDir() + QStringLiteral("snd1.wav"));
        MarkMailChanged();
        ASSERT_EQ(pages->of_MailSave(false), 0) << round;
        ASSERT_EQ(pages->of_MailClose(true, false), 0);
        // No message box may appear during open, save or close.
        EXPECT_TRUE(boxes.keys().isEmpty()) << boxes.keys().join(',').toStdString();

        QTemporaryDir unpacked;
        const QString folder = unpacked.path() + QLatin1Char('/');
        // Unpacks the saved package into a fresh folder so its members and descriptions are read
        // directly, not through the program.
        ASSERT_EQ(cls_Unzip().of_Unzip(file, folder), 0);
        for (const char *member :
             {"snd1.wav", "Song.MID", "ATT_Report.doc", "click.wav", "icon.png"})
            EXPECT_TRUE(QFile::exists(folder + QLatin1String(member))) << member << " " << round;
        EXPECT_EQ(readAll(folder + QStringLiteral("ATT_Report.doc")), "the report");
        EXPECT_EQ(readAll(folder + QStringLiteral("snd1.wav")), voice);

        cls_Profile mail;
        // Unknown keys in known sections, and whole unknown sections, must come back exactly as
        // written.
        mail.of_Register(MailDescription::pathIn(folder));
        EXPECT_EQ(mail.of_Read("Mail", "FutureKey"), QStringLiteral("abc"));
        EXPECT_EQ(mail.of_Read("Extra", "Foo"), QStringLiteral("bar"));
        const QStringList pageNames = MailDescription::pages(folder);
        ASSERT_EQ(pageNames.size(), 1);
        cls_Profile description;
        description.of_Register(folder + pageNames[0]);
        const auto read = [&](const char *section, const char *key) {
            return description.of_Read(QLatin1String(section), QLatin1String(key));
        };
        EXPECT_EQ(read("Page", "PageFuture"), QStringLiteral("1"));
        EXPECT_EQ(read("Page", "Sound"), QStringLiteral("snd1.wav"));
        // Names inside descriptions keep their written case, song.mid and not the member's
        // Song.MID.
        EXPECT_EQ(read("Music", "Music_1"), QStringLiteral("song.mid"));
        EXPECT_EQ(read("Music", "PlayRandom"), QStringLiteral("-1"));
        EXPECT_EQ(read("Music", "Length_1"), QStringLiteral("1200"));
        EXPECT_EQ(read("Elsewhere", "Keep"), QStringLiteral("me"));
        EXPECT_EQ(read("Control_0", "Fly"), fly);
        EXPECT_EQ(read("Control_0", "Action"), QStringLiteral("-1`~0`~-1`~-1"));
        // Explore keeps its six fields. Field 0 and fields 2 to 5 must equal the original, while
        // field 1 is compared by the text it addresses rather than by its value.
        const QStringList exploreFields = read("Control_0", "Explore").split(D);
        ASSERT_EQ(exploreFields.size(), 6);
        EXPECT_EQ(exploreFields[0], QStringLiteral("3"));
        EXPECT_EQ(exploreFields.mid(2), explore.split(D).mid(2));
        cls_IOExtData data;
        data.of_Register(folder);
        EXPECT_EQ(data.of_GetData(exploreFields[1]), explorePath);
        // The click action keeps every value exactly, including att_report.DOC and Click.WAV in
        // their written case.
        EXPECT_EQ(read("Control_0_ClickAction", "Application"), QStringLiteral("att_report.DOC"));
        EXPECT_EQ(read("Control_0_ClickAction", "Message"), QStringLiteral("Hi there"));
        EXPECT_EQ(read("Control_0_ClickAction", "Sound"), QStringLiteral("Click.WAV"));
        EXPECT_EQ(read("Control_0_ClickAction", "Group1"), QStringLiteral("2`~0`~0"));
        EXPECT_EQ(read("Control_1", "Roam"), QStringLiteral("1"));
        EXPECT_EQ(read("Control_1", "Action"), QStringLiteral("0`~-1`~0`~0"));
        EXPECT_EQ(data.of_GetData(read("Control_1", "Text")), QStringLiteral("Happy Birthday"));
    }
}

// An attachment made here is stored as the click action's application and survives saves.
TEST_F(ReceivedMailTest, AttachmentLinkIsStoredAsTheClickAction) {
    makeMail({QStringLiteral("Report")});
    // The attached file and its icon are written straight into the work folder.
    const QString work = pages->of_GetWorkDir();
    writeAll(work + QStringLiteral("ATT_Notes.txt"), "notes");
    writePng(work + QStringLiteral("ATT_Notes.png"));
    // What the chooser answers for an attached file: its icon picture and the file.
    ASSERT_TRUE(page(0)->icls_DragDrop.of_CreatePicture(
        QStringLiteral("[Attachment]") + work + QStringLiteral("ATT_Notes.png\r\n\r\n") + work +
            QStringLiteral("ATT_Notes.txt"),
        2000, 2000));
    MarkMailChanged();
    const QString file = box("Inbox") + QStringLiteral("Notes.qlo");
    answerChooser(file);
    command("mn_file_Save_Click");
    command("mn_file_Close_Click");

    // On reopening, the picture's AttachmentFile holds only the file name, ATT_Notes.txt, not the
    // work path given when it was made.
    ASSERT_EQ(pages->of_MailOpen(file, {}), 0);
    ASSERT_EQ(page(0)->pictures().elements().size(), 1);
    EXPECT_EQ(page(0)->pictures().elements().first()->property("AttachmentFile").toString(),
              QStringLiteral("ATT_Notes.txt"));
    EXPECT_EQ(readAll(pages->of_GetWorkDir() + QStringLiteral("ATT_Notes.txt")), "notes");
    // The first page listed in the reopened work folder's mail description.
    const QString pageFile =
        pages->of_GetWorkDir() + MailDescription::pages(pages->of_GetWorkDir())[0];
    cls_Profile description;
    description.of_Register(pageFile);
    EXPECT_EQ(description.of_Read("Control_0_ClickAction", "Application"),
              QStringLiteral("ATT_Notes.txt"));
    EXPECT_EQ(description.of_Read("Control_0", "Action"), QStringLiteral("0`~0`~0`~-1"));
}

// Where a mail was made decides whether a click that starts a program asks first: only a
// package this user saved here, byte for byte, is the user's own, wherever it lies now.
TEST_F(ReceivedMailTest, OnlyAMailSavedHereStartsProgramsWithoutAsking) {
    // A Downloads folder under a temporary folder, outside every mail box.
    QTemporaryDir downloadsDir;
    const QString downloads = downloadsDir.path() + QStringLiteral("/Downloads/");
    QDir().mkpath(downloads);
    // The program a click would start; the FakeOpener below reports the programs started through
    // opened().
    const QString tool = QStringLiteral("/usr/bin/some-tool");

    // A stranger's mail: one page, a title whose click starts a program.
    writeAll(stage() + QStringLiteral("$QLO$_Mail.ini"),
             "[Mail]\nProduct=QLO\nVersion=1.04\n[Page]\nCount=1\nPage_0=$QLO$_PG1.INI\n");
    writeAll(stage() + QStringLiteral("$QLO$_PG1.INI"),
             ("[Page]\nProduct=QLO\nVersion=1.01\nText=Hi\nCount=1\n"
              "[Control_0]\nObjType=lbl_ObjTitle\nObject=300`~300`~3000`~600\n"
              "Action=0`~0`~0`~-1\nText=" + stageText(QStringLiteral("Click me")) +
              "\n[Control_0_ClickAction]\nApplication=" + tool + "\n")
                 .toUtf8());
    // This package is packed from loose files and was never saved by this program.
    const QString stranger = pack(QStringLiteral("Stranger.qlo"));

    // The same kind of mail made and saved here.
    const QString own = downloads + QStringLiteral("Own.qlo");
    makeMail({QStringLiteral("Mine")});
    answerText(QStringLiteral("Click me"));
    command("mn_object_Title_Click");
    ASSERT_EQ(page(0)->titles().elements().size(), 1);
    QWidget *title = page(0)->titles().elements().first();
    cls_Object &objects = *page(0)->of_GetObjectsClassHandle();
    // Sets the title's click application to the tool, through the object table slot that belongs
    // to that widget.
    objects.of_SetApplicationString(objects.slotOf(title), tool);
    MarkMailChanged();
    answerChooser(own);
    command("mn_file_Save_Click");
    command("mn_file_Close_Click");
    ASSERT_TRUE(QFile::exists(own));

    // The own mail changed by someone else: repacked with one more file.
    QTemporaryDir changedDir;
    // The own mail is unpacked, given one extra member and repacked, so its content is kept but
    // its bytes are no longer those saved here.
    ASSERT_EQ(cls_Unzip().of_Unzip(own, changedDir.path() + QLatin1Char('/')), 0);
    writeAll(changedDir.path() + QStringLiteral("/extra.txt"), "added");
    const QString changed = downloads + QStringLiteral("Changed.qlo");
    ASSERT_EQ(cls_Zip().of_Zip(changedDir.path() + QStringLiteral("/*.*"), changed, true), 0);

    // What a runner file carries, taken out as the runner takes it out.
    const auto throughRunner = [&](const QString &package, const QString &name) {
        const QString runner = downloads + QStringLiteral("runner-program");
        writeAll(runner, "runner program bytes");
        QString target = downloads + name;
        EXPECT_EQ(cls_HTMLAttachFile().of_AddRunner(runner, package, target), 0);
        const QString taken = downloads + name + QStringLiteral(".qlo");
        EXPECT_EQ(qlo_att_extract(QFile::encodeName(target).constData(),
                                  QFile::encodeName(taken).constData())
                      .status,
                  QLO_ATT_OK);
        return taken;
    };
    const QString strangerRun = throughRunner(stranger, QStringLiteral("Stranger"));
    const QString ownRun = throughRunner(own, QStringLiteral("OwnRun"));

    // Copies keep the bytes but change the place, which must not change whether the mail asks.
    const auto copyTo = [](const QString &from, const QString &to) {
        EXPECT_TRUE(QFile::copy(from, to)) << to.toStdString();
        return to;
    };
    enum class Open { File, CommandLine, Template };
    // asks gives both the expected of_IsReceivedMail value and whether the click must show the
    // start question.
    const struct {
        const char *label;
        QString file;
        Open how;
        bool asks;
    } cases[] = {
        {"stranger from the Inbox", stranger, Open::File, true},
        {"stranger from Downloads", copyTo(stranger, downloads + "S.qlo"), Open::File, true},
        {"stranger from the command line", copyTo(stranger, downloads + "C.qlo"),
         Open::CommandLine, true},
        {"stranger as a template", copyTo(stranger, box("Template") + "S.qlo"), Open::Template,
         true},
        {"stranger from a runner file", strangerRun, Open::File, true},
        {"own mail reopened", own, Open::File, false},
        {"own mail from the command line", own, Open::CommandLine, false},
        {"own mail back in the Inbox", copyTo(own, box("Inbox") + "Own.qlo"), Open::File, false},
        {"own mail from a runner file", ownRun, Open::File, false},
        {"own mail changed by someone else", changed, Open::File, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        // A mail arrives in one of three ways: of_MailOpen directly, a new main window given the
        // file in its start facts, or the New from template command with the chooser answered by
        // the file.
        switch (c.how) {
        case Open::File:
            ASSERT_EQ(pages->of_MailOpen(c.file, {}), 0);
            break;
        case Open::CommandLine:
            // Replaces the fixture's main window, and Form_Load on the new window takes the start
            // file.
            window = std::make_unique<frm_Quillo>(*pages, programParts,
                                                  frm_Quillo::StartFacts{c.file, false});
            window->Form_Load();
            window->show();
            settle();
            break;
        case Open::Template:
            answerChooser(c.file);
            command("mn_file_NewTemplate_Click");
            break;
        }
        ASSERT_TRUE(pages->of_HasMail());
        EXPECT_EQ(pages->of_IsReceivedMail(), c.asks);

        // A click on the running title: asked (and answered No), or started at once.
        FakeOpener opener(0);
        boxes.answer(platform::MsgNo);
        frm_Page *shown = page(0);
        QWidget *clicked = shown->titles().elements().value(0);
        ASSERT_TRUE(clicked);
        // The click happens between of_Go(-1, 0, 0) with one timer tick and of_Go(0, 0, 0), while
        // the title is running.
        shown->of_Go(-1, 0, 0);
        shown->tm_Timer_Timer();
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, 5));
        shown->of_Go(0, 0, 0);
        // Mails that ask show msg_SureToStartFromMail and, answered No, start nothing; own mails
        // start the tool at once, with no box.
        EXPECT_EQ(boxes.keys().contains(QStringLiteral("msg_SureToStartFromMail")), c.asks);
        EXPECT_EQ(opener.opened(), c.asks ? QStringList() : QStringList{tool});
        // Each case closes its mail, so the next case opens into an empty program.
        ASSERT_EQ(pages->of_MailClose(false, true), 0);
    }
}

// A package whose descriptions name anything outside its work folder is refused whole with
// the damaged-file message; nothing outside changes and no work folder is left behind.
TEST_F(ReceivedMailTest, NamesLeadingOutsideRefuseTheMail) {
    // temp.workFolders() lists the work folders that exist, which lets each case check that a
    // refused open left none.
    ScopedTemp temp;
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.path() + QLatin1Char('/');
    // The files the crafted names point at. Their bytes must be unchanged afterwards, and no file
    // may be added beside them.
    writeAll(outside + QStringLiteral("x.ini"), "[Page]\nProduct=QLO\nVersion=1.01\n");
    writeAll(outside + QStringLiteral("x.jpg"), "precious");
    writeAll(outside + QStringLiteral("x.wav"), QByteArray(2000, 'w'));
    const auto before = QMap<QString, QByteArray>{{"x.ini", readAll(outside + "x.ini")},
                                                  {"x.jpg", readAll(outside + "x.jpg")},
                                                  {"x.wav", readAll(outside + "x.wav")}};
    // Eight ../ steps climb from the work folder to the root, and the absolute outside path
    // follows, so the name reaches the outside folder from any depth up to eight.
    const QString up = QStringLiteral("../../../../../../../..") + outside;
    const struct {
        const char *label;
        QString pageName;
        QString pageItems;
    } cases[] = {
        {"page ../", QStringLiteral("../x.ini"), {}},
        {"page deep ../", up + QStringLiteral("x.ini"), {}},
        {"page absolute", outside + QStringLiteral("x.ini"), {}},
        {"page folder only", QStringLiteral("Test"), {}},
        {"background", {}, QStringLiteral("Picture=") + up + QStringLiteral("x.jpg")},
        {"background absolute", {}, QStringLiteral("Picture=") + outside + QStringLiteral("x.jpg")},
        {"voice", {}, QStringLiteral("Sound=") + up + QStringLiteral("x.wav")},
        {"file tag", {}, QStringLiteral("Note=[File]") + up + QStringLiteral("x.jpg[File]")},
    };
    // Each case rewrites both descriptions in the same staging folder and repacks Crafted.qlo,
    // overwriting the previous case's files.
    for (const auto &c : cases) {
        boxes.clear();
        // Cases without a page name use the normal page file and carry their outside name in a
        // page item instead.
        const QString pageName =
            c.pageName.isEmpty() ? QStringLiteral("$QLO$_PG1.INI") : c.pageName;
        writeAll(stage() + QStringLiteral("$QLO$_Mail.ini"),
                 ("[Mail]\nProduct=QLO\nVersion=1.04\n[Page]\nCount=1\nPage_0=" + pageName + "\n")
                     .toUtf8());
        writeAll(stage() + QStringLiteral("$QLO$_PG1.INI"),
                 ("[Page]\nProduct=QLO\nVersion=1.01\n" + c.pageItems + "\n").toUtf8());
        const QString file = pack(QStringLiteral("Crafted.qlo"));
        // The whole mail is refused with -1 and only msg_InvalidFile shown, even when the bad name
        // is a single page item.
        EXPECT_EQ(pages->of_MailOpen(file, {}), -1) << c.label;
        EXPECT_FALSE(pages->of_HasMail()) << c.label;
        EXPECT_EQ(boxes.keys(), QStringList({QStringLiteral("msg_InvalidFile")})) << c.label;
        EXPECT_EQ(temp.workFolders(), QStringList()) << c.label;
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(readAll(outside + it.key()), it.value())
                << c.label << " " << it.key().toStdString();
        // Still exactly three files outside, so nothing was written there.
        EXPECT_EQ(QDir(outside).entryList(QDir::Files).size(), 3) << c.label;
    }
}

} // namespace

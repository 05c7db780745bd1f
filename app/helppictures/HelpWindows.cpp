/*
 * Lists the program's windows by object name. Each name has a function that builds that window in
 * a set state: a started main window, a new mail with a title, a written voice file or filled-in
 * parameters. Each function returns a HelpWindow::Made that pairs a shared owner with a pointer to
 * the window. The owner holds the window and every object the window works on, so the pointer
 * stays usable only while the owner is kept. In the owner structs, the data is declared before the
 * window, so the data is built first and destroyed last.
 */
#include "app/helppictures/HelpWindows.h"

#include "animation/cls_Explore.h"
#include "animation/frm_ExploreParm.h"
#include "app/frm_Quillo.h"
#include "app/frm_Wizard.h"
#include "app/mail/cls_Pages.h"
#include "app/ProgramParts.h"
#include "document/MailParameters.h"
#include "lists/cls_List.h"
#include "lists/frm_ListEdit.h"
#include "lists/frm_MailName.h"
#include "lists/frm_NameEdit.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/cls_Action.h"
#include "page/frm_ActionParm.h"
#include "page/frm_Page.h"
#include "page/frm_Print.h"
#include "page/frm_TextFormat.h"
#include "picture/frm_ManageFile.h"
#include "picture/frm_Picture.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "player/frm_MailSlideshow.h"
#include "player/frm_QLOPlayer.h"
#include "send/cls_MailConnectionParm.h"
#include "send/frm_MailConnectionParm.h"
#include "send/frm_MailDestination.h"
#include "send/frm_MailParm.h"
#include "send/frm_SoundCompress.h"
#include "send/IMailParmHost.h"
#include "send/ISoundCompressMail.h"
#include "sound/frm_sound.h"
#include "text/frm_TextInput.h"
#include "tray/cls_SpecialDay.h"
#include "tray/cls_StartUp.h"
#include "tray/frm_DayEdit.h"
#include "tray/frm_DayOption.h"
#include "tray/frm_StartupOption.h"
#include "util/ProgramValues.h"

#include <cmath>
#include <QCoreApplication>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace helppictures {
namespace {

// A help callback that does nothing, for the windows that take one.
const auto noHelp = [](const QString &) {};

// A mail whose voice is not to be compressed yet.
class PlainVoiceMail final : public ISoundCompressMail {
public:
    bool of_IsPlayOnly() const override { return false; }
    bool CompressAudio() const override { return false; }
    void setCompressAudio(bool) override {}
};

// About a second of a quiet 440 Hz tone as a mail's recorded voice, in the form the program
// records: 8-bit mono PCM at 8 kHz, whole blocks of 2047 samples.
QString writeVoice(const QString &folder) {
    constexpr int rate = 8000;
    // 4 × 2047 = 8188 samples, which at 8000 per second is about 1.02 seconds.
    constexpr int count = 4 * 2047;
    QByteArray samples(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        samples[i] = char(quint8(128 + 40 * std::sin(2 * M_PI * 440 * i / rate)));
    QByteArray wave;
    QDataStream head(&wave, QIODevice::WriteOnly);
    head.setByteOrder(QDataStream::LittleEndian);
    head.writeRawData("RIFF", 4);
    // The RIFF size counts everything after these first 8 bytes: the rest of the 44-byte header is
    // 36 bytes, plus the samples.
    head << quint32(36 + samples.size());
    head.writeRawData("WAVEfmt ", 8);
    // The format is PCM, 1 channel and 8000 samples per second. At 1 byte per frame, the byte rate
    // is also 8000 and the block align is 1, with 8 bits per sample.
    head << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate) << quint16(1)
         << quint16(8);
    head.writeRawData("data", 4);
    head << quint32(samples.size());
    const QString path = folder + QStringLiteral("/snd1.wav");
    QFile file(path);
    // The header and the samples are written as one file. If the file cannot be opened, the path
    // is still returned, with nothing written there.
    if (file.open(QIODevice::WriteOnly)) file.write(wave + samples);
    return path;
}

// A new mail of one page, as the parameters dialog sees it on the first save.
class OnePageMail final : public IMailParmHost {
public:
    int of_PageUbound() const override { return 1; }
    int of_SetReplyMailName(bool) override { return 0; }
    int of_SetSlideShow(MailParameters &) override { return -1; }
};

// Answers every modal dialog of the program with OK as it was filled in, without showing
// it; the other dialogs are those installed before.
class AcceptingDialogs final : public platform::IDialogs {
public:
    // setDialogs returns the dialogs it replaces. They are kept here so the destructor can put
    // them back, so these objects must end in the reverse order of their making.
    AcceptingDialogs() : m_previous(platform::setDialogs(this)) {}
    ~AcceptingDialogs() override { platform::setDialogs(m_previous); }
    QString chooseFile(const platform::FileDialogRequest &request) override {
        return m_previous->chooseFile(request);
    }
    std::optional<QColor> chooseColor(const QString &title, const QColor &start) override {
        return m_previous->chooseColor(title, start);
    }
    std::optional<QFont> chooseFont(const QString &title, const QFont &start) override {
        return m_previous->chooseFont(title, start);
    }
    bool printerSetup(QPrinter *printer) override { return m_previous->printerSetup(printer); }
    // The dialog is never run: its fields stay as the caller filled them in, and the caller reads
    // Accepted.
    int execModal(QDialog &) override { return QDialog::Accepted; }

private:
    platform::IDialogs *m_previous;
};

// The main window on the program's own parts, as the program starts it.
class MainWindow {
public:
    // m_parts is declared before m_pages, so it is fully built when m_pages is given it here.
    MainWindow() : m_pages(m_parts) {
        m_parts.setPlayerMail(&m_pages);
        m_parts.setMailParmHost(&m_pages);
        m_window = std::make_unique<frm_Quillo>(m_pages, m_parts, frm_Quillo::StartFacts{});
        m_window->Form_Load();
    }
    // A mail made for a picture goes without being saved.
    ~MainWindow() {
        // The player was made on m_pages, so it is dropped before the mail is closed.
        m_player.reset();
        m_pages.of_MailClose(false, true);
    }
    QWidget &window() const { return *m_window; }
    QWidget *wizard() const { return m_window->wizard(); }
    // The first page of a new mail, as Mail, Create Mail, Without Template makes it, with a
    // title on it; the page's name is the one the program proposes.
    QWidget *newMailPage(const QString &title) {
        // Accepting lasts only for this call, so the dialogs of_MailNew opens are answered with
        // OK, and later ones are not.
        AcceptingDialogs accepting;
        if (m_pages.of_MailNew() != 0) return nullptr;
        auto *page = qobject_cast<frm_Page *>(m_pages.of_GetCurrentPage());
        if (!page) return nullptr;
        page->resize(480, 300);
        // The title is placed by its middle: the middle of the page, in twips.
        page->icls_DragDrop.of_CreateTitle(title, 3600, 1800, false);
        return page;
    }
    // The player on the program's mail controller, before a mail is loaded into it.
    QWidget *player() {
        frm_QLOPlayer::Start start;
        start.showHelp = noHelp;
        start.printPage = [](QWidget &) {};
        // Each call replaces the player made by the call before.
        m_player = std::make_unique<frm_QLOPlayer>(m_pages, m_window.get(), std::move(start));
        return m_player.get();
    }

private:
    ProgramParts m_parts;
    cls_Pages m_pages;
    std::unique_ptr<frm_Quillo> m_window;
    std::unique_ptr<frm_QLOPlayer> m_player;
};

// The window is its own owner, and the pointer is the same object.
template <typename Window, typename... Args> HelpWindow::Made make(Args &&...args) {
    auto window = std::make_shared<Window>(std::forward<Args>(args)...);
    return {window, window.get()};
}

// A window made on one object it works on, the object first, kept together.
template <typename Data, typename Window, typename... Args>
HelpWindow::Made withData(Args &&...args) {
    struct Both {
        Data data;
        Window window;
        // data is declared first, so it is built before the window receives it and outlives the
        // window.
        explicit Both(Args &&...rest) : window(data, std::forward<Args>(rest)...) {}
    };
    auto made = std::make_shared<Both>(std::forward<Args>(args)...);
    return {made, &made->window};
}

} // namespace

QList<HelpWindow> helpWindows() {
    return {
        {QStringLiteral("frm_Quillo"),
         [] {
             auto program = std::make_shared<MainWindow>();
             return HelpWindow::Made{program, &program->window()};
         }},
        {QStringLiteral("frm_Wizard"),
         [] {
             auto program = std::make_shared<MainWindow>();
             return HelpWindow::Made{program, program->wizard()};
         }},
        {QStringLiteral("frm_QLOPlayer"),
         [] {
             auto program = std::make_shared<MainWindow>();
             return HelpWindow::Made{program, program->player()};
         }},
        {QStringLiteral("frm_Page"),
         [] {
             auto program = std::make_shared<MainWindow>();
             // Locale index 1 chooses the Japanese title, and any other index the English one.
             const bool japanese = localization::localeMaster().LocaleIndex() == 1;
             return HelpWindow::Made{
                 program, program->newMailPage(japanese ? QStringLiteral("お誕生日おめでとう!")
                                                        : QStringLiteral("Happy Birthday!"))};
         }},
        {QStringLiteral("frm_ActionParm"),
         [] {
             struct Click {
                 cls_Action action{nullptr};
                 // Declared after action, so the window is built on a finished action and
                 // destroyed before it.
                 frm_ActionParm window{action, nullptr, QDir::tempPath()};
             };
             auto made = std::make_shared<Click>();
             return HelpWindow::Made{made, &made->window};
         }},
        {QStringLiteral("frm_TextInput"), [] { return make<frm_TextInput>(); }},
        {QStringLiteral("frm_TextFormat"), [] { return make<frm_TextFormat>(); }},
        {QStringLiteral("frm_sound"), [] { return make<frm_sound>(); }},
        {QStringLiteral("frm_SoundCompress"),
         [] {
             struct Compress {
                 QTemporaryDir work;
                 PlainVoiceMail mail;
                 std::unique_ptr<frm_SoundCompress> window;
             };
             auto made = std::make_shared<Compress>();
             // The voice file is written into the temporary folder before the dialog is made on
             // its path. window is declared last, so it goes before the mail and the folder.
             // QTemporaryDir removes the folder and the file when it ends.
             made->window = std::make_unique<frm_SoundCompress>(writeVoice(made->work.path()),
                                                                made->mail, nullptr);
             return HelpWindow::Made{made, made->window.get()};
         }},
        {QStringLiteral("frm_Picture"), [] { return make<frm_Picture>(); }},
        {QStringLiteral("frm_ManageFile"),
         [] {
             struct Manage {
                 frm_Picture chooser;
                 frm_ManageFile window{chooser, ManageFiles::RunnerMaker{}};
             };
             auto made = std::make_shared<Manage>();
             return HelpWindow::Made{made, &made->window};
         }},
        {QStringLiteral("frm_ExploreParm"),
         [] { return withData<cls_Explore, frm_ExploreParm>(nullptr, [] {}); }},
        {QStringLiteral("frm_Print"),
         [] {
             // The dialog takes a picture of the page, which must be on the screen for it.
             struct PrintOfPage {
                 frm_Page page;
                 std::unique_ptr<frm_Print> window;
             };
             auto made = std::make_shared<PrintOfPage>();
             made->page.resize(480, 360);
             made->page.show();
             // Lets the shown page be laid out and painted before the dialog takes its picture.
             QCoreApplication::processEvents();
             made->window = std::make_unique<frm_Print>(made->page, noHelp);
             return HelpWindow::Made{made, made->window.get()};
         }},
        {QStringLiteral("frm_MailParm"),
         [] {
             struct NewMail {
                 MailParameters parameters;
                 OnePageMail mail;
                 // parameters and mail are declared before the window, so they exist when it is
                 // built on them.
                 frm_MailParm window{parameters, true, mail, noHelp};
             };
             auto made = std::make_shared<NewMail>();
             return HelpWindow::Made{made, &made->window};
         }},
        {QStringLiteral("frm_MailSlideshow"),
         [] { return withData<MailParameters, frm_MailSlideshow>(); }},
        {QStringLiteral("frm_MailDestination"), [] { return make<frm_MailDestination>(); }},
        {QStringLiteral("frm_MailConnectionParm"),
         [] {
             // Filled in as after the first set-up; empty boxes would open the chooser of
             // existing setups over it.
             cls_MailConnectionParm sample;
             sample.UserName = QStringLiteral("Anna Miller");
             sample.UserEMail = QStringLiteral("anna@example.org");
             sample.MailHost = QStringLiteral("mail.example.org");
             return make<frm_MailConnectionParm>(sample);
         }},
        {QStringLiteral("frm_ListEdit"),
         [] {
             // The list editor is the address book when the exchange says so.
             ResetDialogExchange();
             // The exchange is reset first, so the flag set after it is the one the list editor
             // reads.
             gv_DialogResult = true;
             return make<frm_ListEdit>(nullptr);
         }},
        {QStringLiteral("frm_ListEdit-SpecialDays"),
         [] {
             struct Days {
                 cls_SpecialDay days;
                 std::unique_ptr<frm_ListEdit> window;
             };
             auto made = std::make_shared<Days>();
             // The special days are loaded before the editor is built on them.
             made->days.Load();
             // Here the exchange is only reset, without the flag the entry above sets.
             ResetDialogExchange();
             made->window = std::make_unique<frm_ListEdit>(&made->days);
             return HelpWindow::Made{made, made->window.get()};
         }},
        {QStringLiteral("frm_MailName"), [] { return make<frm_MailName>(frm_MailName::Boxes{}); }},
        {QStringLiteral("frm_NameEdit"),
         [] {
             ResetDialogExchange();
             return withData<cls_List, frm_NameEdit>();
         }},
        {QStringLiteral("frm_DayEdit"),
         [] {
             ResetDialogExchange();
             return withData<cls_List, frm_DayEdit>();
         }},
        {QStringLiteral("frm_DayOption"),
         [] {
             struct Days {
                 cls_SpecialDay days;
                 std::unique_ptr<frm_DayOption> window;
             };
             auto made = std::make_shared<Days>();
             // The days are loaded before the option window is built on them.
             made->days.Load();
             made->window = std::make_unique<frm_DayOption>(made->days);
             return HelpWindow::Made{made, made->window.get()};
         }},
        {QStringLiteral("frm_StartupOption"),
         [] {
             struct Options {
                 // The start-up options are read from the same settings file as the mail
                 // connection settings.
                 cls_StartUp options{cls_MailConnectionParm::settingsFile()};
                 frm_StartupOption window{options, QStringLiteral("/usr/bin/Quillo")};
             };
             auto made = std::make_shared<Options>();
             return HelpWindow::Made{made, &made->window};
         }},
    };
}

} // namespace helppictures

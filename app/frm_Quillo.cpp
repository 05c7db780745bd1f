/*
 * The program's frameless main window: MainStrip's buttons, toggles, menu labels and status line,
 * with MainMenus' menus. Every button, menu item, key and label click ends in of_Command, which
 * checks that the command is enabled and runs the closure buildRoutes stored for it;
 * of_EnableDisable recomputes enabling from one EnablingFacts snapshot after changes. The
 * constructor only builds and wires; Form_Load, run once, loads settings, places the window,
 * creates the wizard and task bar entry and queues startOnceRunning. closeEvent asks the mail
 * helper before endProgram closes the other windows.
 */
#include "app/frm_Quillo.h"

#include "app/CommandLine.h"
#include "app/frm_About.h"
#include "app/frm_ShowInTaskBar.h"
#include "app/frm_Splash.h"
#include "app/frm_Wizard.h"
#include "app/IMailController.h"
#include "app/IProgramParts.h"
#include "app/KeyboardMap.h"
#include "app/MainMenus.h"
#include "app/MainStrip.h"
#include "app/Placement.h"
#include "app/ProgressStrip.h"
#include "app/SpecialDays.h"
#include "app/UserFolders.h"
#include "app/WindowDrag.h"
#include "controls/lmTgl.h"
#include "document/cls_ProductInfo.h"
#include "document/cls_Profile.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "page/IPageOwner.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "tray/cls_StartUp.h"
#include "util/cls_ControlPanel.h"
#include "util/cls_LoadPic.h"
#include "util/cls_ObjTrace.h"
#include "util/cls_ShellExecute.h"
#include "util/HelpKey.h"
#include "util/ProgramValues.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Interval of the special days timer; each tick advances the billboard while the window is
// visible.
constexpr int kSpecialDaysTickMs = 200;

// The box about a missing sound device is shown once per user; later starts say it on the
// status line only, so a computer without sound does not stop every start with a box.
const QString kNoticesSection = QStringLiteral("Notices");
const QString kNoSoundToldKey = QStringLiteral("NoSoundCardTold");

// True only when the trimmed setting reads exactly "1"; a missing key or any other value means the
// box is still to be shown.
bool noSoundWasTold() {
    cls_Profile profile;
    profile.of_Register(userfolders::settingsFile());
    return profile.of_Read(kNoticesSection, kNoSoundToldKey).trimmed() == QLatin1String("1");
}

void rememberNoSoundTold() {
    cls_Profile profile;
    // Nothing is written when the settings file cannot be registered, and the cache is flushed
    // only after a successful write.
    if (profile.of_Register(userfolders::settingsFile()) != 0) return;
    if (profile.of_Write(kNoticesSection, kNoSoundToldKey, QStringLiteral("1")) == 0)
        profile.of_FlushCache();
}
// Interval at which a connection that is switched on is checked for loss.
constexpr int kConnectTickMs = 1000;

const QString kStyle = QStringLiteral(R"(
frm_Quillo { background: #eef2f6; border: 1px solid #7d8a9c; }
QLabel[menuLabel="true"] { color: #1d2733; border-radius: 3px; }
QLabel[menuLabel="true"]:hover { background: #d3dce8; }
QLabel[menuLabel="true"]:disabled { color: #8a94a1; }
QLabel[windowButton="true"] { color: #1d2733; border-radius: 3px; font-weight: bold; }
QLabel[windowButton="true"]:hover { background: #d3dce8; }
QLabel[buttonCaption="true"] { color: #3b4858; font-size: 8pt; }
QLabel[statusLine="true"] { color: #3b4858; font-size: 8pt; }
QLabel#lbl_Speed { background: #ffffff; border: 1px solid #b6c0cc; border-radius: 4px;
                   color: #1d2733; font-weight: bold; }
QLabel#lbl_Speed:disabled { color: #9aa4b0; }
QWidget#pic_Strip { background: #e3e9f0; border-top: 1px solid #cfd7e1;
                    border-bottom: 1px solid #cfd7e1; }
QToolButton { background: #fbfcfd; border: 1px solid #b6c0cc; border-radius: 4px; }
QToolButton:hover { background: #e6eef8; border-color: #7f9cc0; }
QToolButton:pressed { background: #cfdced; }
QToolButton:disabled { background: #eef1f4; border-color: #d3d9e0; }
)");

// "&Mail" as the labels show it: the access key underlined.
QString withUnderlinedKey(const QString &caption) {
    const int at = caption.indexOf(QLatin1Char('&'));
    // With no "&", or one at the very end, there is no key to underline and the caption is only
    // escaped; "&Mail" gives "<u>M</u>ail" and "E&xit" gives "E<u>x</u>it".
    if (at < 0 || at + 1 >= caption.size()) return caption.toHtmlEscaped();
    return caption.left(at).toHtmlEscaped() + QStringLiteral("<u>") +
           caption.mid(at + 1, 1).toHtmlEscaped() + QStringLiteral("</u>") +
           caption.mid(at + 2).toHtmlEscaped();
}

} // namespace

// Qt::Tool with no frame; m_mail gets three callbacks, writing the status line, redoing enabling
// and stopping a running page, so mail work reports back to this window through them.
frm_Quillo::frm_Quillo(IMailController &pages, IProgramParts &parts, StartFacts facts,
                       QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), icls_Pages(pages), m_parts(parts),
      m_facts(std::move(facts)), m_mail(pages, parts, m_history,
                                        {[this](const QString &text) { showStatus(text); },
                                         [this] { of_EnableDisable(); }, [this] { of_Stop(); }}) {
    setObjectName(QStringLiteral("frm_Quillo"));
    setWindowTitle(cls_ProductInfo::ProductName());
    // WA_StyledBackground lets the style sheet paint this plain QWidget's background and border.
    setAttribute(Qt::WA_StyledBackground);
    // Mouse tracking delivers moves with no button held, which mouseMoveEvent uses to enable the
    // menu labels again.
    setMouseTracking(true);
    setStyleSheet(kStyle);

    // Recent-file items open by index, and a mail from someone else is then played.
    m_menus = std::make_unique<MainMenus>(
        this, [this](Command command) { of_Command(command); },
        [this](int index) { playIfReceived(m_mail.openRecent(index)); });
    m_strip = new MainStrip(this);
    m_specialDaysTimer = new QTimer(this);
    m_specialDaysTimer->setObjectName(QStringLiteral("tm_SpecialDays"));
    m_connectTimer = new QTimer(this);
    m_connectTimer->setObjectName(QStringLiteral("tm_Connect"));
    buildRoutes();
    wireControls();
    installHelpKey(this, [this] { of_Command(Command::HelpMainWindow); });
    // Any change of the mail's changed state redoes enabling; the destructor clears this listener.
    SetMailChangedListener([this] { of_EnableDisable(); });
}

frm_Quillo::~frm_Quillo() {
    // Cleared first, so a late mail change cannot call into a window being destroyed.
    SetMailChangedListener({});
    // The task bar entry is a window of its own, not a child of this one.
    delete m_taskBar;
    delete m_splash;
    // Only a loaded form was registered with the locale master and the trace, so only then are
    // both undone.
    if (m_loaded) {
        localization::localeMaster().of_unload(this);
        TraceDestroy(objectName());
    }
}

frm_Wizard *frm_Quillo::wizard() const {
    return m_wizard;
}

frm_ShowInTaskBar *frm_Quillo::taskBarEntry() const {
    return m_taskBar;
}

void frm_Quillo::Form_Load() {
    if (m_loaded) return;
    m_loaded = true;
    // A scan request is handled here and marks the command line done, so startOnceRunning does not
    // handle it again.
    if (commandline::isScanEMail(m_facts.commandLine)) {
        gs_ScannedAddresses = m_parts.scanEMails();
        m_commandLineDone = true;
    }

    formcontrols::setLocaleIndex(this, 0);
    localization::localeMaster().of_Load(this);

    const cls_StartUp options(userfolders::settingsFile());
    if (!m_facts.anotherInstance) {
        if (!options.HideSplash) {
            showSplash();
        } else {
            gv_DialogResult = 0;
        }
    }

    m_parts.loadMailDestination();
    m_history.of_Register(userfolders::settingsFile());
    // The size must be fixed before placeWindow, which positions the window from size() and
    // height().
    setFixedSize(MainStrip::Width, m_strip->visibleHeight());
    placeWindow();
    m_parts.registerSpeedSpinner(m_strip->lbl_Speed, 5, 100, 5, 50);
    icls_Pages.of_Register(this, true);

    loadPictures();
    of_EnableDisable();
    TraceCreate(objectName());

    if (!icls_Pages.of_HasSoundCard()) {
        const QString noSound = platform::messageText(QStringLiteral("msg_NoSoundCard"));
        showStatus(noSound);
        if (!noSoundWasTold()) {
            platform::MessageBoxRequest request;
            request.key = QStringLiteral("msg_CheckComputer");
            request.text = platform::messageText(request.key) + QLatin1Char(' ') + noSound;
            request.title = platform::programTitle();
            platform::messageBox().show(request);
            rememberNoSoundTold();
        }
    }
    if (localization::localeMaster().Localized()) m_strip->lowerSpecialDaysLine(2);

    m_wizard = new frm_Wizard(this);
    m_wizard->of_Place();
    if (!options.HideWizard) m_wizard->show();

    auto *drag = new WindowDrag(this);
    // Dragging the strip background, the status line or the special days line moves the frameless
    // window.
    for (QWidget *part :
         {static_cast<QWidget *>(m_strip->pic_Strip), static_cast<QWidget *>(m_strip->lbl_Message),
          static_cast<QWidget *>(m_strip->lbl_SpecialDays)})
        drag->of_Register(part);

    // The task bar entry carries the title and icon and reports minimize and restore back through
    // followTaskBar.
    m_taskBar = new frm_ShowInTaskBar(this);
    m_taskBar->setWindowTitle(cls_ProductInfo::ProductName() + QLatin1Char(' ') +
                              cls_ProductInfo::ProductVersion());
    m_taskBar->setWindowIcon(windowIcon());
    connect(m_taskBar, &frm_ShowInTaskBar::minimizedChanged, this, &frm_Quillo::followTaskBar);
    m_taskBar->show();

    // The labels take the menu titles as they stand after the locale load above.
    copyMenuCaptions();
    // A desktop need not activate a new window (nor does a bare X server), so the mail on
    // the command line is opened as soon as the event loop runs, not at an activation.
    QMetaObject::invokeMethod(this, &frm_Quillo::startOnceRunning, Qt::QueuedConnection);
}

// ---- Controls ----

void frm_Quillo::raiseConnect() {
    // Stops the loss check and sets the Connect toggle up; signals of the toggle are blocked
    // meanwhile, so its Click handler does not run again.
    m_connectTimer->stop();
    const QSignalBlocker quiet(m_strip->tgl_Connect);
    m_strip->tgl_Connect->setValue(0);
}

void frm_Quillo::wireControls() {
    for (const MainStrip::Item &item : m_strip->items()) {
        const Command command = item.command;
        if (auto *button = qobject_cast<QToolButton *>(item.control))
            connect(button, &QToolButton::clicked, this, [this, command] { of_Command(command); });
    }
    connect(m_strip->tgl_Connect, &lmTgl::Click, this, [this] {
        const bool connect = m_strip->tgl_Connect->Value() != 0;
        // A failed connect or disconnect raises the toggle back; a successful connect starts the
        // once-a-second loss check.
        if (!m_parts.setConnected(connect)) {
            raiseConnect();
        } else if (connect) {
            m_connectTimer->start(kConnectTickMs);
        } else {
            m_connectTimer->stop();
        }
        of_EnableDisable();
    });
    // A connection that is lost (the computer went offline) raises the toggle.
    connect(m_connectTimer, &QTimer::timeout, this, [this] {
        // While the connection holds the check does nothing; a lost one is switched off, the
        // toggle raised and enabling redone.
        if (m_parts.isConnected()) return;
        m_parts.setConnected(false);
        raiseConnect();
        of_EnableDisable();
    });
    // An empty text from the mail parts shows the current mail's file information instead.
    m_parts.setMailStatusLine(
        [this](const QString &text) { showStatus(text.isEmpty() ? m_mail.fileShowInfo() : text); });
    m_parts.setMailProgress([this](int done, int total) { of_MailProgress(done, total); });
    connect(m_strip->tgl_RunPage, &lmTgl::Click, this, [this] {
        if (QWidget *page = icls_Pages.of_GetCurrentPage()) {
            page->setFocus();
            // A page starts at the speed the main window shows.
            of_SpeedChanged(m_strip->lbl_Speed->text().toInt());
            // of_Go is called by name on the page, with the toggle value as first argument: 0 when
            // off.
            QMetaObject::invokeMethod(page, "of_Go", Q_ARG(int, m_strip->tgl_RunPage->Value()),
                                      Q_ARG(int, 0), Q_ARG(int, 0));
        }
        of_EnableDisable();
    });
    connect(m_strip->tgl_AudioPad, &lmTgl::Click, this,
            [this] { icls_Pages.of_ToggleAudioPad(m_strip->tgl_AudioPad->Value() != 0); });
    connect(m_strip->tgl_FormatPad, &lmTgl::Click, this,
            [this] { icls_Pages.of_ToggleFormatPad(m_strip->tgl_FormatPad->Value() != 0); });

    const QList<QLabel *> labels = m_strip->menuLabels();
    const QList<QPushButton *> buttons = m_strip->menuButtons();
    const QList<QMenu *> menus = m_menus->topMenus();
    // Labels, hidden buttons and top menus are matched by index, so the lists must share one order
    // and menus and buttons be at least as long as labels.
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->installEventFilter(this);
        QMenu *menu = menus[i];
        QLabel *label = labels[i];
        connect(buttons[i], &QPushButton::clicked, this, [this, menu, label] {
            popMenu(menu, label);
            setFocus();
        });
    }
    for (QLabel *label : {m_strip->lbl_Minimize, m_strip->lbl_Close})
        label->installEventFilter(this);
    // The object buttons start drags and accept a drop from themselves, which eventFilter turns
    // into a click.
    for (QToolButton *button : {m_strip->cmd_Picture, m_strip->cmd_Title, m_strip->cmd_Message}) {
        button->installEventFilter(this);
        button->setAcceptDrops(true);
    }
    // The window sees every key before its controls do.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    connect(m_menus->mn_file, &QMenu::aboutToShow, this, &frm_Quillo::updateMailMenu);
    connect(m_menus->mn_Tool, &QMenu::aboutToShow, this, &frm_Quillo::updateToolMenu);
    // The Page menu redoes enabling and takes the Run Page check from the toggle each time it
    // opens.
    connect(m_menus->mn_Page, &QMenu::aboutToShow, this, [this] {
        of_EnableDisable();
        m_menus->action(Command::RunPage)->setChecked(m_strip->tgl_RunPage->Value() != 0);
    });
    // Every load or save of the history rebuilds the recent-file items.
    connect(&m_history, &cls_EditHistory::listChanged, this,
            [this] { m_menus->showRecent(m_history.menuCaptions()); });
    connect(m_specialDaysTimer, &QTimer::timeout, this, [this] {
        // A hidden window does not advance the billboard, though the timer keeps running.
        if (isVisible()) m_parts.advanceBillboard();
    });
}

// Each strip item with a picture member gets its picture from cls_LoadPic through that member
// pointer; the window's icon and cursors follow.
void frm_Quillo::loadPictures() {
    cls_LoadPic pictures;
    for (const MainStrip::Item &item : m_strip->items())
        if (item.picture) (pictures.*item.picture)(*item.control);
    pictures.cursor_main(*this);
    pictures.cursor_NoColor(*this);
    pictures.cursor_busy(*this);
}

QCursor frm_Quillo::busyCursor() const {
    // The busy cursor from the picture file when it is a bitmap cursor, else the standard busy
    // shape.
    return m_busyCursor.shape() == Qt::BitmapCursor ? m_busyCursor : QCursor(Qt::BusyCursor);
}

void frm_Quillo::placeWindow() {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen at all a 1024 by 768 area is assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A second instance gets a random offset from placement, so its window does not land exactly
    // over the first.
    const QPoint offset = m_facts.anotherInstance
                              ? placement::instanceOffset(height(), *QRandomGenerator::global())
                              : QPoint();
    move(placement::mainWindowPosition(area, size(), offset));
}

void frm_Quillo::copyMenuCaptions() {
    const QList<QLabel *> labels = m_strip->menuLabels();
    const QList<QMenu *> menus = m_menus->topMenus();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(withUnderlinedKey(menus[i]->title()));
}

void frm_Quillo::setMenuLabelsEnabled(bool enabled) {
    for (QLabel *label : m_strip->menuLabels())
        label->setEnabled(enabled);
}

QString frm_Quillo::statusText() const {
    return m_strip->lbl_Message->text();
}

void frm_Quillo::showStatus(const QString &text) {
    m_strip->lbl_Message->setText(text);
    // Long work runs in the window thread: the line is drawn before it starts.
    m_strip->lbl_Message->repaint();
}

void frm_Quillo::of_MailProgress(int numerator, int denominator) {
    m_strip->pic_Indicator->setProgress(numerator, denominator);
}

// ---- Enabling ----

EnablingFacts frm_Quillo::enablingFacts() const {
    // One snapshot of the state that decides enabling; the Outbox folder is listed each time it is
    // taken.
    EnablingFacts facts;
    facts.hasPage = icls_Pages.of_GetCurrentPage() != nullptr;
    facts.soundCard = icls_Pages.of_HasSoundCard();
    facts.mailChanged = IsMailChanged();
    facts.runPageOn = m_strip->tgl_RunPage->Value() != 0;
    facts.mailHasFileName = !icls_Pages.of_GetMailFileName().isEmpty();
    facts.mailFileExists = icls_Pages.of_HasMailFile();
    facts.pageCount = icls_Pages.of_GetPageCount();
    facts.outboxHasMail = userfolders::outboxHasMail();
    facts.connectOn = m_strip->tgl_Connect->Value() != 0;
    return facts;
}

// The special days button is skipped: startSpecialDaysLine enables and shows it itself.
void frm_Quillo::of_EnableDisable() {
    const EnablingFacts facts = enablingFacts();
    for (const MainStrip::Item &item : m_strip->items()) {
        if (item.control == m_strip->cmd_SpecialDays) continue;
        item.control->setEnabled(::isEnabled(item.command, facts));
    }
    for (const auto &[command, action] : m_menus->allActions())
        action->setEnabled(::isEnabled(command, facts));
    // The speed label's spin arrows are its children, so they are disabled with it.
    m_strip->lbl_Speed->setEnabled(speedEnabled(facts));
}

// Refreshed each time the Mail menu opens: Save follows the Save button, Slideshow needs more than
// one page, and the recent list is reloaded so moved files show under their new path.
void frm_Quillo::updateMailMenu() {
    const EnablingFacts facts = enablingFacts();
    m_menus->action(Command::Connect)->setChecked(m_strip->tgl_Connect->Value() != 0);
    m_menus->action(Command::MailSave)->setEnabled(m_strip->cmd_Save->isEnabled());
    m_menus->action(Command::CopyFileName)->setEnabled(facts.mailHasFileName);
    m_menus->action(Command::Slideshow)->setEnabled(facts.pageCount > 1);
    m_history.of_Load();
}

void frm_Quillo::updateToolMenu() {
    // Opening the Tools menu stops a running page first, then checks the items from the toggles
    // and the wizard.
    of_Stop();
    m_menus->action(Command::RunPage)->setChecked(m_strip->tgl_RunPage->Value() != 0);
    m_menus->action(Command::FormatPad)->setChecked(m_strip->tgl_FormatPad->Value() != 0);
    m_menus->action(Command::AudioPad)->setChecked(m_strip->tgl_AudioPad->Value() != 0);
    // The Wizard item is checked only while the wizard window is shown.
    m_menus->action(Command::Wizard)->setChecked(m_wizard && m_wizard->isVisible());
    m_menus->action(Command::ChangeLanguage)->setEnabled(localization::localeMaster().Localized());
}

// ---- Commands ----

void frm_Quillo::route(Command command, Route action, bool stopFirst) {
    // With stopFirst the stored closure stops a running page before the action; a second route for
    // the same command replaces the first.
    if (stopFirst) {
        m_routes.insert(command, [this, action = std::move(action)] {
            of_Stop();
            action();
        });
    } else {
        m_routes.insert(command, std::move(action));
    }
}

// Builds the command table of_Command runs from; routes given stop first stop a running page.
void frm_Quillo::buildRoutes() {
    IMailController &pages = icls_Pages;
    IProgramParts &parts = m_parts;
    const bool stop = true;

    // Mail
    route(
        Command::MailNewWithTemplate,
        [this, &pages] {
            showStatus(platform::messageText(QStringLiteral("msg_Loading")));
            pages.of_MailNewWithTemplate();
            m_mail.refresh();
        },
        stop);
    route(Command::MailNew, [&pages] { pages.of_MailNew(); });
    route(Command::OpenInbox,
          [this] { playIfReceived(m_mail.open({}, QStringLiteral("MailInbox!"))); });
    route(Command::OpenOutbox,
          [this] { playIfReceived(m_mail.open({}, QStringLiteral("MailOutbox!"))); });
    route(Command::OpenSentItems,
          [this] { playIfReceived(m_mail.open({}, QStringLiteral("MailSent!"))); });
    route(Command::OpenLastAccessed, [this] { playIfReceived(m_mail.open({}, {})); });
    route(Command::MailClose, [this] { m_mail.close(); });
    route(
        Command::MailParameters, [&pages] { pages.of_MailParmSet(); }, stop);
    route(Command::MailSave, [this] { of_Save(); });
    route(Command::MailSaveAs, [this] { m_mail.saveAs(); });
    route(
        Command::Slideshow, [&pages] { pages.of_SlideshowSet(); }, stop);
    route(Command::RunMailInBrowser, [this] { m_mail.runInBrowser(); });
    route(Command::RunMailInPlayer, [this] {
        // Mode 1 goes both to the preparation and, through gv_DialogResult, to the player.
        if (m_mail.prepareForPlayer(1)) startPlayer(1);
    });
    route(
        Command::MailDelete,
        [this, &pages] {
            pages.of_MailDelete();
            m_mail.refresh();
        },
        stop);
    route(Command::Connect, [this] { flipToggle(m_strip->tgl_Connect); });
    route(Command::Send, [this] { m_mail.send(m_strip->tgl_Connect->Value() != 0); });
    route(Command::CopyFileName, [this, &pages] { copyToClipboard(pages.of_GetMailFileName()); });
    route(Command::CopyAttachmentInfo,
          [this] { copyToClipboard(cls_ProductInfo::DownloadInfo()); });
    route(Command::MailActivity, [&parts] { parts.showMailActivity(); });
    // Exit and Close both go through close, so closeEvent's checks apply.
    route(Command::Exit, [this] { close(); });

    // Page
    route(
        Command::PageAdd, [&pages] { pages.of_PageNew({}); }, stop);
    route(
        Command::PageTitle, [&pages] { pages.of_ChangeTitle(); }, stop);
    route(
        Command::PageOrder, [&pages] { pages.of_PageChangeOrder(); }, stop);
    route(Command::RunPage, [this] { flipToggle(m_strip->tgl_RunPage); });
    route(
        Command::PrintPage,
        [&pages, &parts] {
            QWidget *page = pages.of_GetCurrentPage();
            if (!page) return;
            if (page->isMinimized()) page->showNormal();
            // A minimized page is restored and becomes the print window's caller through
            // gfrm_Caller.
            gfrm_Caller = page;
            parts.showPrint();
        },
        stop);
    route(Command::PageDelete, [&pages] { pages.of_PageDelete(true); });
    route(Command::MinimizeAllPages, [this] { setAllPages(true); });
    route(Command::RestoreAllPages, [this] { setAllPages(false); });

    // Objects
    route(
        Command::AddPicture, [this] { addObject(m_strip->cmd_Picture); }, stop);
    route(
        Command::AddTitle, [this] { addObject(m_strip->cmd_Title); }, stop);
    route(
        Command::AddMessage, [this] { addObject(m_strip->cmd_Message); }, stop);

    // Tools
    route(Command::AddressBook, [this] { runListEdit(true); });
    route(
        Command::SpecialDays,
        [this] {
            runListEdit(false);
            // Opening the special days list stops the line that startOnceRunning may have started.
            stopSpecialDaysLine();
        },
        stop);
    route(
        Command::AudioSettings, [] { cls_ControlPanel().of_Multimedia(); }, stop);
    route(Command::StartupOptions, [&parts] { parts.showStartupOptions(); });
    route(Command::MailDestination, [this, &parts] {
        parts.showMailDestination();
        of_EnableDisable();
    });
    route(Command::AudioPad, [this] { flipToggle(m_strip->tgl_AudioPad); });
    route(Command::FormatPad, [this] { flipToggle(m_strip->tgl_FormatPad); });
    route(Command::Wizard, [this] { toggleWizard(); });
    route(Command::ChangeLanguage, [this] {
        const QString noSound = platform::messageText(QStringLiteral("msg_NoSoundCard"));
        // Read before the language changes, while the comparison still uses the text in the
        // current language.
        const bool showsNoSound = statusText() == noSound;
        if (!localization::localeMaster().of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()))
            return;
        // The menu labels are copied again so their captions follow the new language.
        copyMenuCaptions();
        // The status line was written from the catalogue too: again in the language now shown.
        showStatus(showsNoSound ? platform::messageText(QStringLiteral("msg_NoSoundCard"))
                                : m_mail.fileShowInfo());
    });

    // Help
    route(Command::HelpTopics, [&parts] { parts.showHelp({}); });
    route(Command::GettingStarted, [&parts] { parts.showHelp(QStringLiteral("HowCanIGetHelp")); });
    route(Command::SendingOnline, [&parts] { parts.showHelp(QStringLiteral("SendOnlineEmail")); });
    route(Command::LatestFeatures,
          [] { cls_ShellExecute().of_Run(cls_ProductInfo::FeaturesAddress, true); });
    route(Command::ContactingUs, [&parts] { parts.showHelp(QStringLiteral("ContactingUs")); });
    route(Command::About, [this] {
        // A local dialog, run modally and destroyed on return.
        frm_About about(this);
        platform::dialogs().execModal(about);
    });

    // The window's own buttons and labels
    route(Command::HelpMainWindow, [&parts] { parts.showHelp(QStringLiteral("MainWindow")); });
    route(
        Command::CreateMailMenu,
        [this] { popMenuBelow(m_menus->mn_file_CreateMail, m_strip->cmd_New); }, stop);
    route(
        Command::OpenMailMenu,
        [this] {
            // The history is reloaded before the Open menu pops, so moved mails show their current
            // path.
            m_history.of_Load();
            popMenuBelow(m_menus->mn_file_OpenMail, m_strip->cmd_Open);
        },
        stop);
    route(Command::SpecialDaysList, [this] {
        // The line is stopped and its hiding processed before the list editor opens.
        stopSpecialDaysLine();
        QCoreApplication::processEvents();
        runListEdit(false);
    });
    route(Command::Minimize, [this] {
        // Minimizing goes through the task bar entry; followTaskBar then hides this window and the
        // wizard.
        if (m_taskBar) m_taskBar->showMinimized();
    });
    route(Command::Close, [this] { close(); });

    // Keys only
    route(Command::PublishForWeb, [this] { publishForWeb(false); });
    route(Command::PublishForWebTesting, [this] { publishForWeb(true); });
}

// When several strip items share a command the last one decides; a command with no strip control
// is checked against the enabling facts instead, and one without a route does nothing.
void frm_Quillo::of_Command(Command command) {
    // A command whose button or item is disabled does nothing, whichever way it came.
    QWidget *control = nullptr;
    for (const MainStrip::Item &item : m_strip->items())
        if (item.command == command) control = item.control;
    if (control && !control->isEnabled()) return;
    if (!control) {
        const EnablingFacts facts = enablingFacts();
        if (!::isEnabled(command, facts)) return;
    }
    const auto route = m_routes.constFind(command);
    if (route != m_routes.constEnd()) (*route)();
}

bool frm_Quillo::runCommand(const QString &name) {
    // False only for a name commandFromName does not know; a known command that is disabled still
    // returns true.
    const auto command = commandFromName(name);
    if (!command) return false;
    of_Command(*command);
    return true;
}

int frm_Quillo::toggleState(const QString &name) const {
    const auto command = commandFromName(name);
    if (!command) return 0;
    // The toggle's Value, set to -1 when down by this window, only when the name's command belongs
    // to one of the four toggles; 0 otherwise.
    for (lmTgl *toggle : {m_strip->tgl_AudioPad, m_strip->tgl_FormatPad, m_strip->tgl_RunPage,
                          m_strip->tgl_Connect})
        for (const MainStrip::Item &item : m_strip->items())
            if (item.control == toggle && item.command == *command) return toggle->Value();
    return 0;
}

int frm_Quillo::of_Save() {
    // Nothing is saved while the Save button is disabled; publishForWeb enables it first to force
    // a save.
    if (!m_strip->cmd_Save->isEnabled()) return 0;
    return m_mail.save();
}

void frm_Quillo::of_Stop() {
    if (m_strip->tgl_RunPage->Value() != 0) m_strip->tgl_RunPage->setValue(0);
}

void frm_Quillo::of_SpeedChanged(int speed) {
    QWidget *page = icls_Pages.of_GetCurrentPage();
    // Pages without of_SetSpeed(int) are skipped rather than called by name.
    if (page && page->metaObject()->indexOfMethod("of_SetSpeed(int)") >= 0)
        QMetaObject::invokeMethod(page, "of_SetSpeed", Q_ARG(int, speed));
}

void frm_Quillo::flipToggle(lmTgl *toggle) {
    // Flips between 0 (up) and -1 (down); a disabled toggle keeps its value.
    if (toggle->isEnabled()) toggle->setValue(toggle->Value() != 0 ? 0 : -1);
}

void frm_Quillo::runListEdit(bool addressBook) {
    // The list editor reads its request from the shared dialog globals: gv_DialogResult true for
    // the address book, false for the special days list.
    ResetDialogExchange();
    gv_DialogResult = addressBook;
    gi_DialogMode = 0;
    m_parts.runListEdit();
}

void frm_Quillo::addObject(QWidget *button) {
    // The current page handles the button as if it had been dropped on it, at 0, 0.
    if (QWidget *page = icls_Pages.of_GetCurrentPage())
        QMetaObject::invokeMethod(page, "of_ProcessDragDrop", Q_ARG(QWidget *, button),
                                  Q_ARG(int, 0), Q_ARG(int, 0));
}

void frm_Quillo::setAllPages(bool minimized) {
    for (QWidget *page : icls_Pages.pagesInOrder()) {
        if (minimized)
            page->showMinimized();
        else
            page->showNormal();
    }
}

void frm_Quillo::copyToClipboard(const QString &text) {
    // The text goes to the clipboard and is also shown in a box with the note that it was copied.
    QGuiApplication::clipboard()->setText(text);
    platform::showText(text + QStringLiteral("\n\n") +
                           platform::messageText(QStringLiteral("msg_MessageInClipboard")),
                       MsgIcon::Information);
}

void frm_Quillo::publishForWeb(bool testing) {
    if (icls_Pages.of_GetMailFileName().isEmpty()) return;
    // The save rewrites the package with pages that load from the card server.
    if (platform::showMessage(QStringLiteral("msg_SureToPublishForWeb"), {}, MsgIcon::Question,
                              MsgButtons::YesNo, 2) != platform::MsgYes)
        return;
    // Publishing mode is on only around this save and switched off right after.
    m_parts.setWebPublishing(true, true, testing);
    m_strip->cmd_Save->setEnabled(true);
    // Enabled by hand so of_Save saves even an unchanged mail.
    of_Save();
    m_parts.setWebPublishing(false, false, false);
}

void frm_Quillo::toggleWizard() {
    if (!m_wizard) return;
    if (m_wizard->isVisible()) {
        m_wizard->hide();
    } else {
        m_wizard->show();
        m_wizard->raise();
    }
}

// ---- Player ----

void frm_Quillo::startPlayer(int mode) {
    // The player reads its mode from gv_DialogResult: 1 from the mail routes, 2 for a group file
    // on the command line.
    gv_DialogResult = mode;
    // The pad toggles are remembered and raised while the player runs; of_PlayFinished sets them
    // back.
    m_savedAudioPad = m_strip->tgl_AudioPad->Value() != 0;
    m_savedFormatPad = m_strip->tgl_FormatPad->Value() != 0;
    m_strip->tgl_AudioPad->setValue(0);
    m_strip->tgl_FormatPad->setValue(0);
    gfrm_Caller = this;
    if (m_taskBar) m_taskBar->hide();
    m_parts.showPlayer();
}

void frm_Quillo::playIfReceived(bool opened) {
    // A mail from someone else shows as its recipient expects: played, not edited.
    if (opened && icls_Pages.of_IsReceivedMail() && m_mail.prepareForPlayer(1)) startPlayer(1);
}

void frm_Quillo::of_PlayFinished() {
    m_strip->tgl_AudioPad->setValue(m_savedAudioPad ? -1 : 0);
    m_strip->tgl_FormatPad->setValue(m_savedFormatPad ? -1 : 0);
    if (m_taskBar) m_taskBar->show();
    // The mail may have closed with the player or become an edited copy.
    m_mail.refresh();
}

// ---- Special days ----

void frm_Quillo::startSpecialDaysLine(const QString &text) {
    // When the billboard does not start, button and line stay as they are and no timer runs.
    if (!m_parts.startBillboard(m_strip->lbl_SpecialDays, specialdays::lineText(text))) return;
    // Enabled here directly, since of_EnableDisable skips this button.
    m_strip->cmd_SpecialDays->setEnabled(true);
    m_strip->cmd_SpecialDays->show();
    m_strip->lbl_SpecialDays->show();
    m_specialDaysTimer->start(kSpecialDaysTickMs);
}

void frm_Quillo::stopSpecialDaysLine() {
    m_specialDaysTimer->stop();
    m_parts.stopBillboard();
    m_strip->lbl_SpecialDays->hide();
}

// ---- Start ----

void frm_Quillo::startOnceRunning() {
    // Runs once, from the queued call at the end of Form_Load, after the event loop has started.
    const QString days = specialdays::silentCheck(m_parts);
    if (!days.isEmpty()) startSpecialDaysLine(days);
    // The command line is handled once, unless Form_Load already did so for a scan.
    if (!m_commandLineDone) {
        m_commandLineDone = true;
        handleCommandLine();
    }
    if (m_splash) m_splash->closeAsStart();
    // A nonzero splash choice opens the help's getting-started page once.
    if (m_splashChoice != 0) {
        m_splashChoice = 0;
        m_parts.showHelp(QStringLiteral("HowCanIGetHelp"));
    }
}

void frm_Quillo::showSplash() {
    // With no file on the command line the splash runs modally and its choice is read from
    // gv_DialogResult; with a file it shows modelessly until startOnceRunning closes it.
    if (commandline::fileRequest(m_facts.commandLine).kind ==
        commandline::FileRequest::Kind::None) {
        frm_Splash splash;
        platform::dialogs().execModal(splash);
        m_splashChoice = gv_DialogResult.toInt();
        return;
    }
    // The user asked for a file: the splash only covers the wait for it.
    m_splash = new frm_Splash;
    // Not deleted on close: a dialog deleted by done() does not send finished.
    connect(m_splash, &QDialog::finished, this, [this](int result) {
        m_splashChoice = result == QDialog::Accepted ? 1 : 0;
        m_splash->deleteLater();
    });
    m_splash->show();
}

void frm_Quillo::handleCommandLine() {
    using Kind = commandline::FileRequest::Kind;
    const commandline::FileRequest request = commandline::fileRequest(m_facts.commandLine);
    // A group file is remembered and played in mode 2; a mail file clears it, is opened and is
    // played when received; an invalid file is reported by name.
    switch (request.kind) {
    case Kind::None:
        return;
    case Kind::Invalid:
        platform::showMessage(QStringLiteral("msg_InvalidFile"), {request.file},
                              MsgIcon::Exclamation);
        return;
    case Kind::Group:
        m_groupFile = request.file;
        if (m_mail.prepareForPlayer(2)) startPlayer(2);
        return;
    case Kind::Mail:
        m_groupFile.clear();
        playIfReceived(m_mail.open(request.file, {}));
        return;
    }
}

// ---- Menus ----

void frm_Quillo::popMenu(QMenu *menu, QWidget *label) {
    // The menu drops from three quarters down the label, e.g. at y + 15 for a 20-pixel label.
    menu->popup(mapToGlobal(QPoint(label->x(), label->y() + int(0.75 * label->height()))));
}

void frm_Quillo::popMenuBelow(QMenu *menu, QWidget *button) {
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

// ---- Keyboard and mouse ----

void frm_Quillo::of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool) {
    // The last key and modifiers are kept until a key release clears them.
    m_lastKey = key;
    m_lastModifiers = modifiers;
    // Alt alone disables the menu labels until a key release or a mouse move over this window
    // enables them again.
    if (key == Qt::Key_Alt) {
        // Only the hidden menu buttons may answer the access keys now.
        setMenuLabelsEnabled(false);
        return;
    }
    // Escape stops a send after the message on its way; with no send it changes nothing.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) m_parts.cancelSending();
    if (const auto command = commandForKey(key, modifiers)) of_Command(*command);
}

void frm_Quillo::keyPressEvent(QKeyEvent *event) {
    of_KeyDown(event->key(), event->modifiers(), false);
}

void frm_Quillo::keyReleaseEvent(QKeyEvent *event) {
    // Any key release enables the menu labels an Alt press disabled.
    m_lastKey = 0;
    m_lastModifiers = {};
    setMenuLabelsEnabled(true);
    QWidget::keyReleaseEvent(event);
}

void frm_Quillo::mouseMoveEvent(QMouseEvent *event) {
    setMenuLabelsEnabled(true);
    QWidget::mouseMoveEvent(event);
}

// Installed on every child, so a key press with a command, or Alt, is taken before the focused
// control sees it; other keys pass on.
bool frm_Quillo::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt || commandForKey(key->key(), key->modifiers())) {
            of_KeyDown(key->key(), key->modifiers(), false);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) setMenuLabelsEnabled(true);
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) break;
        const QList<QLabel *> labels = m_strip->menuLabels();
        // A left press on a menu label pops the menu with its index below it, as its hidden button
        // does.
        const int index = labels.indexOf(qobject_cast<QLabel *>(widget));
        if (index >= 0) {
            popMenu(m_menus->topMenus()[index], labels[index]);
            return true;
        }
        if (watched == m_strip->lbl_Minimize) {
            of_Command(Command::Minimize);
            return true;
        }
        if (watched == m_strip->lbl_Close) {
            of_Command(Command::Close);
            return true;
        }
        // A press on an object button only notes the button and the point; the drag starts on a
        // later move.
        if (watched == m_strip->cmd_Picture || watched == m_strip->cmd_Title ||
            watched == m_strip->cmd_Message) {
            m_dragButton = widget;
            m_dragStart = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The drag starts once the held mouse has moved the start distance, counted as
        // manhattanLength: 3 right and 2 down count 5.
        if (widget && widget == m_dragButton && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_dragStart).manhattanLength() >=
                QApplication::startDragDistance()) {
            m_dragButton = nullptr;
            startObjectDrag(widget);
            return true;
        }
        // Any move over this window's widgets enables the menu labels again.
        if (widget && widget->window() == this) setMenuLabelsEnabled(true);
        break;
    }
    case QEvent::MouseButtonRelease:
        // Any release ends a pending drag.
        m_dragButton = nullptr;
        break;
    case QEvent::DragEnter: {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        // Only a drag started from this very button, with the object button format, is accepted
        // over it.
        if (drag->mimeData()->hasFormat(QLatin1String(IPageOwner::ObjectButtonFormat)) &&
            drag->source() == watched) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Dropped back on its own button: the same as a click.
        if (drop->source() == watched) {
            drop->acceptProposedAction();
            static_cast<QToolButton *>(widget)->click();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frm_Quillo::startObjectDrag(QWidget *button) {
    auto *objectButton = static_cast<QToolButton *>(button);
    // The button is raised first; the press that started the drag would leave it drawn down.
    objectButton->setDown(false);
    if (!objectButton->isEnabled()) return;
    auto *drag = new QDrag(button);
    auto *data = new QMimeData;
    // The button's object name is the data, so a drop target can tell which button was dragged.
    data->setData(QLatin1String(IPageOwner::ObjectButtonFormat), button->objectName().toUtf8());
    drag->setMimeData(data);
    // Every object button drags the picture button's icon.
    const QIcon icon = m_strip->cmd_Picture->icon();
    if (!icon.isNull()) drag->setPixmap(icon.pixmap(32, 32));
    // exec runs its own event loop until the drop or the cancel.
    drag->exec(Qt::CopyAction);
}

// ---- Task bar and closing ----

void frm_Quillo::followTaskBar(bool minimized) {
    // Minimizing the task bar entry hides this window and the wizard; restoring shows only this
    // window; the pages are told either way.
    if (minimized) {
        hide();
        if (m_wizard) m_wizard->hide();
    } else {
        show();
    }
    icls_Pages.of_WindowState(minimized);
}

void frm_Quillo::closeEvent(QCloseEvent *event) {
    // m_ending makes the end run once; a later close event is accepted without asking again.
    if (!m_ending) {
        // When the mail helper refuses, the close is ignored and nothing is torn down.
        if (!m_mail.mayEndProgram()) {
            event->ignore();
            return;
        }
        // Once the close is allowed, an active dial-up is reported before anything ends.
        m_parts.reportActiveDialUp();
        m_ending = true;
        if (m_wizard) m_wizard->of_unload();
        endProgram();
    }
    event->accept();
}

void frm_Quillo::endProgram() {
    // Timer and billboard stop, and the pages and history are unregistered, before any other
    // window closes.
    m_specialDaysTimer->stop();
    m_parts.stopBillboard();
    icls_Pages.of_UnRegister();
    m_history.of_UnRegister();
    m_parts.closeHelp();
    if (m_taskBar) m_taskBar->hide();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Visible windows close in reverse order of the top-level list; this window and the task bar
    // entry are not closed here, and the destructor deletes the task bar entry.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        if (window != this && window != m_taskBar && window->isVisible()) window->close();
    }
    // programEnded comes last, after the other windows were asked to close.
    emit programEnded();
}

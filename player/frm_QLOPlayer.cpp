/*
 * The player window takes over the mail controller and hides the editor and its pages. It then
 * shows one page of one mail at a time, placed by an offset from the screen centre, with voice,
 * music, speed, pause and an optional timed slideshow. of_Start loads either a single mail or a
 * group (mode 2). Mails open through selectMail and openMail, pages through showSelectedPage, and
 * m_loading keeps list signals from acting while lists refill. finish runs once, on close or
 * destruction, and hands back the controller, the pages' window states and the main window.
 */
#include "player/frm_QLOPlayer.h"

#include "document/cls_ProductInfo.h"
#include "document/MailParameters.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "page/frm_Page.h"
#include "page/Twips.h"
#include "platform/Messages.h"
#include "player/cls_MailGroup.h"
#include "player/IPlayerMail.h"
#include "util/cls_ObjTrace.h"
#include "util/HelpKey.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {

// The slideshow counts whole seconds, one timer tick each.
constexpr int kSlideTickMs = 1000;

QToolButton *barButton(QWidget *parent, const char *name, const QString &text, bool toggle) {
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(text);
    button->setCheckable(toggle);
    button->setFocusPolicy(Qt::NoFocus); // the player's keys stay with the player
    return button;
}

QRect screenArea(const QWidget *widget) {
    const QScreen *screen = widget->screen();
    // With no screen, the window is placed as if on a 1024 by 768 area at the origin.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

frm_QLOPlayer::frm_QLOPlayer(IPlayerMail &mail, QWidget *mainWindow, Start start)
    : QWidget(nullptr, Qt::Window), m_mail(mail), m_main(mainWindow), m_start(std::move(start)),
      m_slide(m_start.seed ? m_start.seed : QRandomGenerator::global()->generate()),
      m_musicRandom(m_start.seed ? m_start.seed : QRandomGenerator::global()->generate()),
      m_music({[this](const QString &file) { return playMusicFile(file); },
               [this] { return m_mail.of_SoundIsPlaying(); }},
              [this] { return m_musicRandom.generateDouble(); }) {
    setObjectName(QStringLiteral("frm_QLOPlayer"));
    // The window deletes itself on close, so finish() runs from closeEvent and again from the
    // destructor; m_finished makes the second call return at once.
    setAttribute(Qt::WA_DeleteOnClose);
    // The title names the mail or the group being played.
    formcontrols::setRunTimeCaption(this);
    buildControls();
    localization::localeMaster().of_Load(this);
    TraceCreate(objectName());
}

frm_QLOPlayer::~frm_QLOPlayer() {
    finish();
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

void frm_QLOPlayer::buildControls() {
    lbl_Mail = new QLabel(QStringLiteral("Mail:"), this);
    lbl_Mail->setObjectName(QStringLiteral("lbl_Mail"));
    cmb_Mail = new QComboBox(this);
    cmb_Mail->setObjectName(QStringLiteral("cmb_Mail"));
    lbl_Page = new QLabel(QStringLiteral("Page:"), this);
    lbl_Page->setObjectName(QStringLiteral("lbl_Page"));
    cmb_Page = new QComboBox(this);
    cmb_Page->setObjectName(QStringLiteral("cmb_Page"));
    for (QComboBox *list : {cmb_Mail, cmb_Page}) {
        formcontrols::setRunTimeItems(list); // the mails' subjects and page titles
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(24);
        // The filter lets the player's keys step pages even while a list has focus.
        list->installEventFilter(this);
    }
    lbl_Mail->setBuddy(cmb_Mail);
    lbl_Page->setBuddy(cmb_Page);

    tgl_RunMail = barButton(this, "tgl_RunMail", QStringLiteral("Play"), true);
    cmd_PreviousPage = barButton(this, "cmd_PreviousPage", QStringLiteral("Previous page"), false);
    cmd_NextPage = barButton(this, "cmd_NextPage", QStringLiteral("Next page"), false);
    tgl_Slide = barButton(this, "tgl_Slide", QStringLiteral("Run pages automatically"), true);
    lbl_SlideCountDown = new QLabel(this);
    lbl_SlideCountDown->setObjectName(QStringLiteral("lbl_SlideCountDown"));
    formcontrols::setRunTimeCaption(lbl_SlideCountDown);
    lbl_SlideCountDown->setMinimumWidth(24);
    tgl_Mute = barButton(this, "tgl_Mute", QStringLiteral("Mute Sound"), true);
    cmd_About = barButton(this, "cmd_About", QStringLiteral("About"), false);
    cmd_EditCopy = barButton(this, "cmd_EditCopy", QStringLiteral("Edit a Copy"), false);
    // Shown only for a received single mail, by of_Start.
    cmd_EditCopy->hide();
    cmd_Print = barButton(this, "cmd_Print", QStringLiteral("Print page"), false);
    cmd_Help = barButton(this, "cmd_Help", QStringLiteral("Help"), false);
    lbl_Speed = new QLabel(QStringLiteral("Set Run Speed"), this);
    lbl_Speed->setObjectName(QStringLiteral("lbl_Speed"));
    spn_Speed = new QSpinBox(this);
    spn_Speed->setObjectName(QStringLiteral("spn_Speed"));
    spn_Speed->setRange(5, 100);
    spn_Speed->setSingleStep(5);
    spn_Speed->setValue(frm_Page::DefaultSpeed);
    lbl_Speed->setBuddy(spn_Speed);
    lbl_Message = new QLabel(QStringLiteral("Loading..."), this);
    lbl_Message->setObjectName(QStringLiteral("lbl_Message"));
    lbl_Message->hide();
    pic_Indicator = new QProgressBar(this);
    pic_Indicator->setObjectName(QStringLiteral("pic_Indicator"));
    pic_Indicator->setTextVisible(false);
    pic_Indicator->setMaximumHeight(8);
    pic_Indicator->hide();
    tm_Slide = new QTimer(this);
    tm_Slide->setObjectName(QStringLiteral("tm_Slide"));

    auto *lists = new QGridLayout;
    lists->addWidget(lbl_Mail, 0, 0);
    lists->addWidget(cmb_Mail, 0, 1, 1, 2);
    lists->addWidget(lbl_Page, 1, 0);
    lists->addWidget(cmb_Page, 1, 1, 1, 2);
    lists->addWidget(lbl_Speed, 2, 0, 1, 2);
    lists->addWidget(spn_Speed, 2, 2, Qt::AlignLeft);
    lists->setColumnStretch(2, 1);
    auto *bar = new QHBoxLayout;
    const QList<QWidget *> barControls{
        tgl_RunMail, cmd_PreviousPage, cmd_NextPage, tgl_Slide, lbl_SlideCountDown,
        tgl_Mute,    cmd_About,        cmd_EditCopy, cmd_Print, cmd_Help};
    for (QWidget *control : barControls)
        bar->addWidget(control);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(bar);
    layout->addWidget(lbl_Message);
    layout->addWidget(pic_Indicator);

    // Both lists act on index changes. m_loading and the signal blockers in openMail keep changes
    // made in code from reopening mails or pages.
    connect(cmb_Mail, &QComboBox::currentIndexChanged, this, &frm_QLOPlayer::selectMail);
    connect(cmb_Page, &QComboBox::currentIndexChanged, this, &frm_QLOPlayer::showSelectedPage);
    connect(tgl_RunMail, &QToolButton::toggled, this, [this](bool playing) {
        // Pauses or resumes the page itself; updateButtons then enables Speed only while playing.
        if (m_shownPage) m_shownPage->of_SetPause(!playing);
        updateButtons();
    });
    connect(cmd_PreviousPage, &QToolButton::clicked, this, [this] { moveBy(-1); });
    connect(cmd_NextPage, &QToolButton::clicked, this, [this] { moveBy(1); });
    // Any toggle restarts the countdown. The timer runs only when the button is on and the mail
    // has an interval.
    connect(tgl_Slide, &QToolButton::toggled, this, [this](bool on) {
        m_slide.restart();
        lbl_SlideCountDown->setText(QString::number(m_slide.countdown()));
        if (on && m_slide.isOn())
            tm_Slide->start(kSlideTickMs);
        else
            tm_Slide->stop();
    });
    connect(tm_Slide, &QTimer::timeout, this, &frm_QLOPlayer::tm_Slide_Timer);
    connect(tgl_Mute, &QToolButton::toggled, this, &frm_QLOPlayer::muteToggled);
    connect(spn_Speed, &QSpinBox::valueChanged, this, [this](int speed) {
        if (m_shownPage) m_shownPage->of_SetSpeed(speed);
    });
    connect(cmd_About, &QToolButton::clicked, this, &frm_QLOPlayer::about);
    // Only closes the player; finish() sees m_editCopy and turns the received mail into the user's
    // own copy.
    connect(cmd_EditCopy, &QToolButton::clicked, this, [this] {
        m_editCopy = true;
        close();
    });
    connect(cmd_Print, &QToolButton::clicked, this, [this] {
        if (!m_start.printPage || !m_shownPage) return;
        if (m_shownPage->isMinimized()) m_shownPage->showNormal();
        // The page rests while printing; Play comes back only if the user had it pressed.
        const bool playing = tgl_RunMail->isChecked();
        tgl_RunMail->setChecked(false);
        // The print callback may run events that close and delete the player; the guard keeps Play
        // from being set on a destroyed window.
        const QPointer<frm_QLOPlayer> alive(this);
        m_start.printPage(*m_shownPage);
        if (alive && playing) tgl_RunMail->setChecked(true);
    });
    cmd_Print->setVisible(bool(m_start.printPage));
    connect(cmd_Help, &QToolButton::clicked, this, [this] {
        if (m_start.showHelp) m_start.showHelp(QStringLiteral("Player"));
    });
    cmd_Help->setVisible(bool(m_start.showHelp));
    // The help key goes through the button, whose handler checks for a help callback.
    installHelpKey(this, [this] { cmd_Help->click(); });
}

bool frm_QLOPlayer::of_Start() {
    // Keeps the lists' index signals inert while they are filled below.
    m_loading = true;
    // Mode 2 plays a group file; otherwise m_file is set from the open mail's own file a few steps
    // on.
    m_file = m_start.mode == 2 ? m_start.groupFile : QString();
    // The pages run one at a time in the player; each gets its state back at the end.
    for (QWidget *page : m_mail.pagesInOrder()) {
        // Each page's state is saved for finish() to restore. It is set to normal before hiding so
        // later placement works on a plain window.
        m_windowStates.append({page, page->windowState()});
        page->setWindowState(Qt::WindowNoState);
        page->hide();
    }
    if (m_main) {
        m_main->showMinimized();
        m_main->hide();
    }
    if (m_file.isEmpty()) m_file = m_mail.of_GetMailFileName();
    // The controller and its pages now report to the player instead of the main window.
    m_mail.of_Register(this, false);

    QString caption = cls_ProductInfo::PlayerName();
    m_mailFiles.clear();
    if (m_start.mode == 2) {
        cls_MailGroup group;
        // A group that fails its checks closes the player at once, and the window deletes itself.
        if (group.of_Open(m_file) != 0) {
            close();
            return false;
        }
        for (const QString &path : group.mailFiles())
            of_AddMailFile(path);
        // The subjects come from the group in the same order as the files added above, so list
        // index and file index match.
        cmb_Mail->addItems(group.subjects());
        if (!group.icon().isEmpty()) setWindowIcon(QIcon(group.icon()));
        if (!group.playerTitle().isEmpty()) caption = group.playerTitle();
        // The group's own words for its lists stay as the group wrote them.
        if (!group.mailListTitle().isEmpty()) {
            lbl_Mail->setText(group.mailListTitle() + ':');
            formcontrols::setRunTimeCaption(lbl_Mail);
        }
        if (!group.pageListTitle().isEmpty()) {
            lbl_Page->setText(group.pageListTitle() + ':');
            formcontrols::setRunTimeCaption(lbl_Page);
        }
        cmd_About->setVisible(group.hasAbout());
    } else {
        of_AddMailFile(m_file);
        const QString subject = m_mail.of_GetMailSubject();
        cmb_Mail->addItem(subject.isEmpty()
                              ? '[' + platform::messageText(QStringLiteral("msg_NoSubject")) + ']'
                              : subject);
        caption = QFileInfo(m_file).fileName() + QStringLiteral(" - ") + caption;
        cmb_Page->addItems(m_mail.pageTitles());
        // The single mail is already open, so mail 0 is both open and shown without going through
        // openMail.
        m_openMail = m_shownMail = 0;
        // Return takes the place of About: the main window comes back.
        const QString returnText = platform::messageText(QStringLiteral("msg_Return"));
        cmd_About->setText(returnText.isEmpty() ? QStringLiteral("Return") : returnText);
        cmd_About->setToolTip(cmd_About->text());
        // Already in the language of the messages; the form's "About" must not replace it.
        formcontrols::setRunTimeCaption(cmd_About);
        formcontrols::setRunTimeToolTip(cmd_About);
        m_received = m_mail.of_IsReceivedMail();
        cmd_EditCopy->setVisible(m_received);
    }
    setWindowTitle(caption);

    resize(sizeHint());
    const QRect area = screenArea(this);
    // Puts the frame at the top right of the available area: area right minus frame width plus 1.
    // For example, with right 1919 and a frame 300 wide, x is 1620 and the frame's last pixel is
    // 1919.
    move(area.right() - frameGeometry().width() + 1, area.top());
    m_offsetX = 0;
    // Pages start centred across and a quarter of the player's height below the screen centre,
    // kept in twips.
    m_offsetY = twips::toTwips(height() / 4, this);
    // Play is set before any page is shown, so the first page starts running.
    tgl_RunMail->setChecked(true);
    applySlideShow();
    m_loading = false;

    if (m_start.mode == 2) {
        // Called directly because the combo's own change to index 0, made while m_loading was set,
        // was ignored.
        if (cmb_Mail->count() > 0) selectMail(0);
    } else if (cmb_Page->count() > 0) {
        // The page list got its index while loading too, so the first page is shown directly.
        showSelectedPage(0);
    }
    updateButtons();
    return true;
}

void frm_QLOPlayer::applySlideShow() {
    const MailParameters &parameters = m_mail.of_MailGetParm();
    // A mail of one page never runs a show; an interval of 0 turns it off.
    const bool on = m_mail.pagesInOrder().size() > 1 && parameters.SlideAutoRun != 0;
    m_slide.of_Set(on ? parameters.SlideAutoInterval : 0, parameters.SlideAutoRandom != 0);
    // Blocked so setting the button does not run its toggled handler, which would restart the
    // countdown and timer a second time.
    const QSignalBlocker block(tgl_Slide);
    tgl_Slide->setChecked(m_slide.isOn());
    lbl_SlideCountDown->setText(QString::number(m_slide.countdown()));
    if (m_slide.isOn())
        tm_Slide->start(kSlideTickMs);
    else
        tm_Slide->stop();
}

void frm_QLOPlayer::tm_Slide_Timer() {
    // Ticks count only while the show button is on and the mail has an interval.
    if (!tgl_Slide->isChecked() || !m_slide.isOn()) return;
    const bool due = m_slide.tick();
    lbl_SlideCountDown->setText(QString::number(m_slide.countdown()));
    if (!due) return;
    // If nextPage returns the index already shown, setCurrentIndex would emit nothing, so the page
    // is started again directly.
    const int next = m_slide.nextPage(cmb_Page->currentIndex(), cmb_Page->count());
    if (next == cmb_Page->currentIndex())
        showSelectedPage(next);
    else
        cmb_Page->setCurrentIndex(next);
}

// ---- Mails and pages

void frm_QLOPlayer::selectMail(int index) {
    // Ignored while lists are filling, in mode 1, when nothing is selected, or for the mail
    // already open.
    if (m_loading || m_start.mode == 1 || index < 0 || index == m_openMail) return;
    const int step = m_backwards ? -1 : 1;
    // Tries mails from index on, in the current direction, skipping those that failed before; the
    // first that opens ends the search.
    for (int i = index; i >= 0 && i < m_mailFiles.size(); i += step)
        if (!m_failedMails.contains(i) && openMail(i)) return;
    // Nothing further that way: back to the mail that was shown, if it is still there.
    m_backwards = false;
    const int previous = m_shownMail;
    // After failures m_openMail is -1, so the mail last shown is reopened unless it too has failed
    // or was the one just tried.
    if (previous >= 0 && !m_failedMails.contains(previous) && previous != index) openMail(previous);
    updateButtons();
}

bool frm_QLOPlayer::openMail(int index) {
    m_loading = true;
    {
        // Blocked so moving the selection to the mail being tried does not re-enter selectMail.
        const QSignalBlocker block(cmb_Mail);
        cmb_Mail->setCurrentIndex(index);
    }
    lbl_Message->show();
    pic_Indicator->setValue(0);
    pic_Indicator->show();
    // Painted now because opening the mail runs without the event loop.
    repaint();
    // Cleared first so showSelectedPage neither stops nor measures a page of the mail being
    // replaced.
    m_shownPage = nullptr;
    m_music.stop();
    // The controller tells the user once why a mail cannot be opened; it is skipped after.
    const int result = m_mail.of_MailOpen(m_mailFiles.value(index), QString());
    lbl_Message->hide();
    pic_Indicator->hide();
    // The page list empties even on failure, leaving no page listed.
    cmb_Page->clear();
    if (result != 0) {
        m_failedMails.insert(index);
        m_openMail = -1;
        m_loading = false;
        return false;
    }
    m_openMail = index;
    cmb_Page->addItems(m_mail.pageTitles());
    for (QWidget *page : m_mail.pagesInOrder())
        page->hide();
    applySlideShow();
    m_loading = false;
    if (cmb_Page->count() > 0) {
        // Stepping back into a mail lands on its last page; stepping forward lands on its first.
        const int page = m_backwards ? cmb_Page->count() - 1 : 0;
        // The index is set with signals blocked and the page shown directly, so it is shown
        // exactly once.
        const QSignalBlocker block(cmb_Page);
        cmb_Page->setCurrentIndex(page);
        showSelectedPage(page);
    }
    m_backwards = false;
    updateButtons();
    return true;
}

void frm_QLOPlayer::showSelectedPage(int index) {
    if (m_loading || index < 0) return;
    if (m_shownPage) {
        // The offset is measured only from a page of the mail still open; after a change of mail,
        // the last offset carries over.
        if (m_shownMail == m_openMail) rememberOffset();
        m_shownPage->of_Go(0, 0, 0);
    }
    m_shownMail = m_openMail;
    frm_Page *page = m_mail.of_GetPage(index);
    if (!page) return;
    page->of_Go(1, m_offsetX, m_offsetY);
    m_shownPage = page;
    placeShownPage();
    // The new page takes over the player's current pause state and speed.
    page->of_SetPause(!tgl_RunMail->isChecked());
    page->of_SetSpeed(spn_Speed->value());
    page->show();
    playVoice();
    updateButtons();
}

void frm_QLOPlayer::rememberOffset() {
    if (!m_shownPage || m_shownPage->windowState() != Qt::WindowNoState) return;
    // Measured from the place the running page is centred at, as the page centres itself.
    const QScreen *screen = m_shownPage->screen();
    if (!screen) return;
    QRect centred = m_shownPage->geometry();
    // The offset is the page's top-left minus where the top-left would be if the page were centred
    // on its screen. For example, a page 400 px wide at x 800 on a 1920 px screen would be centred
    // at 760, giving an offset of 40 px.
    centred.moveCenter(screen->geometry().center());
    // The inner area on both sides: a window shown again may have its frame counted or not.
    const QPoint offset = m_shownPage->geometry().topLeft() - centred.topLeft();
    // Stored in twips, which placeShownPage converts back to pixels.
    m_offsetX = twips::toTwips(offset.x(), this);
    m_offsetY = twips::toTwips(offset.y(), this);
}

// A move of a window shown again may place its frame or its inner area, so each page is put
// where the one before was by its inner area.
void frm_QLOPlayer::placeShownPage() {
    // Maximised or minimised pages keep where they are.
    if (!m_shownPage || m_shownPage->windowState() != Qt::WindowNoState) return;
    const QScreen *screen = m_shownPage->screen();
    if (!screen) return;
    QRect place = m_shownPage->geometry();
    place.moveCenter(screen->geometry().center());
    place.translate(twips::toPixels(m_offsetX, this), twips::toPixels(m_offsetY, this));
    // The page is moved only when its place differs.
    if (place != m_shownPage->geometry()) m_shownPage->setGeometry(place);
}

void frm_QLOPlayer::playVoice() {
    m_music.stop();
    // Closing the player (it deletes itself on close) may come in while events run.
    const QPointer<frm_QLOPlayer> alive(this);
    QCoreApplication::processEvents();
    if (!alive) return;
    // The previous sound is closed whether or not this page has any.
    m_mail.of_SoundClose();
    if (!m_shownPage || tgl_Mute->isChecked()) return;
    const QString voice = m_shownPage->of_GetSoundFile();
    // A voice that is missing or fails to open is skipped without a message, and the music is
    // started either way.
    if (!voice.isEmpty() && QFileInfo::exists(voice) && m_mail.of_SoundOpen(voice, false) == 0)
        m_mail.of_SoundPlay(false);
    m_music.start(m_shownPage->icls_Music);
}

// Plays each music file on the one program-wide sound, closing whatever it held; 0, or -1 when the
// file cannot be opened.
int frm_QLOPlayer::playMusicFile(const QString &file) {
    m_mail.of_SoundClose();
    if (m_mail.of_SoundOpen(file, false) != 0) return -1;
    return m_mail.of_SoundPlay(false);
}

void frm_QLOPlayer::muteToggled(bool muted) {
    if (muted) {
        m_music.stop();
        m_mail.of_SoundStop();
        return;
    }
    // If the sound is no longer playing, the page's voice and music start over; otherwise the
    // sound resumes with continuePlaying set.
    if (!m_mail.of_SoundIsPlaying()) {
        playVoice();
        return;
    }
    m_mail.of_SoundPlay(true);
    // The music goes on once the resumed sound has ended.
    if (m_shownPage) m_music.start(m_shownPage->icls_Music);
}

// The first and last mails not known to have failed; -1 when every mail has failed.
int frm_QLOPlayer::firstPlayableMail() const {
    for (int i = 0; i < m_mailFiles.size(); ++i)
        if (!m_failedMails.contains(i)) return i;
    return -1;
}

int frm_QLOPlayer::lastPlayableMail() const {
    for (int i = m_mailFiles.size() - 1; i >= 0; --i)
        if (!m_failedMails.contains(i)) return i;
    return -1;
}

void frm_QLOPlayer::updateButtons() {
    const int pages = cmb_Page->count();
    const int page = cmb_Page->currentIndex();
    tgl_RunMail->setEnabled(pages > 0);
    cmd_Print->setEnabled(pages > 0);
    // Previous is enabled past the first page, or on the first page when an earlier mail can still
    // be played; Next works the same way the other way. In single-mail mode, mail 0 is both ends,
    // so only the pages count.
    cmd_PreviousPage->setEnabled(pages > 0 && (page > 0 || m_openMail > firstPlayableMail()));
    cmd_NextPage->setEnabled(pages > 0 && (page < pages - 1 || m_openMail < lastPlayableMail()));
    // The slide controls are hidden for mails without a show.
    tgl_Slide->setVisible(m_slide.isOn());
    lbl_SlideCountDown->setVisible(m_slide.isOn());
    spn_Speed->setEnabled(tgl_RunMail->isChecked());
    tgl_Mute->setEnabled(pages > 0);
}

void frm_QLOPlayer::moveBy(int step) {
    QToolButton *button = step > 0 ? cmd_NextPage : cmd_PreviousPage;
    // Any manual step turns the slideshow off, even when the step itself cannot go anywhere.
    tgl_Slide->setChecked(false);
    if (!button->isEnabled()) return;
    const int target = cmb_Page->currentIndex() + step;
    if (target >= 0 && target < cmb_Page->count()) {
        cmb_Page->setCurrentIndex(target);
        return;
    }
    // Past either end of the page list, only a group moves on to another mail.
    if (m_start.mode != 2) return;
    // Tells openMail to land on the last page when going back.
    m_backwards = step < 0;
    for (int mail = m_openMail + step; mail >= 0 && mail < m_mailFiles.size(); mail += step) {
        if (m_failedMails.contains(mail)) continue;
        // Hands over the first mail not known to have failed; selectMail searches on from it in
        // the same direction.
        selectMail(mail);
        return;
    }
    // Nothing to move to, so no direction is left set for a later selection.
    m_backwards = false;
}

// ---- Keys, window and closing

void frm_QLOPlayer::of_KeyDown(int key, Qt::KeyboardModifiers, bool) {
    switch (key) {
    case Qt::Key_Escape:
        // Escape pauses and restores a maximised page but leaves the player open.
        tgl_RunMail->setChecked(false);
        if (m_shownPage && m_shownPage->isMaximized()) m_shownPage->showNormal();
        return;
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Period:
    case Qt::Key_PageDown:
        moveBy(1);
        return;
    case Qt::Key_Left:
    case Qt::Key_Comma:
    case Qt::Key_PageUp:
        moveBy(-1);
        return;
    default:
        return;
    }
}

namespace {
bool isPlayerKey(int key) {
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Left:
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        return true;
    default:
        return false;
    }
}
} // namespace

// The lists keep Up and Down; the player's own keys step pages wherever the focus is.
bool frm_QLOPlayer::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isPlayerKey(key->key())) {
            of_KeyDown(key->key(), key->modifiers());
            // Consumed so the list does not also act on Left, Right, Page Up, Page Down or Space.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_QLOPlayer::keyPressEvent(QKeyEvent *event) {
    of_KeyDown(event->key(), event->modifiers());
    event->accept();
}

void frm_QLOPlayer::changeEvent(QEvent *event) {
    // The shown page hides with the minimised player and returns with it.
    if (event->type() == QEvent::WindowStateChange && m_shownPage)
        m_shownPage->setVisible(!isMinimized());
    QWidget::changeEvent(event);
}

void frm_QLOPlayer::of_LoadProgress(int numerator, int denominator) {
    // A denominator below 1 counts as 1 and the value is clamped into range, so 5 of 0 shows a
    // full bar.
    pic_Indicator->setMaximum(std::max(1, denominator));
    pic_Indicator->setValue(std::clamp(numerator, 0, std::max(1, denominator)));
    // Opening runs without the event loop: the bar shows each step as it comes.
    pic_Indicator->repaint();
}

void frm_QLOPlayer::about() {
    // In single-mail mode this button reads Return and closes the player; otherwise it shows the
    // player's name and the group file.
    if (m_start.mode == 1) {
        close();
        return;
    }
    platform::showText(cls_ProductInfo::PlayerName() + QStringLiteral("\n\n") + m_file,
                       platform::MsgIcon::Information);
}

void frm_QLOPlayer::closeEvent(QCloseEvent *event) {
    // Runs finish before the window is deleted, so the destructor's call returns at once.
    finish();
    event->accept();
}

void frm_QLOPlayer::finish() {
    // Runs once, from whichever of close or destruction comes first.
    if (m_finished) return;
    m_finished = true;
    tm_Slide->stop();
    m_music.stop();
    rememberOffset();
    // A received mail is only played: it closes with the player unless the user edits a copy.
    const bool closesMail = m_received && !m_editCopy;
    // A group, or a received mail without Edit a Copy, is closed forced and not editable. Control
    // then goes back to the main window, and the pages' saved states are not restored.
    if (closesMail || m_file.contains(QLatin1String(".qlg"), Qt::CaseInsensitive)) {
        m_mail.of_MailClose(false, true);
        m_mail.of_Register(m_main, false);
        if (!m_main) return;
        // Called by name through Qt's meta-object system; invokeMethod does nothing if the main
        // window has no such invokable.
        QMetaObject::invokeMethod(m_main, "of_PlayFinished");
        // The program was started for the group: it ends with it, unless the user keeps it
        // open (mails left in the Outbox), and then its window comes back.
        if (closesMail || !m_main->close()) m_main->showNormal();
        return;
    }
    // For a mail the user keeps: the sound stops and the shown page gets of_Go(0, 0, 0) before the
    // controller returns to the main window.
    m_mail.of_SoundStop();
    if (m_shownPage) m_shownPage->of_Go(0, 0, 0);
    m_mail.of_Register(m_main, false);
    // The copy is made once the controller reports to the main window again.
    if (m_editCopy) m_mail.of_MailEditCopy();
    for (const auto &[page, state] : m_windowStates) {
        // Null entries are skipped; every other page gets its saved window state back and is
        // shown.
        if (!page) continue;
        page->setWindowState(state);
        page->show();
    }
    // The editor's page gets its voice back for the audio pad.
    if (auto *current = qobject_cast<frm_Page *>(m_mail.of_GetCurrentPage()))
        m_mail.of_SoundOpen(current->of_GetSoundFile(), true);
    if (m_main) {
        m_main->showNormal();
        QMetaObject::invokeMethod(m_main, "of_PlayFinished");
    }
}

/*
 * Runs the dialog that edits a page's music list as a working copy and lets the author test it.
 * The constructor copies the names into lst_Music with of_ToList, along with the repeat count and
 * the random flag, and save() writes all three back with of_FromList only when m_changed is set. A
 * test plays through the shared cls_Sound, and each file waits in a nested event loop, so the
 * dialog stays live while it plays. m_testing, m_stopRequested and m_pending let a new request or
 * a stop end the running test. Each item keeps the measured length of its file under Qt::UserRole.
 */
#include "sound/frm_Music.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "sound/cls_Music.h"
#include "sound/cls_Sound.h"
#include "sound/ISoundPadHost.h"
#include "sound/MusicTestOrder.h"
#include "util/cls_File.h"
#include "util/cls_ObjTrace.h"
#include "util/FileCopy.h"
#include "util/FormButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Used as the object name, which the locale loader and the create/destroy trace both key on.
const QString kFormName = QStringLiteral("frm_Music");

} // namespace

// With no parent given, the dialog sits over the active window; m_workDir is copied once, and
// every work path is built by plain concatenation with a file name.
frm_Music::frm_Music(cls_Music &music, ISoundPadHost &host, cls_Sound *sound, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_music(&music),
      m_workDir(music.WorkDir()), m_host(host), m_sound(sound) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Add Music"));
    // Widgets must exist before of_Load so their object names can be matched.
    build();
    localization::localeMaster().of_Load(this);
    m_music->of_ToList(*lst_Music);
    spn_Repeat->setValue(m_music->PlayCount());
    cx_Random->setChecked(m_music->PlayRandom());
    if (lst_Music->count() > 0) lst_Music->setCurrentRow(0);
    // Setting the spin box and the check box above fires their change signals, which set
    // m_changed; it is cleared here so the dialog opens with OK disabled.
    m_changed = false;
    enableDisable();
    TraceCreate(kFormName);
}

frm_Music::~frm_Music() {
    // Only raises the stop flag; a playOne wait that is still running quits on its next 50 ms
    // poll.
    stopTest();
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_Music::build() {
    lst_Music = new QListWidget(this);
    lst_Music->setObjectName(QStringLiteral("lst_Music"));
    cmd_Sound = formButton(this, "cmd_Sound", QStringLiteral("&Sound..."));
    cmd_Music = formButton(this, "cmd_Music", QStringLiteral("M&usic..."));
    cmd_Delete = formButton(this, "cmd_Delete", QStringLiteral("&Delete"));
    cmd_Test = formButton(this, "cmd_Test", QStringLiteral("&Test"));
    cmd_Top = formButton(this, "cmd_Top", QStringLiteral("Move To &Top"));
    cmd_Up = formButton(this, "cmd_Up", QStringLiteral("Move U&p"));
    cmd_Down = formButton(this, "cmd_Down", QStringLiteral("Move Do&wn"));
    cmd_Bottom = formButton(this, "cmd_Bottom", QStringLiteral("Move To &Bottom"));
    spn_Repeat = new QSpinBox(this);
    spn_Repeat->setObjectName(QStringLiteral("spn_Repeat"));
    // 0 is the lowest value and shows as "For Ever" through the special value text.
    spn_Repeat->setRange(0, cls_Music::MaxPlayCount);
    spn_Repeat->setSingleStep(1);
    spn_Repeat->setSpecialValueText(QStringLiteral("For Ever"));
    auto *repeatLabel = new QLabel(QStringLiteral("&Repeat:"), this);
    repeatLabel->setObjectName(QStringLiteral("lbl_Repeat"));
    repeatLabel->setBuddy(spn_Repeat);
    cx_Random = new QCheckBox(QStringLiteral("Randomly Pick One To Play"), this);
    cx_Random->setObjectName(QStringLiteral("cx_Random"));
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("&OK"));
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("&Cancel"));

    auto *side = new QVBoxLayout;
    for (QPushButton *button : {cmd_Sound, cmd_Music, cmd_Delete, cmd_Test})
        side->addWidget(button);
    side->addSpacing(8);
    for (QPushButton *button : {cmd_Top, cmd_Up, cmd_Down, cmd_Bottom})
        side->addWidget(button);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(lst_Music, 1);
    top->addLayout(side);
    auto *options = new QHBoxLayout;
    options->addWidget(repeatLabel);
    options->addWidget(spn_Repeat);
    options->addSpacing(12);
    options->addWidget(cx_Random);
    options->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmd_OK);
    buttons->addWidget(cmd_Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addLayout(buttons);
    cmd_OK->setDefault(true);

    connect(cmd_Sound, &QPushButton::clicked, this, [this] { choose(false); });
    connect(cmd_Music, &QPushButton::clicked, this, [this] { choose(true); });
    connect(cmd_Delete, &QPushButton::clicked, this, &frm_Music::removeSelected);
    connect(cmd_Test, &QPushButton::clicked, this, &frm_Music::test);
    connect(cmd_Top, &QPushButton::clicked, this, [this] { moveSelected(0); });
    // Targets may fall out of range (Up on row 0 gives -1); moveSelected ignores those.
    connect(cmd_Up, &QPushButton::clicked, this,
            [this] { moveSelected(lst_Music->currentRow() - 1); });
    connect(cmd_Down, &QPushButton::clicked, this,
            [this] { moveSelected(lst_Music->currentRow() + 1); });
    connect(cmd_Bottom, &QPushButton::clicked, this,
            [this] { moveSelected(lst_Music->count() - 1); });
    connect(lst_Music, &QListWidget::currentRowChanged, this, [this] { enableDisable(); });
    // A double-click plays just that row once per round, never in random order.
    connect(lst_Music, &QListWidget::itemDoubleClicked, this, [this] {
        const int row = lst_Music->currentRow();
        if (row >= 0) playRange(row, row, false);
    });
    connect(spn_Repeat, &QSpinBox::valueChanged, this, [this] { setChanged(); });
    connect(cx_Random, &QCheckBox::toggled, this, [this] { setChanged(); });
    // The test is stopped first; if save fails (the list is gone), the dialog stays open.
    connect(cmd_OK, &QPushButton::clicked, this, [this] {
        stopTest();
        if (save() == 0) accept();
    });
    // Clearing m_changed before reject keeps the overridden reject from asking to save.
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] {
        stopTest();
        m_changed = false;
        reject();
    });
}

void frm_Music::setChanged() {
    m_changed = true;
    enableDisable();
}

// Random needs at least two entries to pick from; OK is live only after a change, so an unchanged
// dialog can only be cancelled.
void frm_Music::enableDisable() {
    const int count = lst_Music->count();
    const int row = lst_Music->currentRow();
    cmd_Test->setEnabled(count > 0);
    cmd_Top->setEnabled(row > 0);
    cmd_Up->setEnabled(row > 0);
    cmd_Down->setEnabled(row >= 0 && row < count - 1);
    cmd_Bottom->setEnabled(row >= 0 && row < count - 1);
    cmd_Delete->setEnabled(row >= 0);
    spn_Repeat->setEnabled(count > 0);
    cx_Random->setEnabled(count >= 2);
    cmd_OK->setEnabled(m_changed);
}

// A running test is stopped before the chooser opens; an empty result (chooser cancelled) adds
// nothing.
void frm_Music::choose(bool music) {
    stopTest();
    const QString chosen = m_host.chooseMedia(
        music ? QStringLiteral("Music") : QStringLiteral("Sound"), m_workDir);
    if (!chosen.isEmpty()) addFile(chosen);
}

// Matches names case-insensitively. With "Song.wav" listed, choosing "song.WAV" from elsewhere
// reuses row and spelling, so the copy goes to m_workDir + "Song.wav" and no second entry appears.
void frm_Music::addFile(const QString &path) {
    const QString chosenName = QFileInfo(path).fileName();
    if (chosenName.isEmpty()) return;
    int row = 0;
    while (row < lst_Music->count() &&
           lst_Music->item(row)->text().compare(chosenName, Qt::CaseInsensitive) != 0)
        ++row;
    const bool listed = row < lst_Music->count();
    // A listed name keeps its spelling, so the entry and its file stay one.
    const QString name = listed ? lst_Music->item(row)->text() : chosenName;
    const QString inWork = m_workDir + name;
    // The list names files of the work folder only: one chosen elsewhere is copied in. A
    // different file of that name there (another page's music) is replaced only when the
    // user says so.
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(inWork).absoluteFilePath() &&
        !filecopy::sameContent(path, inWork)) {
        // The question is asked only when a file of that name already exists; any answer but Yes
        // leaves list and folder as they were.
        if (QFileInfo::exists(inWork) &&
            platform::showMessage(QStringLiteral("msg_SureToOverwriteFile"), {name},
                                  MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
            return;
        // A failed copy leaves the list unchanged.
        if (cls_File().of_Copy(path, inWork, false) != 0) return;
    }
    // Measured from the work copy; a length of 0 means there was no sound or it could not be
    // opened.
    const int length = measure(inWork);
    QListWidgetItem *item = listed ? lst_Music->item(row) : new QListWidgetItem(name, lst_Music);
    // Re-adding a listed file refreshes its stored length, for example after the file was
    // replaced.
    if (item->data(Qt::UserRole).toInt() != length) item->setData(Qt::UserRole, length);
    lst_Music->setCurrentItem(item);
    // Counts as a change even when the same file was only re-added.
    setChanged();
}

// Asks before removing. The row that then slides into place is selected: removing row 3 of four
// leaves three rows, and row 2 is selected.
void frm_Music::removeSelected() {
    const int row = lst_Music->currentRow();
    if (row < 0) return;
    const QString text = QStringLiteral("Sure to remove ''") + lst_Music->item(row)->text() +
                         QStringLiteral("'' from your list?");
    if (platform::showText(text, MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
        return;
    delete lst_Music->takeItem(row);
    // An emptied list keeps no selection, so enableDisable turns off Delete and the move buttons.
    if (lst_Music->count() > 0) lst_Music->setCurrentRow(std::min(row, lst_Music->count() - 1));
    setChanged();
}

// Takes the item out and puts it back at the target. Moving row 1 to 3 in five rows puts it at
// index 3, and the others shift up.
void frm_Music::moveSelected(int to) {
    const int row = lst_Music->currentRow();
    if (row < 0 || to < 0 || to >= lst_Music->count() || to == row) return;
    QListWidgetItem *item = lst_Music->takeItem(row);
    lst_Music->insertItem(to, item);
    lst_Music->setCurrentRow(to);
    setChanged();
}

// Does nothing on an empty list and plays a single entry without a menu; otherwise a menu opens
// under the button.
void frm_Music::test() {
    const int count = lst_Music->count();
    if (count == 0) return;
    if (count == 1) {
        playRange(0, 0, false);
        return;
    }
    QMenu menu(this);
    QAction *selected =
        menu.addAction(QStringLiteral("Test &Selected (Tip: double-click your selection)"));
    QAction *all = menu.addAction(QStringLiteral("Test &All"));
    selected->setEnabled(lst_Music->currentRow() >= 0);
    // exec returns null when the menu is dismissed, which matches neither action, so nothing
    // plays.
    QAction *picked = menu.exec(cmd_Test->mapToGlobal(QPoint(0, cmd_Test->height())));
    if (picked == selected)
        playRange(lst_Music->currentRow(), lst_Music->currentRow(), false);
    else if (picked == all)
        playRange(0, count - 1, cx_Random->isChecked());
}

// Re-entrant: a call made inside a running test's wait only stores the range and raises the stop
// flag. The outer call then takes the stored range once playRounds unwinds. The loop also ends
// when m_music was cleared by musicGone.
void frm_Music::playRange(int first, int last, bool random) {
    m_pending = Range{first, last, random};
    if (m_testing) {
        // This call runs inside the test's wait: the test unwinds first, then plays it.
        m_stopRequested = true;
        return;
    }
    m_testing = true;
    while (m_pending && m_music) {
        // Clears m_pending before playing, so a request made during this range can be told apart
        // from the one taken.
        const Range range = *std::exchange(m_pending, std::nullopt);
        m_stopRequested = false;
        playRounds(range);
    }
    // Drops a range left behind when the loop ended because the list went away.
    m_pending.reset();
    m_testing = false;
}

void frm_Music::playRounds(const Range &range) {
    // Seeded from the global generator for each range, so random order differs from test to test.
    QRandomGenerator generator(QRandomGenerator::global()->generate());
    int previous = -1;
    const int rounds = musicTestRounds(spn_Repeat->value());
    for (int round = 0; round < rounds && !m_stopRequested; ++round)
        for (int row : musicTestRound(range.first, range.last, range.random, previous,
                                      [&] { return generator.generateDouble(); })) {
            // The list stays editable during the nested wait, so a row past the end after a delete
            // ends the round.
            if (m_stopRequested || row >= lst_Music->count()) break;
            // One file that fails to play stops the whole test.
            if (playOne(m_workDir + lst_Music->item(row)->text()) != 0) m_stopRequested = true;
        }
}

// Returns -1 without touching the sound when there is no sound, the file is missing, or its status
// cannot be kept. Once the status was kept, Close and RestoreStatus always follow, even if open or
// play fails.
int frm_Music::playOne(const QString &file) {
    // Opening a missing sound would write an empty one into the mail.
    if (!m_sound || !QFileInfo::exists(file) || m_sound->of_KeepStatus() != 0) return -1;
    int result = -1;
    if (m_sound->of_Open(file, false, false, 0, 0) == 0 && m_sound->of_Play(0, true) == 0) {
        result = 0;
        // Waits for the end while the dialog stays usable (Stop, Cancel, closing).
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (m_stopRequested || !m_sound->of_IsPlaying()) loop.quit();
        });
        poll.start(50);
        loop.exec();
        m_sound->of_Stop();
    }
    m_sound->of_Close();
    m_sound->of_RestoreStatus();
    return result;
}

// Drops any queued range and raises the flag only while testing; playRange clears the flag again
// before each range it plays.
void frm_Music::stopTest() {
    m_pending.reset();
    if (m_testing) m_stopRequested = true;
}

// Clearing m_music ends the test loop and makes save() fail. QDialog::reject is called directly,
// so the save question is skipped.
void frm_Music::musicGone() {
    m_music = nullptr;
    stopTest();
    m_changed = false;
    QDialog::reject();
}

// Uses the same keep/restore bracket as playOne; any failure or negative length gives 0.
int frm_Music::measure(const QString &file) {
    if (!m_sound || !QFileInfo::exists(file) || m_sound->of_KeepStatus() != 0) return 0;
    int length = 0;
    if (m_sound->of_Open(file, false, false, 0, 0) == 0)
        length = std::max(0, m_sound->of_GetLength());
    m_sound->of_Close();
    m_sound->of_RestoreStatus();
    return length;
}

// Returns 0 with no write when unchanged, and -1 when the list is gone; callers keep the dialog
// open on -1. Only a real write marks the mail changed.
int frm_Music::save() {
    if (!m_changed) return 0;
    if (!m_music) return -1;
    m_music->of_FromList(*lst_Music);
    m_music->setPlayCount(spn_Repeat->value());
    m_music->setPlayRandom(cx_Random->isChecked());
    m_host.markMailChanged();
    m_changed = false;
    return 0;
}

// Yes saves and closes as accepted, unless the save fails; No or an unchanged list closes without
// writing.
void frm_Music::reject() {
    stopTest();
    // Escape and the window's close button come here too: a change is not lost unasked.
    if (m_changed && platform::showText(QStringLiteral("Save changes before continue?"),
                                        MsgIcon::Question, MsgButtons::YesNo) == platform::MsgYes) {
        if (save() != 0) return;
        QDialog::done(QDialog::Accepted);
        return;
    }
    QDialog::reject();
}

// Delete removes the selection only while the list has focus; other keys, Escape included, get
// default handling.
void frm_Music::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Delete && lst_Music->hasFocus()) {
        removeSelected();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Shows how large one recording is before and after compression, plays either version through the
 * shared sound object, and records the mail's compress-audio choice. The constructor builds the
 * widgets, hands the dialog to the locale master and then fills it from SoundCompressPreview and
 * the mail, in that order. play() keeps the sound's status and sets m_playing; stop() undoes both.
 * The destructor and done() both call stop(), so the kept status comes back however the dialog
 * closes. Only OK changes the mail; Cancel and closing leave it as it was.
 */
#include "send/frm_SoundCompress.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "send/ISoundCompressMail.h"
#include "sound/cls_Sound.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_SoundCompress");

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *made = new QLabel(caption, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

// Without a parent the dialog belongs to the active window; the flags make it a fixed-size dialog
// with a title bar, system menu and close button.
frm_SoundCompress::frm_SoundCompress(const QString &recording, ISoundCompressMail &mail,
                                     cls_Sound *sound, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow(),
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_recording(recording), m_mail(mail), m_sound(sound) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Audio Compression"));
    build();
    // Runs after build() so every widget already exists when the dialog is handed to the locale
    // master.
    localization::localeMaster().of_Load(this);
    load();
    TraceCreate(kFormName);
}

// Covers a dialog destroyed without done(); after done() stop() does nothing, as m_playing is
// already false.
frm_SoundCompress::~frm_SoundCompress() {
    stop();
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_SoundCompress::build() {
    lbl_OriginalSize = label(this, "lbl_OriginalSize", QStringLiteral("Original Size:"));
    lbl_OriginalSizeValue = label(this, "lbl_OriginalSizeValue", {});
    lbl_CompressedSize = label(this, "lbl_CompressedSize", QStringLiteral("Compressed Size:"));
    lbl_CompressedSizeValue = label(this, "lbl_CompressedSizeValue", {});
    lbl_ReducedTo = label(this, "lbl_ReducedTo", QStringLiteral("Reduced To:"));
    lbl_Ratio = label(this, "lbl_Ratio", {});
    auto *grid = new QGridLayout;
    // Each row puts its caption in column 0 and its value, right-aligned and at least 70 pixels
    // wide, in column 1; the unit labels go in column 2 below.
    const QList<std::pair<QLabel *, QLabel *>> rows{{lbl_OriginalSize, lbl_OriginalSizeValue},
                                                    {lbl_CompressedSize, lbl_CompressedSizeValue},
                                                    {lbl_ReducedTo, lbl_Ratio}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows[row].first, row, 0);
        rows[row].second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows[row].second->setMinimumWidth(70);
        grid->addWidget(rows[row].second, row, 1);
    }
    grid->addWidget(label(this, "lbl_KB_0", QStringLiteral("KB")), 0, 2);
    grid->addWidget(label(this, "lbl_KB_1", QStringLiteral("KB")), 1, 2);
    grid->addWidget(label(this, "lbl_Percent", QStringLiteral("%")), 2, 2);

    cmd_Test = formButton(this, "cmd_Test", QStringLiteral("&Test"), 80);
    cmd_Test->setToolTip(QStringLiteral("Play the recording as it is"));
    cmd_TestCompressed = formButton(this, "cmd_TestCompressed", QStringLiteral("T&est"), 80);
    cmd_TestCompressed->setToolTip(QStringLiteral("Play the recording as the recipient hears it"));
    cmd_Stop = formButton(this, "cmd_Stop", QStringLiteral("&Stop"), 80);
    auto *tests = new QVBoxLayout;
    for (QPushButton *each : {cmd_Test, cmd_TestCompressed, cmd_Stop})
        tests->addWidget(each);
    tests->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(grid);
    top->addSpacing(24);
    top->addLayout(tests);

    cx_CompressAudio =
        new QCheckBox(QStringLiteral("Se&nd all the audio contents in the compressed form"), this);
    cx_CompressAudio->setObjectName(QStringLiteral("cx_CompressAudio"));
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("&OK"), 80);
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("&Cancel"), 80);
    auto *answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(cmd_OK);
    answers->addWidget(cmd_Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(cx_CompressAudio);
    layout->addSpacing(8);
    layout->addLayout(answers);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Test plays the file as recorded; the second button plays the copy SoundCompressPreview
    // restores from the compressed form.
    connect(cmd_Test, &QPushButton::clicked, this, [this] { play(m_recording); });
    connect(cmd_TestCompressed, &QPushButton::clicked, this,
            [this] { play(SoundCompressPreview::restoredCopy(m_recording)); });
    connect(cmd_Stop, &QPushButton::clicked, this, &frm_SoundCompress::stop);
    // Any click enables OK, even one that puts the box back to how load() set it.
    connect(cx_CompressAudio, &QCheckBox::clicked, this, [this] { cmd_OK->setEnabled(true); });
    // The checkbox reaches the mail only here, so Cancel, Escape or the close button change
    // nothing.
    connect(cmd_OK, &QPushButton::clicked, this, [this] {
        m_mail.setCompressAudio(cx_CompressAudio->isChecked());
        accept();
    });
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_SoundCompress::load() {
    const bool playOnly = m_mail.of_IsPlayOnly();
    // The measured sizes and ratio come back as ready-made text for the three value labels.
    const SoundCompressPreview preview = SoundCompressPreview::of_Measure(m_recording, playOnly);
    lbl_OriginalSizeValue->setText(preview.originalSize);
    lbl_CompressedSizeValue->setText(preview.compressedSize);
    lbl_Ratio->setText(preview.ratio);
    cx_CompressAudio->setChecked(m_mail.CompressAudio());
    // A play-only mail shows its choice but cannot change it.
    cx_CompressAudio->setEnabled(!playOnly);
    // OK is there for a changed choice only.
    cmd_OK->setEnabled(false);
    // Testing also needs a ratio the preview shows; without one all three play buttons stay
    // disabled.
    const bool canTest = !playOnly && preview.ratioShown();
    for (QPushButton *each : {cmd_Test, cmd_TestCompressed, cmd_Stop})
        each->setEnabled(canTest);
    (canTest ? cmd_Test : cmd_Cancel)->setFocus();
}

// Stops any version already playing first, so its kept status is restored before it is kept again.
// If keeping fails, nothing plays and m_playing stays false. m_playing is set before the open, so
// even a failed open is followed by stop()'s close and restore.
void frm_SoundCompress::play(const QString &file) {
    if (!m_sound) return;
    stop();
    // The page voice is put aside while a version plays and comes back at Stop.
    if (m_sound->of_KeepStatus() != 0) return;
    m_sound->of_Close();
    m_playing = true;
    if (m_sound->of_Open(file, false, false, 0, 0) == 0) m_sound->of_Play(0, true);
}

// Acts only on a play this dialog started: it stops and closes the version, then gives the sound
// back the status play() kept.
void frm_SoundCompress::stop() {
    if (!m_sound || !m_playing) return;
    m_playing = false;
    m_sound->of_Stop();
    m_sound->of_Close();
    m_sound->of_RestoreStatus();
}

// done() is reached by accept and reject alike, so playing ends before the dialog closes,
// whichever way it is left.
void frm_SoundCompress::done(int result) {
    stop();
    QDialog::done(result);
}

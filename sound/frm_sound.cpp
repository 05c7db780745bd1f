/*
 * Runs the "Audio Pad" tool window, which plays, records, cuts and bookmarks the sound of a
 * cls_Sound set by of_SetSoundClass. Play, Stop and the two record toggles form one lmTgl group
 * (m_group). A 200 ms timer runs while the pad is shown: of_Refresh then updates the position
 * label, slider, waveform and bookmark, and brings the Play toggle in line with the sound's mode.
 * Stops that the pad starts set m_stopping, so the sound's report back through of_Stop does not
 * press Stop again. Editing controls need a WAV that is not playing. The music list opens
 * frm_Music modally, and of_ReleaseMusic closes it when its page goes.
 */
#include "sound/frm_sound.h"

#include "controls/lmTgl.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "sound/cls_MCI.h"
#include "sound/cls_Music.h"
#include "sound/cls_Sound.h"
#include "sound/frm_Music.h"
#include "sound/ISoundPadHost.h"
#include "sound/SoundWaveform.h"
#include "util/cls_ObjTrace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString kFormName = QStringLiteral("frm_sound");
// The window size is fixed; every widget is placed by absolute geometry from these constants.
constexpr int kWidth = 440;
constexpr int kHeight = 178;
constexpr int kButton = 28;
constexpr int kButtonsTop = 106;
constexpr int kSliderLeft = 8;
// 424 pixels, leaving an 8-pixel margin on each side.
constexpr int kSliderWidth = kWidth - 16;
// The slider's handle is this wide: its centre runs from half of it in from either end.
constexpr int kHandleInset = 6;

enum class Glyph { Record, Overwrite, CutBefore, CutAfter, Bookmark, GotoBookmark, Compress, Help };

// The pad's own button pictures: what the media symbols of the style do not have.
QPixmap drawGlyph(Glyph glyph) {
    // Each picture is 18×18 on a transparent ground, so it sits on the button face.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 30, 30), ink(40, 40, 40), blue(30, 90, 200);
    switch (glyph) {
    case Glyph::Record:
        painter.setBrush(red);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(3, 3, 12, 12));
        break;
    case Glyph::Overwrite:
        painter.setBrush(red);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(1, 4, 10, 10));
        painter.setBrush(ink);
        painter.drawRect(QRectF(12, 3, 4, 12));
        break;
    case Glyph::CutBefore:
    case Glyph::CutAfter: {
        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(9, 1, 9, 17);
        painter.setBrush(red);
        painter.setPen(Qt::NoPen);
        // Before puts the red block left of the cut line, After puts it right.
        painter.drawRect(glyph == Glyph::CutBefore ? QRectF(1, 6, 7, 6) : QRectF(10, 6, 7, 6));
        break;
    }
    case Glyph::Bookmark:
    case Glyph::GotoBookmark: {
        painter.setBrush(blue);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF(
            {QPointF(4, 2), QPointF(14, 2), QPointF(14, 16), QPointF(9, 12), QPointF(4, 16)}));
        if (glyph == Glyph::GotoBookmark) {
            painter.setPen(QPen(Qt::white, 1.5));
            painter.drawLine(QPointF(6, 7), QPointF(12, 7));
            painter.drawLine(QPointF(9.5, 4.5), QPointF(12, 7));
            painter.drawLine(QPointF(9.5, 9.5), QPointF(12, 7));
        }
        break;
    }
    case Glyph::Compress:
        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(QPointF(9, 1), QPointF(9, 7));
        painter.drawLine(QPointF(6, 4), QPointF(9, 7));
        painter.drawLine(QPointF(12, 4), QPointF(9, 7));
        painter.drawLine(QPointF(9, 17), QPointF(9, 11));
        painter.drawLine(QPointF(6, 14), QPointF(9, 11));
        painter.drawLine(QPointF(12, 14), QPointF(9, 11));
        painter.drawLine(QPointF(2, 9), QPointF(16, 9));
        break;
    case Glyph::Help: {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(QColor(30, 90, 200));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pixmap;
}

QPixmap stylePixmap(QWidget *widget, QStyle::StandardPixmap which) {
    return widget->style()->standardIcon(which).pixmap(18, 18);
}

QPixmap bookmarkMark() {
    QPixmap pixmap(11, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 90, 200));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({QPointF(5.5, 0), QPointF(11, 8), QPointF(0, 8)}));
    return pixmap;
}

QPixmap statusDot(const QColor &color) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    return pixmap;
}

// 12345 ms gives "12.3".
QString seconds(int ms) {
    return QString::number(ms / 1000.0, 'f', 1);
}

} // namespace

frm_sound::frm_sound(QWidget *parent) : QWidget(parent, Qt::Tool) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Audio Pad"));
    setFixedSize(kWidth, kHeight);
    build();
    localization::localeMaster().of_Load(this);
    // The localized title is kept here so of_Close can restore it.
    m_caption = windowTitle();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Bottom-right of the work area: for a top of 0 and a height of 1000, y = 1000 - 267 =
        // 733.
        move(area.right() - kWidth, area.top() + area.height() - int(1.5 * kHeight));
    }
    of_EnableDisable();
    TraceCreate(kFormName);
}

frm_sound::~frm_sound() {
    // Detaches from the sound so it no longer reports to a destroyed pad.
    if (m_sound) m_sound->of_SetSoundPad(nullptr);
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_sound::build() {
    const auto label = [this](const char *name, const QRect &place) {
        auto *made = new QLabel(this);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(place);
        return made;
    };
    la_Position = label("la_Position", QRect(8, 6, 140, 18));
    // The three status dots share one spot; of_Refresh decides which of them show.
    pic_Record = label("pic_Record", QRect(kWidth - 22, 8, 12, 12));
    pic_Record->setPixmap(statusDot(QColor(200, 30, 30)));
    pic_Play = label("pic_Play", QRect(kWidth - 22, 8, 12, 12));
    pic_Play->setPixmap(statusDot(QColor(40, 160, 60)));
    pic_Ready = label("pic_Ready", QRect(kWidth - 22, 8, 12, 12));
    pic_Ready->setPixmap(statusDot(QColor(160, 160, 160)));

    sld_Pos = new QSlider(Qt::Horizontal, this);
    sld_Pos->setObjectName(QStringLiteral("sld_Pos"));
    // Values are percent of the length, which is what of_Seek takes.
    sld_Pos->setRange(0, 100);
    sld_Pos->setToolTip(QStringLiteral("Current Position"));
    sld_Pos->setGeometry(kSliderLeft, 26, kSliderWidth, 22);
    pic_Waveform = new SoundWaveform(this);
    // Inset by the handle's half-width on both sides (left 14, width 412), so a waveform x lines
    // up with the handle centre.
    pic_Waveform->setGeometry(kSliderLeft + kHandleInset, 50, kSliderWidth - 2 * kHandleInset, 40);
    pic_Bookmark = label("pic_Bookmark", QRect(0, 92, 11, 8));
    pic_Bookmark->setPixmap(bookmarkMark());
    pic_Bookmark->setToolTip(QStringLiteral("Bookmark"));

    int x = 8;
    // Buttons run left to right; each advances x by 30 plus its gap, so the first sits at 8 and
    // the second at 38.
    const auto button = [this, &x](const char *name, const QPixmap &picture, const char *tip,
                                   int gapAfter = 0) {
        auto *made = new QPushButton(this);
        made->setObjectName(QLatin1String(name));
        made->setIcon(picture);
        made->setToolTip(QString::fromUtf8(tip));
        made->setGeometry(x, kButtonsTop, kButton, kButton);
        x += kButton + 2 + gapAfter;
        return made;
    };
    const auto toggle = [this, &x](const char *name, const QPixmap &picture, const char *tip,
                                   int gapAfter = 0) {
        auto *made = new lmTgl(this);
        made->setObjectName(QLatin1String(name));
        made->setPicture(picture);
        made->setToolTip(QString::fromUtf8(tip));
        made->setFocusPolicy(Qt::StrongFocus);
        made->setGeometry(x, kButtonsTop, kButton, kButton);
        x += kButton + 2 + gapAfter;
        // Group membership is what lets press and releaseAll move all the toggles together.
        m_group.add(made);
        return made;
    };
    cmd_Prev =
        button("cmd_Prev", stylePixmap(this, QStyle::SP_MediaSkipBackward), "Move To Beginning");
    tgl_Play = toggle("tgl_Play", stylePixmap(this, QStyle::SP_MediaPlay), "Play");
    tgl_Stop = toggle("tgl_Stop", stylePixmap(this, QStyle::SP_MediaStop), "Stop");
    cmd_Next = button("cmd_Next", stylePixmap(this, QStyle::SP_MediaSkipForward), "Move To End", 8);
    tgl_RecordInsert = toggle("tgl_RecordInsert", drawGlyph(Glyph::Record), "Record, Insert Mode");
    tgl_RecordOverwrite =
        toggle("tgl_RecordOverwrite", drawGlyph(Glyph::Overwrite), "Record, Overwrite Mode", 8);
    cmd_Delete_0 =
        button("cmd_Delete_0", drawGlyph(Glyph::CutBefore), "Cut Before Current Position");
    cmd_Delete_1 =
        button("cmd_Delete_1", drawGlyph(Glyph::CutAfter), "Cut After Current Position", 8);
    cmd_SetBookmark = button("cmd_SetBookmark", drawGlyph(Glyph::Bookmark), "Set Bookmark");
    cmd_GotoBookmark =
        button("cmd_GotoBookmark", drawGlyph(Glyph::GotoBookmark), "Go To Bookmark", 8);
    cmd_Compress = button("cmd_Compress", drawGlyph(Glyph::Compress), "Compress");
    cmd_Help = button("cmd_Help", drawGlyph(Glyph::Help), "Help");

    cmd_Music = new QPushButton(QStringLiteral("Additional Music:"), this);
    cmd_Music->setObjectName(QStringLiteral("cmd_Music"));
    cmd_Music->setGeometry(8, kButtonsTop + kButton + 10, 150, 26);
    lbl_Music = label("lbl_Music", QRect(166, kButtonsTop + kButton + 14, 60, 18));

    // Started in showEvent and stopped in hideEvent, so a hidden pad does no polling.
    tm_Timer = new QTimer(this);
    tm_Timer->setInterval(200);
    connect(tm_Timer, &QTimer::timeout, this, &frm_sound::of_Refresh);

    connect(tgl_Play, &lmTgl::Click, this, &frm_sound::playClicked);
    connect(tgl_Stop, &lmTgl::Click, this, &frm_sound::stopClicked);
    connect(tgl_RecordInsert, &lmTgl::Click, this,
            [this] { recordClicked(tgl_RecordInsert, true); });
    connect(tgl_RecordOverwrite, &lmTgl::Click, this,
            [this] { recordClicked(tgl_RecordOverwrite, false); });
    connect(cmd_Delete_0, &QPushButton::clicked, this, [this] { cut(false); });
    connect(cmd_Delete_1, &QPushButton::clicked, this, [this] { cut(true); });
    connect(cmd_SetBookmark, &QPushButton::clicked, this, &frm_sound::setBookmark);
    connect(cmd_GotoBookmark, &QPushButton::clicked, this, &frm_sound::gotoBookmark);
    connect(cmd_Prev, &QPushButton::clicked, this, [this] { wind(true); });
    connect(cmd_Next, &QPushButton::clicked, this, [this] { wind(false); });
    connect(cmd_Music, &QPushButton::clicked, this, &frm_sound::showMusic);
    connect(cmd_Compress, &QPushButton::clicked, this, [this] {
        // Saves first; the compress dialog is opened only on a successful save.
        if (!m_sound || !m_host || !canEdit()) return;
        pressStop();
        // The dialog measures the file as it will be sent.
        if (m_sound->of_Save() == 0) m_host->showSoundCompress(m_sound->SoundFile());
    });
    connect(cmd_Help, &QPushButton::clicked, this, [this] {
        if (m_host) m_host->showHelp(HelpTopic);
    });
    // m_dragging keeps of_Refresh from moving the handle under the mouse.
    connect(sld_Pos, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(sld_Pos, &QSlider::sliderMoved, this, &frm_sound::sliderMoved);
    connect(sld_Pos, &QSlider::sliderReleased, this, &frm_sound::sliderReleased);
    // Keys and clicks beside the handle move it too.
    connect(sld_Pos, &QSlider::actionTriggered, this, [this](int action) {
        // Drags are handled by sliderMoved; only page steps and keys seek here.
        if (action == QAbstractSlider::SliderMove || m_dragging || !m_sound) return;
        m_sound->of_Seek(float(sld_Pos->sliderPosition()));
    });
}

void frm_sound::place() {
    // A play-only host hides the recording and cut controls, and Help moves into the first record
    // toggle's slot.
    const bool playOnly = m_host && m_host->of_IsPlayOnly();
    for (QWidget *editing : std::initializer_list<QWidget *>{tgl_RecordInsert, tgl_RecordOverwrite,
                                                             cmd_Delete_0, cmd_Delete_1})
        editing->setVisible(!playOnly);
    cmd_Help->move(playOnly ? tgl_RecordInsert->pos() : QPoint(kWidth - 8 - kButton, kButtonsTop));
}

void frm_sound::of_SetSoundClass(cls_Sound *sound, cls_Music *music) {
    // A pad replaced by another sound unhooks itself from the old one.
    if (m_sound && m_sound != sound) m_sound->of_SetSoundPad(nullptr);
    m_sound = sound;
    m_music = music;
    if (m_music) {
        // The guarded pointer makes the music's callback a no-op once this pad is destroyed.
        QPointer<frm_sound> pad(this);
        m_music->SetSoundPad([pad] {
            if (pad) pad->of_EnableDisable();
        });
    }
    place();
    const QRect wave = pic_Waveform->geometry();
    m_bookmark.of_Register(pic_Bookmark,
                           QLine(wave.left(), wave.bottom() + 2, wave.right(), wave.bottom() + 2));
    if (m_sound) {
        m_sound->of_SetSoundPad(this);
        // A sound already playing gets Play pressed so the toggle matches it.
        if (m_sound->of_IsPlaying()) m_group.press(tgl_Play);
        m_sound->of_OpenDefault();
    }
    of_EnableDisable();
}

void frm_sound::of_ReleaseMusic(const cls_Music *music) {
    // Only the list this pad holds is released; any other pointer is ignored.
    if (!music || music != m_music) return;
    m_music = nullptr;
    if (m_musicDialog) m_musicDialog->musicGone();
    of_EnableDisable();
}

int frm_sound::of_GetBookmarkPos() const {
    return int(m_bookmark.of_Get());
}

bool frm_sound::recordPressed() const {
    return m_group.isDown(tgl_RecordInsert) || m_group.isDown(tgl_RecordOverwrite);
}

// Editing needs an open WAV sound that is not playing.
bool frm_sound::canEdit() {
    return m_sound && !m_sound->SoundFile().isEmpty() && m_sound->IsWav() &&
           !m_sound->of_IsPlaying();
}

void frm_sound::of_EnableDisable() {
    const bool hasSound = m_sound && !m_sound->SoundFile().isEmpty();
    for (QWidget *each : std::initializer_list<QWidget *>{
             sld_Pos, cmd_SetBookmark, cmd_GotoBookmark, cmd_Prev, cmd_Next, tgl_Play, tgl_Stop})
        each->setEnabled(hasSound);
    const bool editable = canEdit();
    for (QWidget *each : std::initializer_list<QWidget *>{tgl_RecordInsert, tgl_RecordOverwrite,
                                                          cmd_Delete_0, cmd_Delete_1, cmd_Compress})
        each->setEnabled(editable);
    // The music button also needs the host, which the dialog uses to choose files and mark the
    // mail.
    cmd_Music->setEnabled(m_music != nullptr && m_host != nullptr);
    lbl_Music->setText(m_music ? QString::number(m_music->MusicCount()) : QString());
}

// Skipped with no sound open; position is clamped into 0..length before it is shown.
void frm_sound::of_Refresh() {
    if (!m_sound || m_sound->SoundFile().isEmpty()) return;
    const int length = std::max(0, m_sound->of_GetLength());
    int position = std::clamp(m_sound->of_GetPosition(), 0, length);
    la_Position->setText(seconds(position) + QLatin1Char(':') + seconds(length));
    const int mode = m_sound->of_GetMode();
    const bool playDown = m_group.isDown(tgl_Play);
    // At the end the pad stops rather than starting over.
    if (playDown && length > 0 && position >= length) {
        pressStop();
    } else if (mode != cls_MCI::ModePlaying && playDown) {
        playOn();
    } else if (mode == cls_MCI::ModePlaying && m_sound->of_IsMainSound() && !playDown) {
        m_group.press(tgl_Play);
    }
    const bool recording = recordPressed();
    // The record dot shows on odd seconds only, so it blinks once a second.
    pic_Record->setVisible(recording && QDateTime::currentDateTime().time().second() % 2 == 1);
    pic_Play->setVisible(m_group.isDown(tgl_Play));
    pic_Ready->setVisible(!recording && !m_group.isDown(tgl_Play));
    // Read again, because a stop above may have moved it.
    position = std::clamp(m_sound->of_GetPosition(), 0, length);
    if (!m_dragging) sld_Pos->setValue(int(m_sound->of_GetRelativePos()));
    m_bookmark.of_Show(m_bookmark.of_Get(), length);
    if (m_sound->IsWav())
        pic_Waveform->setLevels(m_sound->of_GetLevels(pic_Waveform->width()));
    else
        pic_Waveform->setLevels({});
    pic_Waveform->setPositions(position, int(m_bookmark.of_Get()), length);
    of_EnableDisable();
}

void frm_sound::markChanged() {
    if (m_host) m_host->markMailChanged();
}

void frm_sound::playOn() {
    // A sound that cannot play lets Play up rather than trying again at every refresh.
    if (m_sound && m_sound->of_Play(-1, true) != 0) m_group.press(tgl_Stop);
}

// Stops the sound without the sound's report pressing Stop here again.
void frm_sound::pressStop() {
    m_group.press(tgl_Stop);
    if (!m_sound || m_stopping) return;
    m_stopping = true;
    m_sound->of_Stop();
    m_stopping = false;
}

// isSetting filters the Click echoes of the group's own presses. Play pressed while recording
// first ends the recording under m_stopping. Then Play down starts playback if needed, and Play up
// stops it.
void frm_sound::playClicked() {
    if (m_group.isSetting() || !m_sound) return;
    const bool down = m_group.isDown(tgl_Play);
    if (down && recordPressed()) {
        m_stopping = true;
        m_sound->of_Stop();
        m_stopping = false;
    }
    m_group.press(tgl_Play, down);
    if (down) {
        if (!m_sound->of_IsPlaying()) playOn();
    } else if (!m_stopping) {
        m_stopping = true;
        m_sound->of_Stop();
        m_stopping = false;
    }
    of_Refresh();
}

void frm_sound::stopClicked() {
    if (m_group.isSetting()) return;
    pressStop();
    of_Refresh();
}

// Marks the mail changed on any record click. Releasing one record toggle stops only when the
// other is not down. Pressing one releases the others, stops the sound and starts recording, and a
// failed start lets all toggles up.
void frm_sound::recordClicked(lmTgl *toggle, bool insert) {
    if (m_group.isSetting() || !m_sound) return;
    markChanged();
    if (!m_group.isDown(toggle)) {
        if (!recordPressed() && !m_stopping) pressStop();
        of_Refresh();
        return;
    }
    m_group.press(toggle);
    m_stopping = true;
    m_sound->of_Stop();
    m_stopping = false;
    if (m_sound->of_Record(insert) != 0) m_group.releaseAll();
    pic_Record->setVisible(true);
    of_EnableDisable();
}

// Stops first; there is nothing to cut at the start (before) or at the end (after). A successful
// cut puts the bookmark back to 0.
void frm_sound::cut(bool toEnd) {
    if (!m_sound) return;
    pressStop();
    const int length = m_sound->of_GetLength();
    if (length <= 0) return;
    const int position = m_sound->of_GetPosition();
    if (toEnd ? position >= length : position <= 0) return;
    const QString key = toEnd ? QStringLiteral("msg_SureToDeleteAudioAfter")
                              : QStringLiteral("msg_SureToDeleteAudioBefore");
    if (platform::showMessage(key, {}, MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
        return;
    if (m_sound->of_Delete(toEnd) != 0) return;
    m_bookmark.of_Set(0, m_sound->of_GetLength());
    markChanged();
    of_Refresh();
}

void frm_sound::setBookmark() {
    if (!m_sound) return;
    // A negative position is stored as 0.
    m_bookmark.of_Set(float(std::max(0, m_sound->of_GetPosition())), m_sound->of_GetLength());
    of_Refresh();
}

void frm_sound::gotoBookmark() {
    if (!m_sound) return;
    const int length = std::max(0, m_sound->of_GetLength());
    // Bookmark 3000 in 12000 gives 25 percent; a bookmark past the end is capped at 100.
    const float percent =
        length > 0 ? std::min(m_bookmark.of_Get(), float(length)) / float(length) * 100.0f : 0.0f;
    m_sound->of_Seek(percent);
    // Re-set from where the seek landed, so marker and position agree.
    m_bookmark.of_Set(float(std::max(0, m_sound->of_GetPosition())), length);
    if (m_group.isDown(tgl_Play)) playOn();
    of_Refresh();
}

void frm_sound::wind(bool toBeginning) {
    if (!m_sound) return;
    // Stops before winding, so the new position is not played from.
    pressStop();
    m_sound->of_Wind(toBeginning);
    of_Refresh();
}

void frm_sound::sliderMoved() {
    if (m_dragging && m_sound) m_sound->of_Seek(float(sld_Pos->sliderPosition()));
}

// Drag done: with Play down, playback resumes if it stopped; otherwise every toggle is let up.
void frm_sound::sliderReleased() {
    m_dragging = false;
    if (!m_sound) return;
    if (m_group.isDown(tgl_Play)) {
        if (!m_sound->of_IsPlaying()) playOn();
    } else {
        m_group.releaseAll();
    }
}

void frm_sound::showMusic() {
    if (!m_music || !m_host) return;
    pressStop();
    frm_Music dialog(*m_music, *m_host, m_sound, this);
    // Kept so of_ReleaseMusic can end the dialog while it runs.
    m_musicDialog = &dialog;
    platform::dialogs().execModal(dialog);
    of_EnableDisable();
}

void frm_sound::of_Open(int currentPosition, int bookmarkPosition) {
    if (!m_sound) return;
    const int length = m_sound->of_GetLength();
    // The stored position is turned into the percent that of_Seek takes.
    if (currentPosition > 0 && length > 0)
        m_sound->of_Seek(float(currentPosition) / float(length) * 100.0f);
    m_bookmark.of_Set(0, length);
    // The bookmark goes to 0 first, so a zero or negative value leaves it at the start.
    if (bookmarkPosition > 0) m_bookmark.of_Set(float(bookmarkPosition), length);
    of_Refresh();
    of_EnableDisable();
}

void frm_sound::of_Close() {
    if (m_sound) m_sound->of_Wind(true);
    la_Position->clear();
    lbl_Music->clear();
    pic_Waveform->setLevels({});
    pic_Waveform->setPositions(0, 0, 0);
    setWindowTitle(m_caption);
}

void frm_sound::of_Stop() {
    // Ignored while the pad's own stop runs, which avoids pressing Stop twice; events are
    // processed so the toggles repaint at once.
    if (m_stopping) return;
    m_group.press(tgl_Stop);
    QCoreApplication::processEvents();
}

int frm_sound::of_Save() {
    return m_sound ? m_sound->of_Save() : 0;
}

// A failed save returns -1 and leaves the pad open.
int frm_sound::of_unload(bool save) {
    if (save && of_Save() != 0) return -1;
    close();
    return 0;
}

void frm_sound::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    tm_Timer->start();
    // The sound's default is opened again each time the pad is shown.
    if (m_sound) m_sound->of_OpenDefault();
}

void frm_sound::hideEvent(QHideEvent *event) {
    tm_Timer->stop();
    QWidget::hideEvent(event);
}

void frm_sound::closeEvent(QCloseEvent *event) {
    // A recording or playback does not go on behind a closed pad.
    if (m_sound && (recordPressed() || m_sound->of_IsPlaying())) pressStop();
    m_group.press(tgl_Play, false);
    if (m_owner) QMetaObject::invokeMethod(m_owner, "of_PadUnload");
    QWidget::closeEvent(event);
}

void frm_sound::keyPressEvent(QKeyEvent *event) {
    // Every key goes to the host first, then to default handling.
    if (m_host) m_host->keyDown(event->key(), event->modifiers());
    QWidget::keyPressEvent(event);
}

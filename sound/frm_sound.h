#pragma once

#include "sound/cls_SoundBookmark.h"
#include "sound/ISoundPad.h"
#include "util/ToggleGroup.h"

#include <QPointer>
#include <QWidget>

class cls_Music;
class cls_Sound;
class frm_Music;
class ISoundPadHost;
class lmTgl;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class SoundWaveform;

// "Audio Pad": records, plays and cuts the current page's voice, keeps a bookmark in it
// and opens the page's music list and the audio compression. It works on the program's one
// sound, which reports opening, stopping and closing back here.
class frm_sound : public QWidget, public ISoundPad {
    Q_OBJECT

public:
    // The help topic of the pad's Help button.
    static inline const QString HelpTopic = QStringLiteral("AudioPad");

    explicit frm_sound(QWidget *parent = nullptr);
    ~frm_sound() override;

    // What the sound object calls.
    void of_Open(int currentPosition, int bookmarkPosition) override;
    void of_Close() override;
    void of_Stop() override;
    int of_GetBookmarkPos() const override;
    bool of_HasWindow() const override { return isVisible(); }

    // What the mail controller calls.
    void of_SetHost(ISoundPadHost *host) { m_host = host; }
    void of_SetSoundClass(cls_Sound *sound, cls_Music *music);
    // The page of this list goes: the pad no longer shows or edits it.
    void of_ReleaseMusic(const cls_Music *music);
    int of_Save();
    // Saves first when asked; -1 (the pad stays) when that save fails.
    int of_unload(bool save);
    void of_EnableDisable();
    Q_INVOKABLE void of_SetOwner(QObject *toolPad) { m_owner = toolPad; }
    Q_INVOKABLE int of_PageUnload(QWidget *) { return 0; }

    // One timer tick: position, pictures, slider, the stop at the end, enabling.
    void of_Refresh();

    QLabel *la_Position = nullptr;
    QLabel *pic_Record = nullptr;
    QLabel *pic_Play = nullptr;
    QLabel *pic_Ready = nullptr;
    QSlider *sld_Pos = nullptr;
    SoundWaveform *pic_Waveform = nullptr;
    QLabel *pic_Bookmark = nullptr;
    QPushButton *cmd_SetBookmark = nullptr;
    QPushButton *cmd_GotoBookmark = nullptr;
    QPushButton *cmd_Prev = nullptr;
    QPushButton *cmd_Next = nullptr;
    lmTgl *tgl_Play = nullptr;
    lmTgl *tgl_Stop = nullptr;
    lmTgl *tgl_RecordInsert = nullptr;
    lmTgl *tgl_RecordOverwrite = nullptr;
    QPushButton *cmd_Delete_0 = nullptr; // before the position
    QPushButton *cmd_Delete_1 = nullptr; // after it
    QPushButton *cmd_Compress = nullptr;
    QPushButton *cmd_Help = nullptr;
    QPushButton *cmd_Music = nullptr;
    QLabel *lbl_Music = nullptr;
    QTimer *tm_Timer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void place();
    void playClicked();
    void stopClicked();
    void recordClicked(lmTgl *toggle, bool insert);
    void cut(bool toEnd);
    void setBookmark();
    void gotoBookmark();
    void wind(bool toBeginning);
    void showMusic();
    void sliderReleased();
    void sliderMoved();
    void pressStop();
    void playOn();
    void markChanged();
    bool recordPressed() const;
    bool canEdit();

    QPointer<QObject> m_owner;
    ISoundPadHost *m_host = nullptr;
    cls_Sound *m_sound = nullptr;
    cls_Music *m_music = nullptr;
    QPointer<frm_Music> m_musicDialog; // while "Add Music" is open

    ToggleGroup m_group;
    cls_SoundBookmark m_bookmark;
    QString m_caption;
    bool m_stopping = false;
    bool m_dragging = false;
};

#pragma once

#include "send/SoundCompressPreview.h"

#include <QDialog>

class cls_Sound;
class ISoundCompressMail;
class QCheckBox;
class QLabel;
class QPushButton;

// "Audio Compression": how large one recording is before and after compression, both to
// be heard, and the mail's choice to send its audio compressed.
class frm_SoundCompress : public QDialog {
    Q_OBJECT

public:
    // sound: the program's sound, which plays the two versions in place of the page voice;
    // may be null (no playing).
    frm_SoundCompress(const QString &recording, ISoundCompressMail &mail, cls_Sound *sound,
                      QWidget *parent = nullptr);
    ~frm_SoundCompress() override;

    void done(int result) override;

    QLabel *lbl_OriginalSize = nullptr;
    QLabel *lbl_OriginalSizeValue = nullptr;
    QLabel *lbl_CompressedSize = nullptr;
    QLabel *lbl_CompressedSizeValue = nullptr;
    QLabel *lbl_ReducedTo = nullptr;
    QLabel *lbl_Ratio = nullptr;
    QPushButton *cmd_Test = nullptr;           // the recording
    QPushButton *cmd_TestCompressed = nullptr; // what the recipient hears
    QPushButton *cmd_Stop = nullptr;
    QCheckBox *cx_CompressAudio = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;

private:
    void build();
    void load();
    void play(const QString &file);
    void stop();

    QString m_recording;
    ISoundCompressMail &m_mail;
    cls_Sound *m_sound;
    bool m_playing = false;
};

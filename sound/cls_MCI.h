#pragma once

#include <memory>
#include <QList>
#include <QString>

namespace media {
class IMediaControl;
}
class cls_SoundVolume;

// Drives one sound file on the media layer's one alias: builds the command strings, shows
// a warning for each failed command that has a message, and tracks unsaved changes.
// Results: 0 done, -1 failed. Without a sound output nothing is sent and every command
// answers 0 (lengths -1).
// Waiting for the device to stop, and decoding an MP3 at the open, let events run. Meanwhile
// the object is busy: every command but the status reads is refused at once (-1). An event
// may also destroy the object meanwhile; the wait then ends with -1 and touches nothing of it.
class cls_MCI {
public:
    // control: the media layer to talk to; null means the program-wide one.
    explicit cls_MCI(media::IMediaControl *control = nullptr);
    ~cls_MCI();

    static constexpr int ModeNotReady = 524;
    static constexpr int ModeStopped = 525;
    static constexpr int ModePlaying = 526;
    static constexpr int ModeRecording = 527;
    static constexpr int ModeSeeking = 528;
    static constexpr int ModePaused = 529;
    static constexpr int ModeOpen = 530;

    void of_SetFile(const QString &file) { m_file = file; }
    QString of_GetFile() const { return m_file; }
    bool of_HasSoundCard() const;

    int of_Open();
    int of_Close();
    int of_Play();
    int of_Stop();
    int of_Record(bool insert);
    // "start" and "end" (in any case) or a number of milliseconds.
    int of_Seek(const QString &position);
    // One of the mode codes, or 0 when nothing answers.
    int of_GetMode();
    int of_GetPosition();
    int of_GetLength();
    int of_Delete(bool toEnd);
    int of_Save();
    // The recording's loudness in count slices (wave files only), for its picture.
    QList<float> of_GetLevels(int count) const;

    bool of_IsModified() const { return m_modified; }
    bool of_IsBusy() const { return m_busy; }
    // The answer of the last command; empty after a failed one.
    QString of_GetReply() const { return m_reply; }

    static QString alias() { return QStringLiteral("QuilloDevice"); }

private:
    media::IMediaControl &control() const;
    // Sends command; on failure shows errorText (when not empty) with the command and the
    // media layer's reason.
    bool send(const QString &command, const QString &errorText = {}, const QString &errorKey = {});
    void warn(const QString &command, int error, const QString &errorText, const QString &errorKey);
    int statusNumber(const QString &item);
    QString displayName() const;
    cls_SoundVolume &volume();

    media::IMediaControl *m_control;
    QString m_file;
    bool m_modified = false;
    QString m_reply;
    int m_error = 0; // of the last command
    std::unique_ptr<cls_SoundVolume> m_volume;
    bool m_busy = false;
    // Cleared by the destructor; a wait holds a copy to learn whether it may go on.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

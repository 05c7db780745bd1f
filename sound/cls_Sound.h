#pragma once

#include <memory>
#include <QList>
#include <QString>

namespace media {
class IMediaControl;
}
class cls_MCI;
class ISoundPad;

// The program's one sound: the page voice being edited, or a sound played for a moment in
// its place (the page voice is kept and restored around it). Positions are milliseconds.
// Results: 0 done, -1 failed.
// While its device waits (for a stop, or for an MP3 to be decoded at an open; events run
// meanwhile), opening, closing and keeping are refused at once (-1) so the sound in hand does
// not change under the wait; the object may also be destroyed by one of those events.
class cls_Sound {
public:
    // control: the media layer to talk to; null means the program-wide one.
    explicit cls_Sound(media::IMediaControl *control = nullptr);
    ~cls_Sound();

    void of_Register() { m_soundFile.clear(); }
    void of_UnRegister();

    // A page voice (needKeep) is kept around other sounds; editOnly defers the opening
    // until the audio pad is shown.
    int of_Open(const QString &file, bool editOnly, bool needKeep, int currentPosition,
                int bookmarkPosition);
    int of_OpenDefault();
    int of_Close();
    // startFrom -1 continues from the position (from the start when at the end); play false
    // only positions.
    int of_Play(int startFrom, bool play);
    int of_Stop();
    int of_Record(bool insert);
    int of_Delete(bool toEnd);
    int of_Wind(bool toBeginning);
    int of_Seek(float percent);
    float of_GetRelativePos();
    int of_GetPosition();
    int of_GetMode();
    int of_GetLength();
    bool of_IsPlaying();
    int of_Save();
    // The recording's loudness in count slices, for its picture; empty for other sounds.
    QList<float> of_GetLevels(int count);

    // A new page voice in the work folder, holding the empty starting recording; its path,
    // or empty when it could not be made.
    QString of_New(const QString &workFolder);
    // Puts the empty starting recording at target (".wav" only).
    int of_CopyInitialFile(const QString &target, bool overwrite);
    static QString initialFile();

    int of_KeepStatus();
    int of_RestoreStatus();

    void of_SetSoundPad(ISoundPad *pad) { m_pad = pad; }
    bool of_IsMainSound() const { return m_mainSound; }
    bool IsWav() const { return m_isWav; }
    QString SoundFile() const { return m_soundFile; }

    cls_MCI &device();

private:
    struct HeldStatus {
        QString file;
        int position = 0;
        int bookmark = 0;
        int mode = 0;
    };

    bool busy() const;

    media::IMediaControl *m_control;
    std::unique_ptr<cls_MCI> m_device;
    ISoundPad *m_pad = nullptr;
    QString m_soundFile;
    bool m_isWav = false;
    bool m_editOnly = false;
    bool m_needKeep = false;
    bool m_mainSound = false;
    int m_cachedLength = 0;
    // The file in hand could not be opened: only an explicit open tries it again, so that
    // refreshes and lookups do not repeat the failure and its message.
    bool m_openFailed = false;
    HeldStatus m_held;
    // Cleared by the destructor; a stop holds a copy to learn whether it may go on.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

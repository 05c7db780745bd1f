#pragma once

#include <QString>

class ISoundMailState;

// The sound file of a page or a click action, and the file that is really played for it.
class cls_SoundFile {
public:
    // mail: null when no mail is open.
    explicit cls_SoundFile(const ISoundMailState *mail = nullptr) : m_mail(mail) {}

    // The stored name; for a WAVE file while the mail plays restored voices, the file of the
    // same name in the "Test/" subfolder of its folder (of the work folder for a bare name).
    QString SoundFile() const;
    void setSoundFile(const QString &file);
    // The name as it was set, which descriptions store.
    const QString &storedFile() const { return m_soundFile; }
    bool IsWav() const { return m_isWav; }

private:
    const ISoundMailState *m_mail;
    QString m_soundFile;
    bool m_isWav = false;
};

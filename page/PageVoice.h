#pragma once

#include <QString>

class IPageController;
class IPageMusic;
class IPageOwner;

// A page's voice file and the audio commands of its background menu: add an audio file,
// remove the audio, save the audio elsewhere. The sound device itself belongs to the
// controller's program-wide sound object.
class PageVoice {
public:
    // The voice file (full path); empty when the page has none.
    const QString &file() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }

    // The voice file holds sound (it is at least 1000 bytes long).
    bool hasVoice() const;
    static bool holdsSound(const QString &file);

    // Replaces the voice by a chosen sound file. 0, or -1 when nothing was replaced.
    int addAudioFile(IPageController *controller, IPageOwner *owner);
    // Clears voice and music; with confirm after asking. 0 (also when the user said No),
    // -1 when the sound could not be closed or opened again.
    int removeAudio(bool confirm, IPageController *controller, IPageMusic *music);
    // Copies voice and music into a folder the user chooses and tells what was copied.
    void saveAudioAs(IPageController *controller, IPageMusic *music);

private:
    QString m_file;
};

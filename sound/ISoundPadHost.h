#pragma once

#include <QString>
#include <Qt>

// What the audio pad and the music dialog need of the open mail and the program around
// them (the mail controller answers).
class ISoundPadHost {
public:
    virtual ~ISoundPadHost() = default;
    virtual void markMailChanged() = 0;
    virtual bool of_IsPlayOnly() const = 0;
    // The Audio Compression dialog for the recording.
    virtual void showSoundCompress(const QString &recording) = 0;
    virtual void showHelp(const QString &topic) = 0;
    // The media chooser ("Sound" or "Music"): the chosen file's path, empty when cancelled.
    virtual QString chooseMedia(const QString &request, const QString &workFolder) = 0;
    // The main window's keyboard table, so its shortcuts work from the pads.
    virtual void keyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
};

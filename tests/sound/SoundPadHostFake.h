#pragma once

#include "sound/ISoundPadHost.h"

#include <QStringList>

// Records what the audio pad and the music dialog ask of the mail; the chooser answers from
// chosen.
class SoundPadHostFake final : public ISoundPadHost {
public:
    void markMailChanged() override { ++changes; }
    bool of_IsPlayOnly() const override { return playOnly; }
    void showSoundCompress(const QString &recording) override { compressed << recording; }
    void showHelp(const QString &topic) override { help << topic; }
    QString chooseMedia(const QString &request, const QString &) override {
        requests << request;
        return chosen;
    }
    void keyDown(int key, Qt::KeyboardModifiers) override { keys << key; }

    int changes = 0;
    bool playOnly = false;
    QString chosen;
    QStringList compressed;
    QStringList help;
    QStringList requests;
    QList<int> keys;
};

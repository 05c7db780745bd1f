#pragma once

#include <QString>

// Plays the sound the user picks in the chooser so it can be heard before choosing;
// the next pick, muting or closing the chooser stops it.
class ChooserSoundTest {
public:
    ChooserSoundTest() = default;
    ~ChooserSoundTest();
    ChooserSoundTest(const ChooserSoundTest &) = delete;
    ChooserSoundTest &operator=(const ChooserSoundTest &) = delete;

    // 0, or the media error of opening or playing it (the chooser goes on without sound).
    int play(const QString &file);
    void stop();

private:
    bool m_open = false;
};

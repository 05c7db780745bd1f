#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QTimer>

class IPageMusic;

// Plays a page's music list in the background while the page runs: once the sound in hand
// (the page voice) has ended, each entry in turn, for the list's rounds and order (the
// rounds and picks of the music test). A file that cannot be played is passed over.
class PageMusicRun {
public:
    struct Sound {
        std::function<int(const QString &file)> play; // opens and starts a file: 0 or -1
        std::function<bool()> isPlaying;
    };

    // fraction: a random number in [0, 1) for random picks.
    PageMusicRun(Sound sound, std::function<double()> fraction);

    // Starts the list after the sound now playing; an empty or missing list plays nothing.
    void start(const IPageMusic *music);
    // Plays no further entry; the caller stops the sound itself.
    void stop();
    bool isRunning() const { return m_poll.isActive(); }

private:
    void tick();

    Sound m_sound;
    std::function<double()> m_fraction;
    QTimer m_poll;
    QStringList m_files;
    bool m_random = false;
    int m_roundsLeft = 0;
    int m_previous = -1;
    QList<int> m_queue;
    bool m_roundStarted = false;
    bool m_playedInRound = false;
};

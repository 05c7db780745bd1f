#include "sound/PageMusicRun.h"

#include "sound/IPageMusic.h"
#include "sound/MusicTestOrder.h"

PageMusicRun::PageMusicRun(Sound sound, std::function<double()> fraction)
    : m_sound(std::move(sound)), m_fraction(std::move(fraction)) {
    // Polled, as the device tells no end of play.
    m_poll.setInterval(100);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { tick(); });
}

void PageMusicRun::start(const IPageMusic *music) {
    stop();
    if (!music || music->MusicCount() <= 0) return;
    for (int i = 1; i <= music->MusicCount(); ++i)
        m_files << music->WorkDir() + music->MusicFile(i);
    m_random = music->PlayRandom();
    m_roundsLeft = musicTestRounds(music->PlayCount());
    m_poll.start();
}

void PageMusicRun::stop() {
    m_poll.stop();
    m_files.clear();
    m_queue.clear();
    m_previous = -1;
    m_roundsLeft = 0;
}

void PageMusicRun::tick() {
    if (m_sound.isPlaying()) return;
    if (m_queue.isEmpty()) {
        if (m_roundsLeft <= 0) {
            stop();
            return;
        }
        --m_roundsLeft;
        m_queue = musicTestRound(0, int(m_files.size()) - 1, m_random, m_previous, m_fraction);
    }
    if (m_sound.play(m_files.value(m_queue.takeFirst())) != 0) stop();
}

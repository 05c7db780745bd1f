#include "sound/PageMusicRun.h"

#include "document/WorkFolderName.h"
#include "sound/IPageMusic.h"
#include "sound/MusicTestOrder.h"

#include <QFileInfo>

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
        m_files
            << WorkFolderName::resolve(music->WorkDir(), music->MusicFile(i)).value_or(QString());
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
    m_roundStarted = false;
    m_playedInRound = false;
}

void PageMusicRun::tick() {
    if (m_sound.isPlaying()) return;
    if (m_queue.isEmpty()) {
        // A round that could play nothing ends the run rather than trying for ever.
        if (m_roundsLeft <= 0 || (m_roundStarted && !m_playedInRound)) {
            stop();
            return;
        }
        --m_roundsLeft;
        m_roundStarted = true;
        m_playedInRound = false;
        m_queue = musicTestRound(0, int(m_files.size()) - 1, m_random, m_previous, m_fraction);
    }
    const QString file = m_files.value(m_queue.takeFirst());
    // The sound would make a missing file anew as a voice: only a file present is played.
    if (!file.isEmpty() && QFileInfo::exists(file) && m_sound.play(file) == 0)
        m_playedInRound = true;
}

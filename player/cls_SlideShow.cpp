#include "player/cls_SlideShow.h"

#include <algorithm>

cls_SlideShow::cls_SlideShow(quint32 seed) : m_generator(seed) {}

void cls_SlideShow::of_Set(int intervalSeconds, bool random) {
    m_interval = std::clamp(intervalSeconds, 0, MaxIntervalSeconds);
    m_random = random;
    m_round.clear();
    m_roundSize = 0;
    restart();
}

bool cls_SlideShow::tick() {
    if (!isOn()) return false;
    if (--m_countdown > 0) return false;
    restart();
    return true;
}

int cls_SlideShow::nextPage(int current, int count) {
    if (count <= 1) return 0;
    if (!m_random) return current + 1 < count ? current + 1 : 0;
    // A changed mail or page count starts afresh with the page now shown as seen.
    if (m_roundSize != count) startRound(current, count, true);
    m_round.removeAll(current);
    if (m_round.isEmpty()) startRound(current, count, false);
    return m_round.takeFirst();
}

void cls_SlideShow::startRound(int current, int count, bool firstRound) {
    m_roundSize = count;
    m_round.clear();
    for (int page = 0; page < count; ++page)
        if (!firstRound || page != current) m_round.append(page);
    std::shuffle(m_round.begin(), m_round.end(), m_generator);
    // A new round must not begin with the page that ended the last one.
    if (!firstRound && m_round.first() == current) m_round.swapItemsAt(0, m_round.size() - 1);
}

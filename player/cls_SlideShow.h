#pragma once

#include <QList>
#include <QRandomGenerator>

// The automatic slideshow of the player: a countdown of whole seconds and the choice of
// the next page, in order (wrapping to the first page of the same mail) or at random. A
// random show goes in rounds: every page is shown once in a round before any is shown
// again, and no page follows itself.
class cls_SlideShow {
public:
    explicit cls_SlideShow(quint32 seed = QRandomGenerator::global()->generate());

    // The slideshow dialog's longest interval.
    static constexpr int MaxIntervalSeconds = 120;
    // interval 0 (or less) turns the show off; a longer one than the dialog allows is cut.
    void of_Set(int intervalSeconds, bool random);
    bool isOn() const { return m_interval > 0; }
    int interval() const { return m_interval; }
    bool isRandom() const { return m_random; }
    int countdown() const { return m_countdown; }
    // The countdown starts again from the interval.
    void restart() { m_countdown = m_interval; }
    // One second has passed: true when the next page is due (the countdown then restarts).
    bool tick();
    // The page to show after current, of count pages.
    int nextPage(int current, int count);

private:
    void startRound(int current, int count, bool firstRound);

    QRandomGenerator m_generator;
    int m_interval = 0;
    bool m_random = false;
    int m_countdown = 0;
    int m_roundSize = 0;
    QList<int> m_round; // the pages of the round not yet shown, in showing order
};

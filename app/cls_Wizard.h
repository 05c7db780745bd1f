#pragma once

#include <QColor>
#include <QList>

// The steps of the wizard: which one is shown and the colour of each step's square.
// The step being left turns grey, or red when it is the last step; the current step is
// light green; steps not yet visited keep their first colour.
class cls_Wizard {
public:
    static inline const QColor NotVisited{192, 192, 192};
    static inline const QColor Visited{128, 128, 128};
    static inline const QColor LastVisited{255, 0, 0};
    static inline const QColor Current{128, 255, 128};

    // steps squares and frames, in step order; step 0 becomes current.
    void of_Register(int steps);
    int count() const { return int(m_colors.size()); }
    int current() const { return m_current; }

    void of_GoTo(int step);
    // Nothing before the first step or after the last.
    void of_Previous();
    void of_Next();

    QColor squareColor(int step) const { return m_colors.value(step); }
    bool frameVisible(int step) const { return step == m_current; }

private:
    QList<QColor> m_colors;
    int m_current = -1;
};

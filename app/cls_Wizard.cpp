/*
 * Tracks the current wizard step and each step's square colour; of_GoTo recolours the step being
 * left, marks the new one Current and ignores out-of-range or current steps.
 */
#include "app/cls_Wizard.h"

void cls_Wizard::of_Register(int steps) {
    m_colors = QList<QColor>(steps, NotVisited);
    m_current = -1;
    if (steps > 0) of_GoTo(0);
}

void cls_Wizard::of_GoTo(int step) {
    if (step < 0 || step >= count() || step == m_current) return;
    if (m_current >= 0) m_colors[m_current] = m_current == count() - 1 ? LastVisited : Visited;
    m_current = step;
    m_colors[m_current] = Current;
}

void cls_Wizard::of_Previous() {
    if (m_current > 0) of_GoTo(m_current - 1);
}

void cls_Wizard::of_Next() {
    if (m_current < count() - 1) of_GoTo(m_current + 1);
}

#pragma once

#include "animation/cls_ScrollNumber.h"

#include <memory>
#include <QPointer>
#include <QString>

class QLabel;
class SpinArrows;
class cls_Billboard;

// The main window's moving texts: the special-days line that a billboard types and turns
// round, and the page speed label that arrows step as a number spinner. A step tells the
// label's window through its late-bound of_SpeedChanged (speed).
class MainTextEffects {
public:
    MainTextEffects();
    ~MainTextEffects();
    MainTextEffects(const MainTextEffects &) = delete;
    MainTextEffects &operator=(const MainTextEffects &) = delete;

    bool startBillboard(QLabel *line, const QString &text);
    void advanceBillboard();
    // Drops the billboard; the line keeps what it shows.
    void stopBillboard();
    void registerSpeedSpinner(QLabel *label, int minimum, int maximum, int step, int value);

private:
    void stepSpeed(bool up);

    std::unique_ptr<cls_Billboard> m_billboard;
    cls_ScrollNumber m_speed;
    QPointer<QLabel> m_speedLabel;
    QPointer<SpinArrows> m_arrows;
};

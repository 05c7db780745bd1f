#pragma once

#include <functional>
#include <QPointer>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

// Moves and resizes one control with the mouse. Positions are twips in the watched
// control's coordinates, as the controls report their mouse events. A press near an edge
// or corner (300 twips) resizes, a press elsewhere moves; a move keeps at least 300 twips
// of the control inside its container unless it may leave it.
class cls_MoveResize {
public:
    static constexpr int MovePointer = 99;
    static constexpr double EdgeZone = 300;
    static constexpr double MiddleBand = 150;
    static constexpr double StepThreshold = 50;
    static constexpr double MinimumSize = 200;
    static constexpr double KeepInside = 300;

    cls_MoveResize() = default;
    ~cls_MoveResize() { of_UnRegister(); }
    cls_MoveResize(const cls_MoveResize &) = delete;
    cls_MoveResize &operator=(const cls_MoveResize &) = delete;

    void of_Register(QWidget *control);
    void of_SetDestination(QWidget *control) { m_moved = control; }
    void of_SetMovable(bool movable) { m_movable = movable; }
    void of_SetResizable(bool resizable) { m_resizable = resizable; }
    void of_SetMoveOutside(bool outside) { m_moveOutside = outside; }
    void of_SetMoveMouse(int pointer) { m_movePointer = pointer; }
    // Called after every step that moved or resized the control (the mail changed).
    void setChangedHandler(std::function<void()> changed) { m_changed = std::move(changed); }

    // Buttons: 1 left, 2 right, 4 middle; for a move the buttons held down.
    void of_MouseDown(int button, double x, double y);
    bool of_MouseMove(int button, double x, double y);
    void of_MouseUp(int, double, double) {}
    void of_Pause();
    void of_Resume() { m_paused = false; }
    void of_UnRegister();
    int of_Is() const { return -1; }

    // The pointer code of the zone at (x, y) of a control of size (width, height).
    static int zoneAt(double x, double y, double width, double height, bool resizable);

private:
    void showPointer(int pointer);
    bool moveStep(double x, double y);
    bool resizeStep(double x, double y);

    QPointer<QWidget> m_watched;
    QPointer<QWidget> m_moved;
    std::function<void()> m_changed;
    bool m_movable = false;
    bool m_resizable = false;
    bool m_moveOutside = false;
    int m_movePointer = MovePointer;
    int m_registeredPointer = 0;
    bool m_paused = false;
    bool m_busy = false;
    int m_zone = MovePointer;
    QPointF m_press;
    QSizeF m_sizeAtPress;
    QPointF m_last;
};

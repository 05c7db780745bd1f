#pragma once

#include <array>
#include <functional>
#include <QPointer>
#include <QPointF>
#include <QWidget>

// The eight resize handles around the selected object: corners, edge middles. Each
// handle's Tag holds the offset of its centre from the object's left and top in twips, ten
// digits each, so that a mouse event on the handle can be passed on as one on the object's
// edge.
class cls_SelectionIndicator {
public:
    static constexpr int HandleCount = 8;

    // handles: the page's pic_Indicator 0 to 7, registered as handles 1 to 8.
    void of_Register(const std::array<QWidget *, HandleCount> &handles);
    // Handles are shown only while this says the page is not running.
    void setRunningQuery(std::function<bool()> running) { m_running = std::move(running); }

    void of_Set(QWidget *control, bool show);
    void of_Move();
    void of_Show();
    void of_Hide();
    void of_Remove();
    void of_ToFront();

    QWidget *selected() const { return m_control; }
    bool isHandle(const QObject *widget) const;
    // The point of the selected object (twips) under a point of a handle.
    static QPointF objectPoint(const QWidget *handle, double x, double y);

private:
    std::array<QPointer<QWidget>, HandleCount> m_handles;
    QPointer<QWidget> m_control;
    std::function<bool()> m_running;
};

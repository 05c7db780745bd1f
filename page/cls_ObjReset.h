#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

// The place and visibility an object had before a run, to which it returns when the
// run stops. Twips of the page's inner area.
class cls_ObjReset {
public:
    // Remembers the control's place; visible.
    void of_Register(QWidget *control);
    void of_UnRegister() { m_control = nullptr; }
    // Takes the control's current place as its place before a run.
    void of_Remember();
    // Puts back the remembered visibility and, when it differs, the remembered place.
    void of_Reset();

    QRectF place() const { return m_place; }
    bool visible() const { return m_visible; }
    // True when the control is somewhere else than its remembered place.
    bool hasMoved() const;

private:
    QPointer<QWidget> m_control;
    QRectF m_place;
    bool m_visible = true;
};

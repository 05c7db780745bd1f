#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// The binocular handle shown over an object while its explore path is recorded: dragging
// the handle drags the object, every other control of the page is disabled meanwhile, and
// hiding it puts the object back where it was. Pixels of the page.
class cls_ExploreTracer {
public:
    // Keeps the handle and hides it.
    void of_Register(QWidget *tracer);
    void of_UnRegister();
    // Places the handle over the target (up and left of a target smaller than the handle,
    // else centred on it), inside the page.
    void of_Show(QWidget *target);
    // The target follows the handle, keeping its offset.
    void of_Move();
    void of_Hide();

    QWidget *tracer() const { return m_tracer; }
    QWidget *target() const { return m_target; }

private:
    QPointer<QWidget> m_tracer;
    QPointer<QWidget> m_target;
    QPoint m_home;
    QPoint m_offset; // tracer minus target
    QList<QPointer<QWidget>> m_disabled;
};

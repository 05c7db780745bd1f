#pragma once

#include "page/cls_ObjData.h"

#include <memory>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ControlArray;
class frm_Page;

// One object taken off its page and put back, for undo and redo: the control leaves its
// control array and the object model with its behaviours and its place in the z-order
// kept, and comes back the same. An object still off the page when this ends is deleted.
class ObjectPresence {
public:
    ObjectPresence(frm_Page &page, QWidget *control);
    ~ObjectPresence();
    ObjectPresence(const ObjectPresence &) = delete;
    ObjectPresence &operator=(const ObjectPresence &) = delete;

    void takeOff();
    void putBack();
    bool isOff() const { return m_off; }
    // The files the object shows or starts: its picture, its file tag, its attached file.
    QStringList files() const;

private:
    ControlArray *arrayOf(QWidget *control) const;

    frm_Page &m_page;
    QPointer<QWidget> m_control;
    std::unique_ptr<cls_ObjData> m_data;
    QPointer<QWidget> m_above; // the next object in front of it
    int m_index = 0;
    bool m_off = false;
};

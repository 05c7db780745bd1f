#include "page/cls_ObjData.h"

#include "document/cls_IOItem.h"
#include "page/ControlProperties.h"
#include "page/ObjectLook.h"

#include <QCoreApplication>
#include <QMetaObject>

cls_ObjData::cls_ObjData(QWidget *control) : m_control(control) {
    m_reset.of_Register(control);
}

void cls_ObjData::of_MouseUp() {
    // An object the user moved starts its next run from its new place.
    if (!m_started && m_reset.hasMoved()) m_reset.of_Remember();
}

void cls_ObjData::of_Timer() {
    if (!m_control) return;
    if (!m_started) {
        m_reset.of_Remember();
        controlprops::set(m_control, "Frame", 0);
        m_frameCounter = 0;
        QCoreApplication::processEvents();
        m_started = true;
    }
    advanceFrames();
}

void cls_ObjData::advanceFrames() {
    const int frames = controlprops::intValue(m_control, "Frames");
    if (frames <= 0) return;
    if (m_control->objectName().contains(QLatin1String("lbl_objTitle"), Qt::CaseInsensitive)) {
        // A title shows each of its frames for ten ticks.
        if (m_frameCounter == 9) {
            m_frameCounter = 0;
            const int next = controlprops::intValue(m_control, "Frame") + 1;
            controlprops::set(m_control, "Frame", next >= frames ? 0 : next);
        } else {
            ++m_frameCounter;
        }
    } else {
        QMetaObject::invokeMethod(m_control, "Play");
    }
    QCoreApplication::processEvents();
}

void cls_ObjData::of_Reset() {
    if (!m_control) return;
    m_reset.of_Reset();
    controlprops::set(m_control, "Frame", 0);
    m_frameCounter = 0;
    QCoreApplication::processEvents();
    m_started = false;
}

void cls_ObjData::of_Resize(bool pageResized) {
    // The page's new size matters only to roaming objects, which come with their own class.
    if (!pageResized) m_reset.of_Remember();
}

int cls_ObjData::of_Save(cls_IOItem &items, const QString &section) const {
    using itemvalues::flag;
    return items.Action(
        section, itemvalues::join({flag(m_behaviours.fly), flag(m_behaviours.roam),
                                   flag(m_behaviours.explore), flag(m_behaviours.clickAction)}));
}

int cls_ObjData::of_Load(const cls_IOItem &items, const QString &section) {
    const QStringList flags = itemvalues::split(items.Action(section), 4);
    m_behaviours.fly = itemvalues::isTrue(flags[0]);
    m_behaviours.roam = itemvalues::isTrue(flags[1]);
    m_behaviours.explore = itemvalues::isTrue(flags[2]);
    m_behaviours.clickAction = itemvalues::isTrue(flags[3]);
    return 0;
}

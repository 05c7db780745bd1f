/*
 * Keeps an explore path as fractions of the page's inner size and replays it one point per of_Play
 * call. Once the index leaves the path, endOfPass applies the pattern: stay, hide, restart, or
 * turn round for a swing, counting passes against the repeat. Settings go to the item and the
 * points to the extra-data store.
 */
#include "animation/cls_Explore.h"

#include "animation/IAnimationTarget.h"
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"

#include <algorithm>
#include <cmath>
#include <QScopeGuard>
#include <QStringList>

namespace {

// A missing, unreadable or non-finite field gives fallback; otherwise the value is rounded and
// held to the 16-bit range, so "3.6" gives 4.
int whole(const QStringList &fields, int index, int fallback = 0) {
    bool ok = false;
    const double value = fields.value(index).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? int(std::clamp(std::round(value), -32768.0, 32767.0))
                                      : fallback;
}

} // namespace

void cls_Explore::of_Register(IAnimationTarget *target) {
    m_target = target;
    m_pattern = None;
    m_afterRepeat = AfterNone;
    m_points.clear();
    m_passes = 0;
    of_Record();
}

int cls_Explore::of_Record() {
    if (m_busy) return 0;
    if (count() >= MaxPoints) return -1;
    if (!m_target) return count();
    const QRectF place = m_target->place();
    const QSizeF size = m_target->containerSize();
    // A zero-sized page stores 0; otherwise, say, x 1440 in a width of 7200 stores 0.2.
    m_points.append(QPointF(size.width() > 0 ? place.x() / size.width() : 0,
                            size.height() > 0 ? place.y() / size.height() : 0));
    return count();
}

void cls_Explore::moveToPoint(int i) {
    const QSizeF size = m_target->containerSize();
    m_target->moveTo(m_points[i].x() * size.width(), m_points[i].y() * size.height());
}

void cls_Explore::of_Rewind() {
    if (m_target && !m_points.isEmpty()) {
        moveToPoint(0);
        m_target->setVisible(true);
    }
    m_direction = 1;
    m_index = 0;
    m_passes = 0;
}

void cls_Explore::of_Play() {
    if (m_busy || !m_target) return;
    m_busy = true;
    // The flag blocks a nested of_Play and makes of_Record add nothing until this step returns.
    const auto done = qScopeGuard([this] { m_busy = false; });
    if (m_direction == 0) m_direction = 1;
    if (m_index >= 0 && m_index < count()) {
        moveToPoint(m_index);
        m_index += m_direction;
    } else {
        // The tick that ends a pass does not move: three points on KeepComing show 0, 1, 2, then a
        // still tick, then 0 again.
        endOfPass();
    }
}

void cls_Explore::endOfPass() {
    switch (m_pattern) {
    case ComeAndStay:
        return;
    case ComeThenLeave:
        m_target->setVisible(false);
        return;
    case KeepComing:
    case Swing:
        break;
    default:
        return;
    }
    bool restart = false;
    // A repeat of 0 or less restarts forever.
    if (m_repeat <= 0) {
        restart = true;
    } else {
        // A swing's pass is there and back: it counts when it runs back past point 0.
        const bool passDone = m_pattern == KeepComing || m_index < 0;
        if (passDone) ++m_passes;
        if (!passDone || m_passes < m_repeat) {
            restart = true;
        } else {
            // With the passes done the index stays outside the path, so later ticks return here
            // and keep the ending.
            if (m_afterRepeat < 0) m_afterRepeat = ThenStay;
            if (m_afterRepeat == ThenLeave) m_target->setVisible(false);
            return;
        }
    }
    if (!restart) return;
    m_index = 0;
    // A swing turning back starts at the last point, so three points show 0, 1, 2, a still tick,
    // 2, 1, 0.
    if (m_pattern == Swing) {
        if (m_direction == 1) {
            m_direction = -1;
            m_index = count() - 1;
        } else {
            m_direction = 1;
        }
    }
}

void cls_Explore::of_Apply(int pattern, int repeat, int afterRepeat, bool record) {
    m_pattern = std::clamp(pattern, int(None), int(Swing));
    m_repeat = std::clamp(repeat, 0, 100);
    m_afterRepeat = std::clamp(afterRepeat, int(AfterNone), int(ThenLeave));
    // A one-point path is kept when recording; a longer one goes.
    if (record && count() > 1) m_points.clear();
}

void cls_Explore::of_Remove() {
    m_pattern = None;
    m_repeat = 0;
    m_afterRepeat = AfterNone;
    m_points.clear();
}

QString cls_Explore::pointText(const QList<QPointF> &points) {
    QString text;
    // Each number is followed by the delimiter, so (0.25, 0.5) gives 0.250, delimiter, 0.500,
    // delimiter.
    for (const QPointF &p : points)
        text += QString::number(p.x(), 'f', 3) + cls_IOItem::DELIMITOR +
                QString::number(p.y(), 'f', 3) + cls_IOItem::DELIMITOR;
    return text;
}

QList<QPointF> cls_Explore::readPoints(const QString &text, int count) {
    const QStringList fields = text.split(cls_IOItem::DELIMITOR);
    auto number = [&fields](int i) {
        bool ok = false;
        const double value = fields.value(i).trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    };
    QList<QPointF> points;
    // count is held to 0..201, and missing or unreadable fields read as 0, so a short text pads
    // the path with points at (0, 0).
    for (int i = 0; i < std::clamp(count, 0, int(MaxPoints)); ++i)
        points.append(QPointF(number(2 * i), number(2 * i + 1)));
    return points;
}

int cls_Explore::of_Load(const cls_IOItem &items, const QString &section,
                         const cls_IOExtData &extData) {
    // The fields are count, address in the store, pattern, repeat, passes and after-repeat; a
    // missing one takes whole's fallback.
    const QStringList fields = items.Explore(section).split(cls_IOItem::DELIMITOR);
    const int stored = whole(fields, 0);
    m_points = readPoints(extData.of_GetData(fields.value(1)), stored);
    m_pattern = std::clamp(whole(fields, 2, None), int(None), int(Swing));
    m_repeat = std::max(0, whole(fields, 3));
    m_passes = std::max(0, whole(fields, 4));
    m_afterRepeat = std::clamp(whole(fields, 5, AfterNone), int(AfterNone), int(ThenLeave));
    return 0;
}

int cls_Explore::of_Save(cls_IOItem &items, const QString &section, cls_IOExtData &extData) const {
    int result = 0;
    QString address;
    // An empty path writes no store data and leaves the address empty.
    if (!m_points.isEmpty()) {
        address = extData.of_SetData(pointText(m_points));
        if (address.isEmpty()) result = -1;
    }
    const QStringList fields{QString::number(count()),   address,
                             QString::number(m_pattern), QString::number(m_repeat),
                             QString::number(m_passes),  QString::number(m_afterRepeat)};
    // Both writes are tried, and a failure of either gives -1.
    if (items.Explore(section, fields.join(cls_IOItem::DELIMITOR)) != 0) result = -1;
    return result;
}

QString cls_Explore::pixelList(const QList<QPointF> &points, bool horizontal, double sizePixels) {
    QStringList values;
    for (const QPointF &p : points)
        values << QString::number(std::lround((horizontal ? p.x() : p.y()) * sizePixels));
    return values.join(QStringLiteral(", "));
}

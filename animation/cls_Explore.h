#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class cls_IOExtData;
class cls_IOItem;
class IAnimationTarget;

// Explore: a path recorded by dragging the object, replayed one point per tick of the
// page's object timer in one of four patterns. Points are fractions of the page's inner
// size, so a resized page replays the path at its new scale.
class cls_Explore {
public:
    static constexpr int MaxPoints = 201;
    enum Pattern { None = -1, ComeAndStay = 0, ComeThenLeave = 1, KeepComing = 2, Swing = 3 };
    enum After { AfterNone = -1, ThenStay = 0, ThenLeave = 1 };

    // Starts a path with no pattern whose one point is the object's place.
    void of_Register(IAnimationTarget *target);
    void of_UnRegister() { m_target = nullptr; }
    // -1 when a pattern is chosen or a path recorded; else 0.
    int of_HasParm() const { return m_pattern >= 0 || count() > 1 ? -1 : 0; }
    // Appends the object's place: the new count, -1 when the path is full, 0 while busy.
    int of_Record();
    void of_BeginPlay() { of_Rewind(); }
    void of_EndPlay() { of_Rewind(); }
    // Point 0, visible, forwards, no passes done.
    void of_Rewind();
    // A run starts: its passes count from none, whatever a stored description said.
    void of_StartRun() { m_passes = 0; }
    void of_Play();
    // The item "Explore" and the points in the extra-data store: 0, or -1 after an error.
    int of_Load(const cls_IOItem &items, const QString &section, const cls_IOExtData &extData);
    int of_Save(cls_IOItem &items, const QString &section, cls_IOExtData &extData) const;

    // Takes the dialog's answer: record (then an old path goes) or keep; or remove all.
    void of_Apply(int pattern, int repeat, int afterRepeat, bool record);
    void of_Remove();

    int count() const { return int(m_points.size()); }
    int Pattern() const { return m_pattern; }
    int Repeat() const { return m_repeat; }
    int AfterRepeat() const { return m_afterRepeat; }
    const QList<QPointF> &points() const { return m_points; }
    void setPoints(const QList<QPointF> &points) { m_points = points.mid(0, MaxPoints); }
    int index() const { return m_index; }
    int passes() const { return m_passes; }
    bool busy() const { return m_busy; }

    // What the page's script needs: the points scaled to pixels and rounded, joined by ", ".
    static QString pixelList(const QList<QPointF> &points, bool horizontal, double sizePixels);
    // The stored point text and back (pairs "0.000", each followed by the delimiter).
    static QString pointText(const QList<QPointF> &points);
    static QList<QPointF> readPoints(const QString &text, int count);

private:
    void moveToPoint(int i);
    void endOfPass();

    IAnimationTarget *m_target = nullptr;
    QList<QPointF> m_points;
    int m_pattern = None;
    int m_repeat = 0;
    int m_afterRepeat = AfterNone;
    int m_passes = 0;
    int m_index = 0;
    int m_direction = 0;
    bool m_busy = false;
};

#pragma once

#include <QPointer>
#include <QString>

class QLabel;

// Types a text into a one-line label and then turns it round like a marquee. The owner's
// timer calls of_Timer for every step, so the pace is the owner's.
class cls_Billboard {
public:
    cls_Billboard();
    ~cls_Billboard();
    cls_Billboard(const cls_Billboard &) = delete;
    cls_Billboard &operator=(const cls_Billboard &) = delete;

    void of_Register(QLabel *label);
    void of_UnRegister();
    // One step; always 0.
    int of_Timer();

    QString DisplayText() const { return m_text; }
    // Starts again from an empty caption.
    void setDisplayText(const QString &text);
    // 0 types and scrolls; any other style stands still.
    qint16 DisplayStyle() const { return m_style; }
    void setDisplayStyle(qint16 style);

    // Ticks of the typing phase: the text's length scaled by how much of the label the
    // whole text fills, less two.
    qint16 typingLength() const { return m_typingLength; }
    // The width the label would take to show text on one line, frame included.
    static int naturalWidth(const QLabel &label, const QString &text);

private:
    void reset();

    QPointer<QLabel> m_label;
    QString m_text;
    qint16 m_style = 0;
    int m_ticks = 0;
    int m_length = 0;
    qint16 m_typingLength = 0;
};

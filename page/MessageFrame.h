#pragma once

#include <QColor>
#include <QEvent>
#include <QWidget>

class QTextEdit;

// A message object: a framed box (pic_ObjMessage) holding the message's rich text editor
// (rtxt_Message), which is kept 90 twips inside the frame. Mouse events of the frame and
// of its text are reported as the frame's, in twips from the frame's corner.
class MessageFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QColor TextBackColor READ TextBackColor WRITE setTextBackColor)

public:
    static constexpr int TextInset = 90; // twips

    explicit MessageFrame(QWidget *parent = nullptr);

    QTextEdit *text() const { return m_text; }

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    // 0 none, 1 a one-pixel frame.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    QColor TextBackColor() const;
    void setTextBackColor(const QColor &color);

    // The text as rich text format, and back; false when the text is not rich text.
    QString textRtf() const;
    bool setTextRtf(const QString &rtf);

    // Copies the look of another frame (the template) and its text editor's settings.
    void copyLookFrom(const MessageFrame &other);

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeText();
    void report(QEvent::Type type, const QMouseEvent *event, QPoint framePoint);

    QTextEdit *m_text;
    QColor m_backColor = Qt::white;
    int m_borderStyle = 1;
};

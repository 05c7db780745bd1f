#pragma once

#include "controls/cls_Fade.h"
#include "controls/ControlClock.h"
#include "controls/EventRelay.h"
#include "controls/PropertyBag.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

// The caption control: a word-wrapped caption with alignment, a one-pixel 3D highlight or
// shadow and a right border. The caption may hold several frames ("~t" between them, "~n"
// for a line break inside one), of which the host shows one at a time. The control can
// also paint a cell-by-cell colour fade over itself.
//
// Invalid Frame, Frames and FrameCaption values, and invalid standard values (Alignment,
// Font3D, BackStyle, BorderStyle, MousePointer) throw controls::InvalidPropertyValue (380,
// ControlError.h) and change nothing; fade settings out of range are ignored. Event
// coordinates are twips from the control's corner; of_Fade takes pixels.
class lmLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Frame READ Frame WRITE setFrame)
    Q_PROPERTY(int Frames READ Frames WRITE setFrames)
    Q_PROPERTY(int FrameCount READ FrameCount)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int Font3D READ Font3D WRITE setFont3D)
    Q_PROPERTY(int RightBorder READ RightBorder WRITE setRightBorder)
    Q_PROPERTY(double WriteWidth READ WriteWidth WRITE setWriteWidth)
    Q_PROPERTY(double WriteHeight READ WriteHeight WRITE setWriteHeight)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool LockSize READ LockSize WRITE setLockSize)
    Q_PROPERTY(bool FlipLeftRight READ FlipLeftRight WRITE setFlipLeftRight)
    Q_PROPERTY(bool FlipTopBottom READ FlipTopBottom WRITE setFlipTopBottom)
    Q_PROPERTY(bool CanPaint READ CanPaint WRITE setCanPaint)
    Q_PROPERTY(QColor FadeColor READ FadeColor WRITE setFadeColor)
    Q_PROPERTY(int FadePattern READ FadePattern WRITE setFadePattern)
    Q_PROPERTY(int FadeSpeed READ FadeSpeed WRITE setFadeSpeed)
    Q_PROPERTY(int FadeStyle READ FadeStyle WRITE setFadeStyle)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(bool FontTransparent READ FontTransparent WRITE setFontTransparent)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(qulonglong hWnd READ hWnd)

public:
    explicit lmLabel(QWidget *parent = nullptr);

    // Writing splits the frames anew and repaints; the shown frame index stays.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The frame shown: -1 (none) to FrameCount - 1.
    int Frame() const { return m_frame; }
    void setFrame(int frame);
    int Frames() const { return int(m_frames.size()); }
    void setFrames(int frames); // always throws
    int FrameCount() const { return int(m_frames.size()); }
    // The text of a frame, its line breaks as character 13.
    Q_INVOKABLE QString FrameCaption(int index) const;
    // 0 left, 1 right (each line keeps one space from the right edge), 2 centre.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // 0 flat, 1 white highlight above-left, 2 black shadow below-right.
    int Font3D() const { return m_font3D; }
    void setFont3D(int style);
    // Pixels kept free on the right of the write area.
    int RightBorder() const { return m_rightBorder; }
    void setRightBorder(int pixels);
    // The area the caption is laid out in, in twips; 0 = the control's size. Unless
    // LockSize is set, resizing the control sets it to the new size.
    double WriteWidth() const { return m_writeWidth; }
    void setWriteWidth(double twips);
    double WriteHeight() const { return m_writeHeight; }
    void setWriteHeight(double twips);
    // Set: the write area is scaled to fill the control.
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool LockSize() const { return m_lockSize; }
    void setLockSize(bool lockSize);
    bool FlipLeftRight() const { return m_flipLeftRight; }
    void setFlipLeftRight(bool flip);
    bool FlipTopBottom() const { return m_flipTopBottom; }
    void setFlipTopBottom(bool flip);
    // Cleared: changes are kept but not painted until it is set again.
    bool CanPaint() const { return m_canPaint; }
    void setCanPaint(bool canPaint);
    QColor FadeColor() const { return m_fade.FadeColor(); }
    void setFadeColor(const QColor &color);
    int FadePattern() const { return m_fade.FadePattern(); }
    void setFadePattern(int pattern);
    int FadeSpeed() const { return m_fade.FadeSpeed(); }
    void setFadeSpeed(int speed);
    int FadeStyle() const { return m_fade.FadeStyle(); }
    void setFadeStyle(int style);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    // 0 see-through background, 1 opaque.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    // 0 none, 1 a one-pixel frame.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // Kept for the host; the caption is always drawn without a text background so that
    // the 3D passes do not hide each other.
    bool FontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool transparent);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    qulonglong hWnd() const { return winId(); }

    // The clock the fade waits on; nullptr restores the system clock.
    void setClock(controls::ControlClock *clock);

    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

public slots:
    void Refresh();
    // Fills a box of the surface (pixels from the control's corner) until the next repaint
    // of the caption; the fade paints its cells with it.
    void of_Fade(int x, int y, int width, int height, const QColor &color);
    // Runs the fade with the current fade settings; returns when it is done.
    void Fade();

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Resize();
    // A stored property changed; the host saves the control again.
    void PropertyChanged(const QString &name);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QSize writeSize() const;
    QString frameText() const;
    void drawCaption(QImage &canvas) const;
    // Lays the caption out on the canvas and composes it onto the surface.
    void relayout();
    void notify(const char *property);
    void changed(const char *property);

    controls::ControlClock *m_clock;
    cls_Fade m_fade;
    QImage m_image; // the surface: the composed canvas plus fade cells
    QString m_caption;
    QStringList m_frames;
    int m_frame = 0;
    int m_alignment = 0;
    int m_font3D = 0;
    int m_rightBorder = 0;
    double m_writeWidth = 0;
    double m_writeHeight = 0;
    bool m_stretch = false;
    bool m_lockSize = false;
    bool m_flipLeftRight = false;
    bool m_flipTopBottom = false;
    bool m_canPaint = true;
    QColor m_backColor;
    QColor m_foreColor;
    int m_backStyle = 1;
    int m_borderStyle = 0;
    bool m_fontTransparent = false;
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    bool m_reading = false;
    controls::EventRelay<lmLabel> m_events{this};
};

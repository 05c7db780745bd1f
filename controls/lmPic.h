#pragma once

#include "controls/cls_CopyImage.h"
#include "controls/ControlClock.h"
#include "controls/EventRelay.h"
#include "controls/PropertyBag.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

class cls_lmGIF;

// The picture control: shows a picture file stretched, tiled or centred, mirrored and
// inverted, with an optional see-through background; animated GIFs (read through the lmGIF
// library, bound on the first GIF shown) advance one frame per Play when the frame's time
// has come. The control has no timer: the host calls Play from its own.
//
// Invalid property values throw controls::InvalidPropertyValue (380, ControlError.h) and
// leave the property unchanged. Event coordinates are twips from the control's corner.
class lmPic : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString PictureFile READ PictureFile WRITE setPictureFile)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(int Frame READ Frame WRITE setFrame)
    Q_PROPERTY(int Frames READ Frames WRITE setFrames)
    Q_PROPERTY(int Speed READ Speed WRITE setSpeed)
    Q_PROPERTY(int CopyStyle READ CopyStyle WRITE setCopyStyle)
    Q_PROPERTY(bool Invert READ Invert WRITE setInvert)
    Q_PROPERTY(bool FlipLeftRight READ FlipLeftRight WRITE setFlipLeftRight)
    Q_PROPERTY(bool FlipTopBottom READ FlipTopBottom WRITE setFlipTopBottom)
    Q_PROPERTY(QColor MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(QImage Image READ Image)
    Q_PROPERTY(qulonglong hWnd READ hWnd)

public:
    explicit lmPic(QWidget *parent = nullptr);
    ~lmPic() override;

    // Empty, or the full path of the picture shown. Writing loads the file; a file that
    // does not load leaves the picture and the path as they were. A path containing ".gif"
    // (any case) is read as a GIF.
    QString PictureFile() const { return m_pictureFile; }
    void setPictureFile(const QString &file);
    // Set: the control takes the size of the picture at each render.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    // The GIF frame to show next; writing shows it (0 to Frames - 1).
    int Frame() const { return m_frame; }
    void setFrame(int frame);
    // Frames of the GIF shown; 0 for other pictures. Writing always throws.
    int Frames() const;
    void setFrames(int frames);
    // 5 to 500; 100 plays a GIF at its own timing, 200 without waiting.
    int Speed() const { return m_speed; }
    void setSpeed(int speed);
    // 0 stretch, 1 tile, 2 centre.
    int CopyStyle() const { return m_copy.CopyStyle(); }
    void setCopyStyle(int style);
    bool Invert() const { return m_copy.Invert(); }
    void setInvert(bool invert);
    bool FlipLeftRight() const { return m_copy.FlipLeftRight(); }
    void setFlipLeftRight(bool flip);
    bool FlipTopBottom() const { return m_copy.FlipTopBottom(); }
    void setFlipTopBottom(bool flip);
    // With BackStyle 0, pixels of this colour are see-through. For a GIF the control sets
    // it itself and writing throws.
    QColor MaskColor() const { return m_maskColor; }
    void setMaskColor(const QColor &color);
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
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    // The surface as last rendered (the control's inner area).
    QImage Image() const { return m_image; }
    qulonglong hWnd() const { return winId(); }

    // The clock GIF frames are timed by; nullptr restores the system clock.
    void setClock(controls::ControlClock *clock);

    // Values of a control created for the first time, or read from / written to a bag.
    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

public slots:
    // One animation step of a GIF: 0, or -1 when drawing failed. Other pictures: 0.
    int Play();
    // Frame 0 of a GIF onto the canvas; the animation starts over.
    void Reset();
    // Erases the surface to the back colour.
    void Cls();
    void Refresh();
    // 0 in front of the other controls of the parent, 1 behind them.
    void ZOrder(int position = 0);
    // Paints the part (x2, y2, width2, height2) of picture into the box (x1, y1, width1,
    // height1) of the surface until the next render; all in twips. A NaN size is the whole
    // picture (width1 and height1: the part's size); a negative width or height mirrors.
    // opcode is a raster operation: SRCCOPY 0xCC0020, NOTSRCCOPY 0x330008, SRCAND
    // 0x8800C6, SRCPAINT 0xEE0086, SRCINVERT 0x660046, SRCERASE 0x440328, NOTSRCERASE
    // 0x1100A6, MERGEPAINT 0xBB0226, DSTINVERT 0x550009; others throw.
    void PaintPicture(const QPixmap &picture, double x1, double y1, double width1 = qQNaN(),
                      double height1 = qQNaN(), double x2 = 0, double y2 = 0,
                      double width2 = qQNaN(), double height2 = qQNaN(), int opcode = 0xCC0020);

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Paint();
    // After the control has rendered itself at its new size.
    void Resize();
    // A stored property changed; the host saves the control again.
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool isGif() const;
    // Loads the file into the canvas (a GIF through the reader); false leaves all as it was.
    bool loadPicture(const QString &file);
    bool loadStill(const QString &file);
    cls_lmGIF *gif();
    // refresh: redraw the current frame; otherwise one animation step. 0 or -1.
    int render(bool refresh);
    int renderGif(bool refresh, bool &paint);
    void applyGifColors();
    void showSurface();
    void rerender(const char *changedProperty);

    controls::ControlClock *m_clock;
    std::unique_ptr<cls_lmGIF> m_gif;
    cls_CopyImage m_copy;
    QImage m_canvas; // the frame composed so far, or the still picture on the back colour
    QImage m_still;  // the still picture as loaded
    QImage m_image;  // the surface
    QImage m_shown;  // the surface as painted: see-through pixels cleared
    QString m_pictureFile;
    bool m_autoSize = false;
    int m_frame = 0;
    int m_speed = 100;
    QColor m_maskColor;
    QColor m_backColor;
    QColor m_foreColor;
    int m_backStyle = 1;
    int m_borderStyle = 0;
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    bool m_rendering = false;
    bool m_playing = false;
    bool m_played = false;
    bool m_hasMask = false;  // the surface's image is its mask picture
    bool m_gifMasks = false; // a GIF lets its background colour through
    controls::EventRelay<lmPic> m_events{this};
};

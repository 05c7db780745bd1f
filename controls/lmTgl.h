#pragma once

#include "controls/EventRelay.h"
#include "controls/PropertyBag.h"
#include "controls/SurfaceScale.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QMenu;
class QMimeData;

// A picture button that stays down or up: each left-button press flips Value. The picture
// sits centred on a raised (up) or sunken (down) face; a disabled button is greyed.
// Grouping several buttons (one down at a time) is the host's business.
//
// The drawing methods (Line, Circle, PSet, Point) work in the scale of ScaleMode (twips by
// default) and draw on the face shown until the button is drawn again (resize, show, a
// property change, Cls). Invalid values throw controls::InvalidPropertyValue (380,
// ControlError.h) and change nothing. Event coordinates are twips from the corner.
class lmTgl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QPixmap MaskPicture READ MaskPicture WRITE setMaskPicture)
    Q_PROPERTY(QColor MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(double ScaleLeft READ ScaleLeft WRITE setScaleLeft)
    Q_PROPERTY(double ScaleTop READ ScaleTop WRITE setScaleTop)
    Q_PROPERTY(double ScaleWidth READ ScaleWidth WRITE setScaleWidth)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight WRITE setScaleHeight)
    Q_PROPERTY(double CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(int DrawMode READ DrawMode WRITE setDrawMode)
    Q_PROPERTY(int DrawStyle READ DrawStyle WRITE setDrawStyle)
    Q_PROPERTY(int DrawWidth READ DrawWidth WRITE setDrawWidth)
    Q_PROPERTY(QImage Image READ Image)
    Q_PROPERTY(qulonglong hWnd READ hWnd)

public:
    explicit lmTgl(QWidget *parent = nullptr);

    // 0 up, non-zero down. Writing a different state acts as a left-button press at the
    // current drawing position (MouseDown, which flips the state, MouseUp, Click).
    int Value() const { return m_value; }
    void setValue(int value);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // With BackStyle 0, where this picture (stretched over the button) has MaskColor the
    // button is see-through.
    QPixmap MaskPicture() const { return m_maskPicture; }
    void setMaskPicture(const QPixmap &picture);
    QColor MaskColor() const { return m_maskColor; }
    void setMaskColor(const QColor &color);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    // The default colour of the drawing methods and of a flat frame.
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // 0 flat, 1 3D.
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icon);
    // 0 none, 1 manual: things dragged over the button raise OLEDragOver and, dropped,
    // OLEDragDrop.
    int OLEDropMode() const { return m_oleDropMode; }
    void setOLEDropMode(int mode);
    int ScaleMode() const { return m_scale.ScaleMode(); }
    void setScaleMode(int mode);
    double ScaleLeft() const { return m_scale.ScaleLeft(); }
    void setScaleLeft(double left) { m_scale.setScaleLeft(left); }
    double ScaleTop() const { return m_scale.ScaleTop(); }
    void setScaleTop(double top) { m_scale.setScaleTop(top); }
    double ScaleWidth() const { return m_scale.ScaleWidth(); }
    void setScaleWidth(double width) { m_scale.setScaleWidth(width); }
    double ScaleHeight() const { return m_scale.ScaleHeight(); }
    void setScaleHeight(double height) { m_scale.setScaleHeight(height); }
    // The drawing position, in the scale's units.
    double CurrentX() const { return m_currentX; }
    void setCurrentX(double x) { m_currentX = x; }
    double CurrentY() const { return m_currentY; }
    void setCurrentY(double y) { m_currentY = y; }
    // 1 to 16 (13 copies the pen; 6 inverts; 7 XORs the pen; ...).
    int DrawMode() const { return m_drawMode; }
    void setDrawMode(int mode);
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid.
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int style);
    // Pen width in pixels, 1 to 32767.
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width);
    // The face shown, as drawn.
    QImage Image() const { return m_faces[m_value != 0 ? 1 : 0]; }
    qulonglong hWnd() const { return winId(); }

    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

public slots:
    // Draws the button afresh, dropping what the drawing methods put on it.
    void Cls();
    void Refresh();
    // A line, or with box 1 a rectangle, with box 2 a filled one; an invalid colour means
    // ForeColor. The drawing position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, const QColor &color = QColor(),
              int box = 0);
    void Circle(double x, double y, double radius, const QColor &color = QColor());
    void PSet(double x, double y, const QColor &color = QColor());
    // The colour at (x, y) as 0x00BBGGRR, -1 outside the button.
    qint64 Point(double x, double y) const;
    // Without arguments back to twips; else a user scale with (x1, y1) top-left and
    // (x2, y2) bottom-right.
    void Scale();
    void Scale(double x1, double y1, double x2, double y2);
    // A width or height converted between scale modes.
    double ScaleX(double width, int fromMode = SurfaceScale::Twips, int toMode = -1) const;
    double ScaleY(double height, int fromMode = SurfaceScale::Twips, int toMode = -1) const;
    // Shows the menu at the mouse pointer.
    void PopupMenu(QMenu *menu);
    // Starts dragging from the button: OLEStartDrag lets the host fill the data and the
    // allowed effects, OLECompleteDrag tells the effect of the drop.
    void OLEDrag();

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void PropertyChanged(const QString &name);
    // Drop effects: 0 none, 1 copy, 2 move (a sum for several). The host may change Effect
    // (and AllowedEffects) through the pointer before the handler returns. State: 0 the
    // drag enters, 1 it leaves (Data is null then), 2 it moves over the button.
    void OLEStartDrag(QMimeData *Data, int *AllowedEffects);
    void OLECompleteDrag(int Effect);
    void OLEDragOver(const QMimeData *Data, int *Effect, int Button, int Shift, float X, float Y,
                     int State);
    void OLEDragDrop(const QMimeData *Data, int *Effect, int Button, int Shift, float X, float Y);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Draws both faces; the current one is shown.
    void drawButton();
    QImage drawFace(bool down) const;
    void drawFrame(QPainter &painter, bool down) const;
    void applyMask(QImage &face) const;
    void flip();
    void changed(const char *property);
    void dragOver(QDragMoveEvent *event, int state);
    QImage &shownFace() { return m_faces[m_value != 0 ? 1 : 0]; }
    QPen drawingPen(const QColor &color) const;
    void beginDrawing(QPainter &painter) const;

    SurfaceScale m_scale;
    QImage m_faces[2]; // up, down
    int m_value = 0;
    QPixmap m_picture;
    QPixmap m_maskPicture;
    QColor m_maskColor;
    QColor m_backColor;
    QColor m_foreColor;
    int m_backStyle = 1;
    int m_borderStyle = 0;
    int m_appearance = 1;
    int m_mousePointer = 0;
    int m_oleDropMode = 0;
    QPixmap m_mouseIcon;
    double m_currentX = 0;
    double m_currentY = 0;
    int m_drawMode = 13;
    int m_drawStyle = 0;
    int m_drawWidth = 1;
    controls::EventRelay<lmTgl> m_events{this};
};

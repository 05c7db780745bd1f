#pragma once

#include <QColor>
#include <QString>

class cls_HTMLPage;

// One absolutely positioned DIV written into both page files: the page frame, an object
// box or a text frame. Positions and sizes are pixels; the *Twip setters convert.
class cls_HTMLDiv {
public:
    enum PictureStyle { PictureStyle_Stretch = 0, PictureStyle_Tile = 1, PictureStyle_Center = 2 };
    enum BorderStyle { BorderStyleNone = 0, BorderStyleFlat = 1, BorderStyle3D = 2 };

    explicit cls_HTMLDiv(double twipsPerPixel = 15) : m_twips(twipsPerPixel) {}

    QString Id;
    QString Comment;
    int Width = 0;
    int Height = 0;
    int ZIndex = 0;
    QColor BackColor;    // invalid: none
    QString BackPicture; // file name in the work folder, empty for none
    int PictureStyle = PictureStyle_Stretch;
    int PictureWidth = 0; // natural size, for the centred style
    int PictureHeight = 0;
    bool Hide = false;
    bool NeedInnerFrame = false;
    QString TextAlign;   // "right", "center" or empty for left
    double FontSize = 0; // points, for text frames
    bool AddOnClickHandler = false;
    int OnClickHandlerID = 0;
    bool HasMouseClickAction = false;
    // The title that becomes the card's text box in web-card mode.
    bool IsForTextFrame = false;
    // What the object's picture shows, in words (its "alt"); empty for none.
    QString Label;
    // A copy a screen reader skips: the second text of 3-D text.
    bool Decorative = false;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    // Both also set the origin that frame moves count from.
    void setLeft(int left) { m_left = m_originLeft = left; }
    void setTop(int top) { m_top = m_originTop = top; }
    void setLeftTwip(double twips) { setLeft(pixels(twips)); }
    void setTopTwip(double twips) { setTop(pixels(twips)); }
    void setWidthTwip(double twips) { Width = pixels(twips); }
    void setHeightTwip(double twips) { Height = pixels(twips); }

    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style) { m_borderStyle = style; }
    // 0 none, 5 flat, 1 3-D.
    int BorderWidth() const;

    bool IsTextFrame() const { return m_textFrame; }
    // A text frame stands inside the border: it shrinks by the border on each side.
    void setIsTextFrame(bool on);
    bool Is3DText() const { return m_3d; }
    // The shadow copy of 3-D text is one pixel right and down: the frame is one smaller.
    void setIs3DText(bool on);
    void of_MoveTextFrame(bool to3D);

    void of_WriteHeader(cls_HTMLPage &page) const;
    void of_WriteTail(cls_HTMLPage &page) const;

private:
    QString header(bool isIE) const;
    QString tail(bool isIE) const;
    QString borderStrips() const;
    QString accessibility() const;
    QString pictureParagraph() const;
    int pixels(double twips) const;

    double m_twips;
    int m_left = 10, m_top = 10;
    int m_originLeft = 0, m_originTop = 0;
    int m_borderStyle = BorderStyleNone;
    bool m_textFrame = false;
    bool m_3d = false;
};

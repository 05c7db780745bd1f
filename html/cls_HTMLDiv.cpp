/*
 * Writes one positioned DIV twice, once for each page file. isIE picks the page kind: px units,
 * overflow, ARIA attributes, border strips and inline click handlers for one, and unitless
 * positions, a clip rectangle, "layer-" colour names and an event-capturing script for the other.
 * The twip setters convert with round-half-to-even, and the text-frame setters shrink and shift
 * the box by the border, so position, size and border style must be set before setIsTextFrame.
 * of_WriteHeader and of_WriteTail surround the content.
 */
#include "html/cls_HTMLDiv.h"

#include "html/cls_HTMLPage.h"
#include "html/cls_HTMLWebPublish.h"
#include "html/HtmlWords.h"

#include <cmath>

namespace {

const QString NewLine = QStringLiteral("\r\n");

// Halves go to the even neighbour, as the stored pages were always rounded.
int roundEven(double value) {
    // In the default rounding mode nearbyint rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

// Only the IE page gets the px unit; the layer page writes bare numbers.
QString px(int value, bool isIE) {
    return QString::number(value) + (isIE ? QStringLiteral("px") : QString());
}

} // namespace

// Screens have square pixels, so one ratio serves both directions.
int cls_HTMLDiv::pixels(double twips) const {
    // With the default 15 twips per pixel, 1500 twips give 100 pixels and 22.5 twips (1.5) give 2.
    return roundEven(twips / m_twips);
}

int cls_HTMLDiv::BorderWidth() const {
    switch (m_borderStyle) {
    case BorderStyleFlat:
        return 5;
    case BorderStyle3D:
        return 1;
    default:
        return 0;
    }
}

void cls_HTMLDiv::setIsTextFrame(bool on) {
    m_textFrame = on;
    if (!on) return;
    // A 200 by 100 box with a flat border becomes 190 by 90, and of_MoveTextFrame moves it 5
    // pixels right and down from its origin.
    Width -= 2 * BorderWidth();
    Height -= 2 * BorderWidth();
    of_MoveTextFrame(false);
}

void cls_HTMLDiv::setIs3DText(bool on) {
    // The guard keeps repeated calls from changing the size again; switching off gives back the
    // pixel.
    if (on == m_3d) return;
    m_3d = on;
    const int step = on ? -1 : 1;
    Width += step;
    Height += step;
}

void cls_HTMLDiv::of_MoveTextFrame(bool to3D) {
    // With a flat border, origin (10, 20) and to3D, the frame moves to (16, 26).
    const int shift = BorderWidth() + (to3D ? 1 : 0);
    m_left = m_originLeft + shift;
    m_top = m_originTop + shift;
}

QString cls_HTMLDiv::header(bool isIE) const {
    QString text = NewLine;
    // Id and comment share one comment line, for example "Begin of div3Frame0;  note".
    if (!Id.isEmpty() || !Comment.isEmpty()) {
        QString words = Id.isEmpty() ? QString() : QStringLiteral("Begin of ") + Id;
        if (!Comment.isEmpty())
            words += (words.isEmpty() ? QString() : QStringLiteral(";  ")) + Comment;
        text += htmlwords::comment(words) + NewLine;
    }
    text += QStringLiteral("<DIV");
    if (!Id.isEmpty()) text += QStringLiteral(" ID=\"") + Id + QLatin1Char('"');
    text += QStringLiteral(" STYLE=\"");
    const QString fontSize = htmlwords::points(FontSize);
    // The IE page puts a text frame's font size first in the style; the layer page adds it after
    // the clip fields further down.
    if (isIE && m_textFrame && !fontSize.isEmpty())
        text += QStringLiteral("font-size:") + fontSize + QStringLiteral("pt;");
    text += QStringLiteral("position:absolute;");
    // The two page kinds spell the hidden state differently: hidden and hide.
    if (Hide)
        text += isIE ? QStringLiteral(" visibility:hidden;") : QStringLiteral(" visibility:hide;");
    text += QStringLiteral(" left:") + px(m_left, isIE) + QStringLiteral("; top:") +
            px(m_top, isIE) + QLatin1Char(';');
    if (Width > 0) text += QStringLiteral(" width:") + px(Width, isIE) + QLatin1Char(';');
    if (Height > 0) text += QStringLiteral(" height:") + px(Height, isIE) + QLatin1Char(';');
    // A card's text is not cut off where the sender's text ended.
    const bool forEmail = cls_HTMLWebPublish::instance().ForEmail;
    // Clipping needs both sizes. The IE page uses overflow, the layer page a clip rectangle of
    // bare numbers, such as "clip: rect(0, 190, 90, 0)".
    if (Width > 0 && Height > 0 && !(forEmail && m_textFrame)) {
        if (isIE)
            text += QStringLiteral(" overflow:hidden;");
        else
            text += QStringLiteral(" clip: rect(0, %1, %2, 0);").arg(Width).arg(Height);
    }
    if (ZIndex != 0)
        text += QStringLiteral(" z-index:") + QString::number(ZIndex) + QLatin1Char(';');
    if (m_textFrame) {
        if (!isIE && !fontSize.isEmpty())
            text += QStringLiteral(" font-size:") + fontSize + QStringLiteral("pt;");
        // Only a flat-bordered text frame on the layer page gets the 1.8 line height.
        if (m_borderStyle == BorderStyleFlat && !isIE) text += QStringLiteral(" line-height:1.8;");
        // The IE page takes any alignment as CSS; the layer page handles only right alignment, by
        // floating the frame, and not in e-mail mode.
        if (isIE && !TextAlign.isEmpty())
            text += QStringLiteral(" text-align:") + TextAlign + QLatin1Char(';');
        else if (!isIE && TextAlign == QLatin1String("right") && !forEmail)
            text += QStringLiteral(" float:right;");
    }
    // Colour and tiled picture go on boxes that are not text frames and on flat-bordered text
    // frames; the layer page prefixes each property with "layer-".
    if (m_borderStyle == BorderStyleFlat || !m_textFrame) {
        const QString prefix = isIE ? QString() : QStringLiteral("layer-");
        if (BackColor.isValid())
            text += QLatin1Char(' ') + prefix + QStringLiteral("background-color:#") +
                    htmlwords::hex(BackColor) + QLatin1Char(';');
        if (!BackPicture.isEmpty() && PictureStyle == PictureStyle_Tile)
            text += QLatin1Char(' ') + prefix + QStringLiteral("background-image:url('") +
                    htmlwords::url(BackPicture) + QStringLiteral("');");
    }
    if (isIE && HasMouseClickAction) text += QStringLiteral(" cursor:pointer;");
    text += QLatin1Char('"');
    // The IE page calls the handlers inline by OnClickHandlerID; the layer page binds the same
    // number through the script that tail writes.
    if (isIE && AddOnClickHandler) {
        const QString id = QString::number(OnClickHandlerID);
        text +=
            QStringLiteral(" onClick='fvAniOnClick(%1)' onMouseOver='fvAniOnMouseMove(%1, true)' "
                           "onMouseOut='fvAniOnMouseMove(%1, false)'")
                .arg(id);
    }
    if (isIE) text += accessibility();
    text += QLatin1Char('>');
    // For boxes that are not text frames the border strips and the picture come straight after the
    // opening tag, inside the DIV.
    if (!m_textFrame) {
        if (isIE && m_borderStyle != BorderStyleNone) text += borderStrips();
        if (!BackPicture.isEmpty() && PictureStyle != PictureStyle_Tile) text += pictureParagraph();
    }
    return text;
}

// What a screen reader and a keyboard get: the element that shows an object's text or
// picture is a button when a click does something, and a tiled picture, which is only a
// background, is named.
QString cls_HTMLDiv::accessibility() const {
    // Decorative wins over every other field: the element is only hidden from screen readers.
    if (Decorative) return QStringLiteral(" aria-hidden='true'");
    const bool tiled = !BackPicture.isEmpty() && PictureStyle == PictureStyle_Tile;
    const bool shows = m_textFrame || (!BackPicture.isEmpty() && !Label.isEmpty());
    const QString name =
        tiled && !Label.isEmpty() && !m_textFrame
            ? QStringLiteral(" aria-label='") + htmlwords::escape(Label) + QLatin1Char('\'')
            : QString();
    // A button role needs a handler, a click action and something shown, either a text frame or a
    // picture with a label; a labelled tiled picture adds its name to the button.
    if (AddOnClickHandler && HasMouseClickAction && shows)
        return QStringLiteral(" role='button' tabindex='0' "
                              "onKeyDown='return fbKeyClick(event, this)'") +
               name;
    // Otherwise only a labelled tiled box that is not a text frame gets the img role; all other
    // boxes get no attribute.
    return name.isEmpty() ? QString() : QStringLiteral(" role='img'") + name;
}

// Left and top strips take the first colour, right and bottom the second (grey shades for 3-D,
// black for flat). For W 100, H 50 and width 1 the right strip is at (99, 1), 1 by 49, and the
// bottom strip at (1, 49), 99 by 1.
QString cls_HTMLDiv::borderStrips() const {
    const int bw = BorderWidth();
    const int W = Width, H = Height;
    const bool is3D = m_borderStyle == BorderStyle3D;
    const QString c1 = is3D ? QStringLiteral("AAAAAA") : QStringLiteral("000000");
    const QString c2 = is3D ? QStringLiteral("DDDDDD") : QStringLiteral("000000");
    QString text;
    const auto strip = [&](const char *side, int x, int y, int w, int h, const QString &colour) {
        text +=
            NewLine + QStringLiteral("<div ID='%1%2' style='position:absolute; left:%3px;top:%4px;"
                                     "width:%5px;height:%6px;overflow:hidden;"
                                     "background-color:#%7;'></div>")
                          .arg(Id, QLatin1String(side))
                          .arg(x)
                          .arg(y)
                          .arg(w)
                          .arg(h)
                          .arg(colour);
    };
    strip("Left", 0, 0, bw, H, c1);
    strip("Top", 0, 0, W, bw, c1);
    strip("Right", W - bw, bw, bw, H - bw, c2);
    strip("Bottom", bw, H - bw, W - bw, bw, c2);
    // The inner frame is opened here and left open; tail closes it with a second </DIV> under the
    // same conditions.
    if (NeedInnerFrame)
        text += NewLine +
                QStringLiteral("<div ID='%1Inner' style='position:absolute; left:%2px; top:%2px; "
                               "width:%3px;height:%4px;overflow:hidden;'>")
                    .arg(Id)
                    .arg(bw)
                    .arg(W - 2 * bw)
                    .arg(H - 2 * bw);
    return text;
}

QString cls_HTMLDiv::pictureParagraph() const {
    const bool centre = PictureStyle == PictureStyle_Center;
    // The centred style uses the picture's natural size; the others stretch it to the box.
    const int w = centre ? PictureWidth : Width;
    const int h = centre ? PictureHeight : Height;
    QString text = QStringLiteral("<img src=\"") + htmlwords::url(BackPicture) +
                   QStringLiteral("\" alt=\"") + htmlwords::escape(Label) +
                   QStringLiteral("\" width=\"%1\" height=\"%2\"").arg(w).arg(h);
    // A 200 by 100 box with a 50 by 40 picture puts it at left 75, top 30; odd differences give
    // halves such as 75.5.
    if (centre)
        text += QStringLiteral(" style=\"position:absolute; left:%1px; top:%2px;\"")
                    .arg(QString::number((Width - w) / 2.0f), QString::number((Height - h) / 2.0f));
    else
        text += QStringLiteral(" style=\"position:absolute; left:0px; top:0px;\"");
    return text + QLatin1Char('>');
}

QString cls_HTMLDiv::tail(bool isIE) const {
    QString text;
    // The layer page captures the mouse events and routes them to the stub fvNCDivEvent<id> that
    // the script file's of_Close defines.
    if (!isIE && AddOnClickHandler) {
        const QString id = QString::number(OnClickHandlerID);
        text +=
            NewLine + QStringLiteral("<script>") + NewLine +
            QStringLiteral("this.captureEvents(Event.MOUSEUP | Event.MOUSEOVER | Event.MOUSEOUT)") +
            NewLine + QStringLiteral("this.onMouseUp = fvNCDivEvent") + id + NewLine +
            QStringLiteral("this.onMouseOver = fvNCDivEvent") + id + NewLine +
            QStringLiteral("this.onMouseOut = fvNCDivEvent") + id + NewLine +
            QStringLiteral("</script>") + NewLine;
    }
    text += NewLine;
    if (!Id.isEmpty()) text += htmlwords::comment(QStringLiteral("End of ") + Id) + NewLine;
    text += QStringLiteral("</DIV>");
    // This extra tag closes the inner frame that borderStrips opened.
    if (isIE && m_borderStyle != BorderStyleNone && NeedInnerFrame && !m_textFrame)
        text += QStringLiteral("</DIV>");
    return text;
}

void cls_HTMLDiv::of_WriteHeader(cls_HTMLPage &page) const {
    // The IE text is passed with true and the layer text with false, matching header's isIE.
    page.of_WriteEx(header(true), true);
    page.of_WriteEx(header(false), false);
}

void cls_HTMLDiv::of_WriteTail(cls_HTMLPage &page) const {
    page.of_WriteEx(tail(true), true);
    page.of_WriteEx(tail(false), false);
}

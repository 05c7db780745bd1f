/*
 * Converts a page control's look to and from the four text items of its page section.
 * ObjectLook::of joins geometry in twips, chosen properties and the font into delimited lists,
 * with an empty part for any property the control lacks. applyTo splits them back and sets only
 * parts that parse and differ from the control's value. The itemvalues helpers keep the stored
 * forms both directions share: -1/0 flags, any non-zero number as true, and lists padded to a
 * fixed count so every position can be indexed.
 */
#include "page/ObjectLook.h"

#include "document/cls_IOItem.h"
#include "document/cls_ObjType.h"
#include "page/ColorNumber.h"
#include "page/ControlProperties.h"
#include "page/Twips.h"

#include <cmath>
#include <QFont>
#include <QWidget>

namespace itemvalues {

QString join(const QStringList &parts) {
    return parts.join(cls_IOItem::DELIMITOR);
}

QStringList split(const QString &value, int count) {
    // An empty value gives no parts rather than one empty part; padding then fills up to count,
    // and a longer list keeps all its parts.
    QStringList parts = value.isEmpty() ? QStringList() : value.split(cls_IOItem::DELIMITOR);
    while (parts.size() < count)
        parts.append(QString());
    return parts;
}

QString flag(bool value) {
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool isTrue(const QString &text) {
    bool ok = false;
    // Text that is no number, such as "yes", is false, as is "0"; "-1" and " 2 " are true.
    const double value = text.trimmed().toDouble(&ok);
    return ok && value != 0;
}

} // namespace itemvalues

namespace {

using itemvalues::flag;

using controlprops::has;

QString numberText(double value) {
    // Up to ten significant digits, so 1440 stays "1440" and 0.5 is "0.5".
    return QString::number(value, 'g', 10);
}

// The stored text of a property: colours as colour numbers, flags as -1/0, numbers as is;
// empty when the control has no such property.
QString propertyText(const QWidget *control, const char *property) {
    // The empty part is later skipped by applyProperty, so the position costs nothing for controls
    // without it.
    if (!has(control, property)) return {};
    const QVariant value = control->property(property);
    switch (value.typeId()) {
    case QMetaType::QColor:
        return colornumber::toText(value.value<QColor>());
    case QMetaType::Bool:
        return flag(value.toBool());
    default:
        // Any other type is stored as its integer value.
        return QString::number(value.toInt());
    }
}

// Sets a property from its stored text when the control has it, the text is not empty
// and the value differs. Values the control refuses leave it as it was.
void applyProperty(QWidget *control, const char *property, const QString &text) {
    // An empty part means leave as is, which is what propertyText writes for a missing property.
    if (text.trimmed().isEmpty() || !has(control, property)) return;
    const QVariant current = control->property(property);
    QVariant wanted;
    // The wanted value is read in the type of the current value, so the text is parsed the way
    // propertyText wrote it.
    switch (current.typeId()) {
    case QMetaType::QColor: {
        const QColor color = colornumber::fromText(text);
        if (!color.isValid()) return;
        wanted = color;
        break;
    }
    case QMetaType::Bool:
        wanted = itemvalues::isTrue(text);
        break;
    default: {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok) return;
        // Numbers are rounded to the nearest whole: "2.6" sets 3.
        wanted = int(std::lround(number));
        break;
    }
    }
    // Only a changed value is written to the control.
    if (current != wanted) controlprops::set(control, property, wanted);
}

double fontSize(const QFont &font) {
    // A font sized in pixels has no point size; it is converted at 96 pixels to the inch, so 16 px
    // gives 12 pt.
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() * 72.0 / 96.0;
}

QString fontText(const QFont &font) {
    // Seven parts in order: family, bold, italic, size, strikeout, underline, weight; appliedFont
    // reads them by these indexes.
    return itemvalues::join({font.family(), flag(font.bold()), flag(font.italic()),
                             numberText(fontSize(font)), flag(font.strikeOut()),
                             flag(font.underline()), QString::number(int(font.weight()))});
}

QFont appliedFont(QFont font, const QString &text) {
    const QStringList parts = itemvalues::split(text, 7);
    if (!parts[0].isEmpty() && parts[0] != font.family()) font.setFamily(parts[0]);
    bool ok = false;
    const double size = parts[3].toDouble(&ok);
    // The size is set only when valid and different, so an unchanged pixel-sized font keeps its
    // pixel size.
    if (ok && size > 0 && size != fontSize(font)) font.setPointSizeF(size);
    const int weight = parts[6].toInt(&ok);
    // A weight within Qt's 1 to 1000 range wins over the bold flag: a stored weight of 700 with
    // bold "0" still sets 700. The bold flag counts only when no valid weight is stored.
    if (ok && weight >= 1 && weight <= 1000) {
        if (weight != int(font.weight())) font.setWeight(QFont::Weight(weight));
    } else if (!parts[1].isEmpty()) {
        font.setBold(itemvalues::isTrue(parts[1]));
    }
    if (!parts[2].isEmpty()) font.setItalic(itemvalues::isTrue(parts[2]));
    if (!parts[4].isEmpty()) font.setStrikeOut(itemvalues::isTrue(parts[4]));
    if (!parts[5].isEmpty()) font.setUnderline(itemvalues::isTrue(parts[5]));
    return font;
}

} // namespace

ObjectLook ObjectLook::of(const QWidget *control, int kind) {
    ObjectLook look;
    const QRectF place = twips::geometry(control);
    // Nine positions: left, top, width, height in twips, then back colour, back style, border
    // style and the two flips; message objects always write an empty back style, so applyTo leaves
    // theirs alone.
    look.object = itemvalues::join(
        {numberText(place.x()), numberText(place.y()), numberText(place.width()),
         numberText(place.height()), propertyText(control, "BackColor"),
         kind == cls_ObjType::Message ? QString() : propertyText(control, "BackStyle"),
         propertyText(control, "BorderStyle"), propertyText(control, "FlipLeftRight"),
         propertyText(control, "FlipTopBottom")});
    look.font = fontText(control->font());
    if (cls_ObjType::IsTitle(kind))
        look.group1 =
            itemvalues::join({propertyText(control, "ForeColor"),
                              propertyText(control, "Alignment"), propertyText(control, "Font3D")});
    else if (cls_ObjType::IsMessage(kind))
        look.group1 = propertyText(control, "TextBackColor");
    // Written only for controls having either property; otherwise the item stays empty and applyTo
    // changes nothing.
    if (has(control, "CopyStyle") || has(control, "Invert"))
        look.imageDisplay =
            itemvalues::join({propertyText(control, "CopyStyle"), propertyText(control, "Invert")});
    return look;
}

void ObjectLook::applyTo(QWidget *control, int kind) const {
    // Padding to nine lets a short or empty Object item be indexed up to eight; each missing part
    // keeps the control's own value.
    const QStringList place = itemvalues::split(object, 9);
    const QRectF current = twips::geometry(control);
    // A part that is not a number falls back to the current value, so an empty width keeps the
    // width.
    auto number = [](const QString &text, double fallback) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? value : fallback;
    };
    const QRectF wanted(number(place[0], current.x()), number(place[1], current.y()),
                        number(place[2], current.width()), number(place[3], current.height()));
    // Geometry is set only when some part differs.
    if (wanted != current)
        twips::setGeometry(control, wanted.x(), wanted.y(), wanted.width(), wanted.height());
    applyProperty(control, "BackColor", place[4]);
    applyProperty(control, "BackStyle", place[5]);
    applyProperty(control, "BorderStyle", place[6]);
    applyProperty(control, "FlipLeftRight", place[7]);
    applyProperty(control, "FlipTopBottom", place[8]);

    // Only titles and messages take the stored font; pictures keep theirs.
    if (cls_ObjType::IsTitle(kind) || cls_ObjType::IsMessage(kind)) {
        const QFont font = appliedFont(control->font(), this->font);
        if (font != control->font()) control->setFont(font);
    }
    if (cls_ObjType::IsTitle(kind)) {
        const QStringList parts = itemvalues::split(group1, 3);
        applyProperty(control, "ForeColor", parts[0]);
        applyProperty(control, "Alignment", parts[1]);
        applyProperty(control, "Font3D", parts[2]);
    } else if (cls_ObjType::IsMessage(kind)) {
        applyProperty(control, "TextBackColor", itemvalues::split(group1, 1)[0]);
    }
    // Applied for every kind; empty parts leave the control unchanged.
    const QStringList display = itemvalues::split(imageDisplay, 2);
    applyProperty(control, "CopyStyle", display[0]);
    applyProperty(control, "Invert", display[1]);
}

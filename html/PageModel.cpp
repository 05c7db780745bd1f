/*
 * Turns a control's stored item strings into a PageObject, replacing each unreadable number or
 * colour with a fallback, and names click targets for the page set. Numbers are clamped to ±1e7,
 * so the twip and pixel arithmetic that follows stays finite.
 */
#include "html/PageModel.h"

#include "animation/cls_Explore.h"
#include "document/cls_ObjType.h"
#include "page/ColorNumber.h"
#include "page/ObjectLook.h"

#include "document/WorkFolderName.h"
#include "util/PathNames.h"

#include <algorithm>
#include <cmath>
#include <QFileInfo>

namespace {

// Far beyond any page, so that pixels and points computed from it stay whole numbers.
constexpr double Largest = 1e7;

double number(const QString &text, double fallback) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Example: "abc" gives the fallback, and "5e9" gives 1e7.
    return ok && std::isfinite(value) ? std::clamp(value, -Largest, Largest) : fallback;
}

int whole(const QString &text, int fallback) {
    // The cast truncates toward zero, so "2.9" gives 2.
    return int(number(text, fallback));
}

QColor colour(const QString &text, const QColor &fallback) {
    const QColor value = colornumber::fromText(text);
    return value.isValid() ? value : fallback;
}

} // namespace

QString PageObject::clickTargetName(const QString &workFolder, const QString &target) {
    const QString text = target.trimmed();
    // Text that contains "://" or "@" is taken as a Web or e-mail address and returned trimmed.
    if (text.contains(QLatin1String("://")) || text.contains(QLatin1Char('@'))) return text;
    // Only a file that is there: the last part of any other text ("data:text/html,...")
    // would pass for one.
    const std::optional<QString> file =
        WorkFolderName::resolve(workFolder, pathnames::fileName(text));
    // A target whose last part names a file in the work folder gives that bare name; otherwise the
    // trimmed text comes back unchanged.
    return file && QFileInfo(*file).isFile() ? QFileInfo(*file).fileName() : text;
}

PageObject PageObject::fromItems(int kind, const QString &object, const QString &font,
                                 const QString &group1, const QString &imageDisplay) {
    PageObject o;
    o.kind = kind;
    // Fields 0 to 3 are left, top, width and height in twips; fields 4 to 6 are the back colour,
    // the back style and the border style.
    const QStringList place = itemvalues::split(object, 9);
    o.place =
        QRectF(number(place[0], 0), number(place[1], 0), number(place[2], 0), number(place[3], 0));
    o.backColor = colour(place[4], QColor());
    o.backStyle = whole(place[5], 0);
    o.borderStyle = whole(place[6], 0);

    // Font fields: 0 face, 1 bold flag, 2 italic, 3 points, 4 strike, 5 underline, 6 weight.
    const QStringList f = itemvalues::split(font, 7);
    o.fontFace = f[0];
    o.fontPoints = number(f[3], 0);
    const int weight = whole(f[6], 0);
    // A weight from 1 to 1000 decides, so 700 is bold and 400 is not; 0 or an out-of-range weight
    // falls back to the bold flag.
    o.bold = weight >= 1 && weight <= 1000 ? weight >= 600 : itemvalues::isTrue(f[1]);
    o.italic = itemvalues::isTrue(f[2]);
    o.strike = itemvalues::isTrue(f[4]);
    o.underline = itemvalues::isTrue(f[5]);

    // Only titles and messages read Group1; other kinds keep foreColor, alignment and
    // textBackColor at their defaults.
    if (cls_ObjType::IsTitle(kind)) {
        const QStringList g = itemvalues::split(group1, 3);
        o.foreColor = colour(g[0], Qt::black);
        o.alignment = whole(g[1], 0);
        o.font3D = whole(g[2], 0);
    } else if (cls_ObjType::IsMessage(kind)) {
        o.textBackColor = colour(itemvalues::split(group1, 1)[0], Qt::white);
    }
    const QStringList display = itemvalues::split(imageDisplay, 2);
    o.copyStyle = whole(display[0], 0);
    return o;
}

void PageObject::takeExplore(const cls_Explore &explore) {
    explorePath = explore.points();
    explorePattern = explore.Pattern();
    exploreRepeat = explore.Repeat();
    exploreAfterRepeat = explore.AfterRepeat();
}

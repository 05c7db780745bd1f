/*
 * Chooses a style name for a font that has none. It scores every style of the font's family in the
 * font database against the font's weight, slant and width, and keeps the lowest score. Width is
 * judged from words in the style name, and slant by building a sample font of that style.
 */
#include "platform/FontStyle.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// Width is read only from these words in the style name, compared without regard to case.
bool namesOtherWidth(const QString &style) {
    static const QStringList widths = {
        QStringLiteral("Condensed"), QStringLiteral("Narrow"), QStringLiteral("Compressed"),
        QStringLiteral("Expanded"), QStringLiteral("Extended"), QStringLiteral("Wide")};
    for (const QString &width : widths)
        if (style.contains(width, Qt::CaseInsensitive)) return true;
    return false;
}

// Italic and oblique both slant; the font database's italic() tells only the first.
bool isSlanted(const QString &family, const QString &style) {
    // The point size only serves to build a font whose style can be read.
    return QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
}

bool isPlainWidth(const QFont &font) {
    return font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched;
}

} // namespace

QFont withMatchingStyleName(const QFont &font) {
    if (!font.styleName().isEmpty()) return font;
    const QString family = font.family();
    // Slant outweighs width, width outweighs the weight's distance.
    constexpr int kSlant = 100000;
    constexpr int kWidth = 10000;
    QString best;
    int bestScore = std::numeric_limits<int>::max();
    for (const QString &style : QFontDatabase::styles(family)) {
        int score = std::abs(QFontDatabase::weight(family, style) - font.weight());
        if (isSlanted(family, style) != (font.style() != QFont::StyleNormal)) score += kSlant;
        // The penalty applies when a plain-width font meets a width word, or when a stretched font
        // meets none.
        if (namesOtherWidth(style) == isPlainWidth(font)) score += kWidth;
        // Strict less-than keeps the first listed style when two scores tie.
        if (score < bestScore) {
            bestScore = score;
            best = style;
        }
    }
    QFont styled = font;
    // A family with no styles leaves the font as it was.
    if (!best.isEmpty()) styled.setStyleName(best);
    return styled;
}

} // namespace platform

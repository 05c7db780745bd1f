/*
 * Tests platform::withMatchingStyleName by passing its result to a non-native QFontDialog for each
 * installed family that has at least two styles, and checking that the dialog shows the same
 * family, weight and slant. offered finds which weight and slant pairs a family really has, so
 * only those pairs are tried, and it also reports whether one of them is of plain width. A second
 * test checks that a style name already set is returned unchanged.
 */
#include "platform/FontStyle.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontDialog>

namespace {

bool hasPlainStyleName(const QString &family) {
    for (const QString &style : QFontDatabase::styles(family))
        if (style == QLatin1String("Regular") || style == QLatin1String("Normal")) return true;
    return false;
}

// Whether the family has a style of this weight and slant, and one also of plain width.
struct Offer {
    bool any = false;
    bool plainWidth = false;
};

Offer offered(const QString &family, int weight, bool italic) {
    Offer offer;
    for (const QString &style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) == weight &&
            (QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal) == italic) {
            offer.any = true;
            // A family whose only styles of this weight and slant are condensed cannot avoid one,
            // so the condensed check below runs only when plainWidth is set.
            if (!style.contains(QLatin1String("Condensed"))) offer.plainWidth = true;
        }
    return offer;
}

// The font dialog opens on the style of the text's font, so OK without a change keeps it:
// also in families whose plain style is called neither "Regular" nor "Normal".
TEST(FontStyle, TheFontDialogPreselectsTheFontsOwnStyle) {
    const struct {
        QFont::Weight weight;
        bool italic;
    } cases[] = {
        {QFont::Normal, false},
        {QFont::Bold, false},
        {QFont::Normal, true},
        {QFont::Bold, true},
    };
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    int withoutPlainName = 0;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || QFontDatabase::styles(family).size() < 2)
            continue;
        if (!hasPlainStyleName(family)) ++withoutPlainName;
        for (const auto &c : cases) {
            const Offer offer = offered(family, c.weight, c.italic);
            if (!offer.any) continue;
            SCOPED_TRACE(family.toStdString() + " weight " + std::to_string(c.weight) +
                         (c.italic ? " italic" : ""));
            QFont text(family, 12, c.weight, c.italic);
            dialog.setCurrentFont(platform::withMatchingStyleName(text));
            const QFont shown = dialog.currentFont();
            EXPECT_EQ(shown.family(), family);
            EXPECT_EQ(shown.italic(), c.italic);
            EXPECT_EQ(shown.weight(), c.weight);
            if (offer.plainWidth)
                EXPECT_FALSE(shown.styleName().contains("Condensed"))
                    << shown.styleName().toStdString();
        }
    }
    // The skip comes after every family was checked, so failures above still count; it only marks
    // that no family without a Regular or Normal style was installed to exercise that case.
    if (withoutPlainName == 0) GTEST_SKIP() << "no installed family without a Regular style";
}

TEST(FontStyle, AStyleNameAlreadyGivenIsKept) {
    QFont named(QStringLiteral("DejaVu Serif"), 12);
    named.setStyleName(QStringLiteral("Condensed Bold"));
    EXPECT_EQ(platform::withMatchingStyleName(named).styleName(), "Condensed Bold");
}

} // namespace

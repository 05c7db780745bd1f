#pragma once

#include <QFont>

namespace platform {

// The font with the style name of its family that matches its weight, slant and width. A
// font dialog preselects a style by name; for a family with no "Normal" or "Regular" style
// it would otherwise take the first listed, such as "Condensed Italic".
QFont withMatchingStyleName(const QFont &font);

} // namespace platform

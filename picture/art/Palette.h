#pragma once

#include <QColor>

// The colours every interface picture is drawn from: slate neutrals for ink and paper,
// one tone per meaning (blue acts and moves, green adds and plays, red records and
// removes, amber marks and holds, violet writes, teal shows pictures).
namespace palette {

inline const QColor ink{0x33, 0x41, 0x55};     // glyphs
inline const QColor inkSoft{0x64, 0x74, 0x8B}; // outlines of paper
inline const QColor line{0x94, 0xA3, 0xB8};    // text lines, dashes
inline const QColor shade{0xE2, 0xE8, 0xF0};   // folds, things behind
inline const QColor paper{0xFF, 0xFF, 0xFF};
inline const QColor blue{0x25, 0x63, 0xEB};
inline const QColor blueDark{0x1E, 0x40, 0xAF};
inline const QColor blueLight{0x93, 0xC5, 0xFD};
inline const QColor blueSoft{0xDB, 0xEA, 0xFE};
inline const QColor green{0x16, 0xA3, 0x4A};
inline const QColor greenLight{0x86, 0xEF, 0xAC};
inline const QColor red{0xDC, 0x26, 0x26};
inline const QColor redLight{0xFC, 0xA5, 0xA5};
inline const QColor amber{0xF5, 0x9E, 0x0B};
inline const QColor amberDark{0xB4, 0x53, 0x09};
inline const QColor amberLight{0xFD, 0xE6, 0x8A};
inline const QColor violet{0x7C, 0x3A, 0xED};
inline const QColor violetDark{0x4C, 0x1D, 0x95};
inline const QColor teal{0x0D, 0x94, 0x88};
inline const QColor tealLight{0x99, 0xF6, 0xE4};
inline const QColor brand{0x4F, 0x46, 0xE5};
inline const QColor night{0x1E, 0x29, 0x3B}; // the one dark of the colourless icon

} // namespace palette

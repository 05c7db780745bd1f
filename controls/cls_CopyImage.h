#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Paints a picture into a box of a target image stretched, tiled or centred, mirrored and
// colour-inverted as set.
class cls_CopyImage {
public:
    enum Style { Stretch = 0, Tile = 1, Centre = 2 };

    int CopyStyle() const { return m_copyStyle; }
    // Callers keep the style to Stretch, Tile or Centre.
    void setCopyStyle(int style) { m_copyStyle = style; }
    bool FlipLeftRight() const { return m_flipLeftRight; }
    void setFlipLeftRight(bool flip) { m_flipLeftRight = flip; }
    bool FlipTopBottom() const { return m_flipTopBottom; }
    void setFlipTopBottom(bool flip) { m_flipTopBottom = flip; }
    bool Invert() const { return m_invert; }
    void setInvert(bool invert) { m_invert = invert; }

    // Stretch fills the box with the whole source. Tile repeats the source from the box's
    // corner, one cell more than fits (clipped by the target). Centre places it in the
    // middle; a source larger than the box shows its top-left part. Each cell is mirrored
    // in place. clearPicture first fills the target with clearColor. 0, or -1 for an empty
    // source or target.
    int Copy(const QImage &source, QImage &target, const QRect &box, bool clearPicture,
             const QColor &clearColor) const;

private:
    int m_copyStyle = Stretch;
    bool m_flipLeftRight = false;
    bool m_flipTopBottom = false;
    bool m_invert = false;
};

#pragma once

#include "Canvas.h"

#include <QHash>
#include <QString>

#include <functional>

// How one interface picture is drawn, by the loader method's name.
struct Artwork {
    int size = 24;  // logical pixels of the square picture
    int frames = 1; // above 1: an animated GIF
    int delay = 0;  // hundredths of a second per frame
    std::function<void(Canvas &, int frame)> draw;
};

using ArtBook = QHash<QString, Artwork>;

// A picture of one frame.
inline Artwork still(int size, std::function<void(Canvas &)> draw) {
    return {size, 1, 0, [draw](Canvas &c, int) { draw(c); }};
}

// The drawings, by the window that shows them.
void addToolpadArt(ArtBook &book);
void addPlayerArt(ArtBook &book);
void addSoundArt(ArtBook &book);
void addFormatArt(ArtBook &book);
void addListArt(ArtBook &book);
void addExploreArt(ArtBook &book);
void addFileArt(ArtBook &book);
void addIconArt(ArtBook &book);

ArtBook allArtworks();
// The pictures of list rows, by their file name in the program folder's "_symbol/". The
// list shows them at their own size, so they are drawn at one scale.
ArtBook rowArtworks();

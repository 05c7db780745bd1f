/*
 * Collects the drawings of every window into one book, keyed by the loader method's name.
 */
#include "ArtBook.h"

ArtBook allArtworks() {
    ArtBook book;
    addToolpadArt(book);
    addPlayerArt(book);
    addSoundArt(book);
    addFormatArt(book);
    addListArt(book);
    addExploreArt(book);
    addFileArt(book);
    addIconArt(book);
    return book;
}

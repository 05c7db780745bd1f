#pragma once

#include <QString>

// A page's music list, kept in the page's description (section "Music"). The page window
// holds the one the controller gives it.
class IPageMusic {
public:
    virtual ~IPageMusic() = default;
    // Clears the list and binds it to the page file.
    virtual void of_Register(const QString &pageFile) = 0;
    // Reads, or with save writes, the list: 0 or -1.
    virtual int of_Load(bool save) = 0;
    virtual void of_Clear() = 0;
    virtual int MusicCount() const = 0;
    // i from 1; a name in the work folder.
    virtual QString MusicFile(int i) const = 0;
    // i from 1; milliseconds.
    virtual int MusicLength(int i) const = 0;
    // Rounds of the whole list; 0 plays it for ever.
    virtual int PlayCount() const = 0;
    virtual bool PlayRandom() const = 0;
    // The folder the files lie in, ending with a separator.
    virtual QString WorkDir() const = 0;
};

#pragma once

// What the sound object needs of the audio pad window.
class ISoundPad {
public:
    virtual ~ISoundPad() = default;
    // Show the opened sound at these positions (milliseconds).
    virtual void of_Open(int currentPosition, int bookmarkPosition) = 0;
    virtual void of_Close() = 0;
    virtual void of_Stop() = 0;
    virtual int of_GetBookmarkPos() const = 0;
    // False while the pad window is not loaded.
    virtual bool of_HasWindow() const = 0;
};

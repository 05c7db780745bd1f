#pragma once

#include <QString>

// What a sound file name needs to know of the open mail (the mail controller answers).
class ISoundMailState {
public:
    virtual ~ISoundMailState() = default;
    // True while the mail is shown play-only with its voices compressed: the voices are
    // then played from the restored copies.
    virtual bool of_PlaysRestoredVoices() const = 0;
    virtual QString of_GetWorkFolder() const = 0;
};

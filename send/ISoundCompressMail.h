#pragma once

// What the Audio Compression dialog needs of the open mail (the mail controller answers).
class ISoundCompressMail {
public:
    virtual ~ISoundCompressMail() = default;
    virtual bool of_IsPlayOnly() const = 0;
    virtual bool CompressAudio() const = 0;
    // Marks the mail changed when the value differs.
    virtual void setCompressAudio(bool compress) = 0;
};

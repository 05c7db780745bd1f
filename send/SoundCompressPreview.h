#pragma once

#include <QString>

// What the Audio Compression dialog shows for one recording: its size, the size of its
// compressed copy in "Test/" and how far compression brings it down.
struct SoundCompressPreview {
    QString originalSize;   // "12.34" (thousands of bytes); empty when there is no file
    QString compressedSize; // the same for the ".qla" in "Test/"
    QString ratio;          // "50.1"; empty when not worth showing

    bool ratioShown() const { return !ratio.isEmpty(); }

    // Builds the preview pair first unless the mail is shown play-only (its pair is then
    // already there from the opening).
    static SoundCompressPreview of_Measure(const QString &recording, bool playOnly);
    // The recording as a recipient will hear it.
    static QString restoredCopy(const QString &recording);
    static QString compressedCopy(const QString &recording);
};

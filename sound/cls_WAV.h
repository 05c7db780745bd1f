#pragma once

#include <QString>

// Halves voice recordings and restores them with the lmWAV codec, which is bound by name
// on first use; a failed conversion is explained to the user in an error box.
class cls_WAV {
public:
    // Both return the codec's code: 0 when done, negative on failure (-1 when the codec
    // library cannot be loaded).
    int of_Encode(const QString &input, const QString &output);
    int of_Decode(const QString &input, const QString &output);
};

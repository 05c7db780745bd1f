#pragma once

#include "platform/media/PcmRecording.h"

#include <QString>

// RIFF WAVE files of PCM audio: 8, 16 and 32-bit integer or 32-bit float samples, any
// rate and channel count. Chunks other than the format and the data are skipped.
namespace wavefile {

// 0, or FileNotFound, FileRead, InvalidFile, UnsupportedFormat. A data chunk that claims
// more than the file holds is read as far as the file goes.
int read(const QString &path, media::PcmRecording &recording);
// 0 or FileWrite. The file is replaced whole or not at all.
int write(const QString &path, const media::PcmRecording &recording);
// The file's bytes.
QByteArray encode(const media::PcmRecording &recording);

} // namespace wavefile

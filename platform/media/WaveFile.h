#pragma once

#include "platform/media/IMediaControl.h"
#include "platform/media/PcmRecording.h"

#include <QString>

// RIFF WAVE files of PCM audio: 8, 16 and 32-bit integer or 32-bit float samples, any
// rate and channel count. Chunks other than the format and the data are skipped.
namespace wavefile {

// 0, or FileNotFound, FileRead, InvalidFile, UnsupportedFormat, or FileTooLarge (before
// anything is read) for a file of more than maxBytes. A data chunk that claims more than
// the file holds is read as far as the file goes.
int read(const QString &path, media::PcmRecording &recording,
         qint64 maxBytes = media::DefaultFileCeiling);
// 0 or FileWrite. The file is replaced whole or not at all.
int write(const QString &path, const media::PcmRecording &recording);
// The file's bytes.
QByteArray encode(const media::PcmRecording &recording);

} // namespace wavefile

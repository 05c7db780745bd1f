#pragma once

#include <QString>

namespace media {

// The media layer's error numbers; a command answers 0 or one of these. The program reads
// SequencerInUse by number, so that value stays as it is.
enum MediaError : int {
    NoError = 0,
    UnknownCommand = 257,
    MissingParameter,
    BadParameter,
    UnknownDevice,
    AliasInUse,
    NotOpen,
    UnsupportedFunction,
    FileNotFound,
    FileRead,
    FileWrite,
    InvalidFile,
    UnsupportedFormat,
    OutOfRange,
    NoOutputDevice,
    NoInputDevice,
    CannotRecordFormat,
    NoSoundFont,
    SynthesizerFailed,
    DecoderFailed,
    FileTooLarge,
    SequencerInUse = 337,
};

// The text shown after a failed command; empty for 0.
QString errorText(int error);

} // namespace media

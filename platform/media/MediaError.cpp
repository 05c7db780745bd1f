/*
 * Turns a MediaError number into the sentence shown after a failed command;
 * MediaControl::errorString returns this text unchanged.
 */
#include "platform/media/MediaError.h"

namespace media {

QString errorText(int error) {
    switch (error) {
    case NoError:
        // Success has no text, so callers can show the result only when it is non-empty.
        return {};
    case UnknownCommand:
        return QStringLiteral("The command is not known to the sound system.");
    case MissingParameter:
        return QStringLiteral("The command lacks a required value.");
    case BadParameter:
        return QStringLiteral("The command holds a value the sound system does not accept.");
    case UnknownDevice:
        return QStringLiteral("No sound device plays this kind of file.");
    case AliasInUse:
        return QStringLiteral("A sound device is already open under this name.");
    case NotOpen:
        return QStringLiteral("No sound device is open under this name.");
    case UnsupportedFunction:
        return QStringLiteral("This sound device cannot carry out the command.");
    case FileNotFound:
        return QStringLiteral("The sound file was not found.");
    case FileRead:
        return QStringLiteral("The sound file could not be read.");
    case FileWrite:
        // One number covers every way a write can fail, so the text names what the user can check.
        return QStringLiteral("The sound file could not be written. Check that the folder "
                              "exists, that you may write to it and that the disk is not full.");
    case InvalidFile:
        return QStringLiteral("The file is damaged or is not a sound file of its kind.");
    case UnsupportedFormat:
        return QStringLiteral("The sound file uses a format the sound system does not handle.");
    case OutOfRange:
        return QStringLiteral("The position lies outside the sound.");
    case NoOutputDevice:
        return QStringLiteral("No sound output is available.");
    case NoInputDevice:
        return QStringLiteral("No microphone or other sound input is available.");
    case CannotRecordFormat:
        return QStringLiteral("The sound input cannot record in the format of this file.");
    case NoSoundFont:
        return QStringLiteral("The General MIDI sound font is not installed.");
    case SynthesizerFailed:
        return QStringLiteral("The MIDI synthesizer could not be started.");
    case DecoderFailed:
        return QStringLiteral("The sound file could not be decoded.");
    // Answered when a file has more bytes than the ceiling set through setFileCeiling, which is 1
    // GiB unless changed.
    case FileTooLarge:
        return QStringLiteral("The sound file is larger than the program is set to open.");
    // MediaControl::open answers this when a MIDI file is opened while another sequencer device is
    // open.
    case SequencerInUse:
        return QStringLiteral("The MIDI sequencer is in use by another sound.");
    // Any other number, such as 999, gives "Unknown sound system error 999.", so an unlisted
    // number is still shown.
    default:
        return QStringLiteral("Unknown sound system error %1.").arg(error);
    }
}

} // namespace media

/*
 * Reads and writes RIFF WAVE files. read loads the whole file and walks its chunks from byte 12.
 * The last fmt chunk gives the format and the last data chunk gives the samples, and together they
 * build a PcmRecording. encode lays out a 44-byte header (46 for float) followed by the samples.
 * write hands those bytes to a QSaveFile, so the target changes only on commit.
 */
#include "platform/media/WaveFile.h"

#include "platform/media/MediaError.h"

#include <optional>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace wavefile {
namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

// Reads at a raw offset with no bounds check. Every caller first makes sure the bytes are there: a
// body of at least 16 bytes, 26 for the sub-format, or at + 8 within the file.
quint16 le16(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void put16(QByteArray &bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void put32(QByteArray &bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// Only these four pairs of tag and bit depth map to a sample type. Anything else, such as 24-bit
// PCM or 64-bit float, gives nullopt and is reported as UnsupportedFormat.
std::optional<media::SampleType> sampleType(quint16 tag, quint16 bits) {
    if (tag == FormatPcm && bits == 8) return media::SampleType::UInt8;
    if (tag == FormatPcm && bits == 16) return media::SampleType::Int16;
    if (tag == FormatPcm && bits == 32) return media::SampleType::Int32;
    if (tag == FormatFloat && bits == 32) return media::SampleType::Float;
    return std::nullopt;
}

// The format chunk's body, or an error.
int parseFormat(const QByteArray &body, media::PcmFormat &format) {
    if (body.size() < 16) return media::InvalidFile;
    quint16 tag = le16(body, 0);
    const quint16 channels = le16(body, 2);
    const quint32 rate = le32(body, 4);
    const quint16 blockAlign = le16(body, 12);
    const quint16 bits = le16(body, 14);
    // The extensible form names the real format in the first two bytes of its sub-format.
    if (tag == FormatExtensible && body.size() >= 26) tag = le16(body, 24);
    const auto type = sampleType(tag, bits);
    if (!type || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
        return media::UnsupportedFormat;
    format = {int(rate), int(channels), *type};
    // The stated block alignment must equal the frame size of the parsed format, so padded layouts
    // are refused.
    return blockAlign == format.bytesPerFrame() ? media::NoError : media::UnsupportedFormat;
}

} // namespace

int read(const QString &path, media::PcmRecording &recording, qint64 maxBytes) {
    QFile file(path);
    if (!file.exists()) return media::FileNotFound;
    if (!file.open(QIODevice::ReadOnly)) return media::FileRead;
    if (file.size() > maxBytes) return media::FileTooLarge;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return media::InvalidFile;

    std::optional<media::PcmFormat> format;
    QByteArray samples;
    // Each chunk is a 4-byte id and a 32-bit little-endian size, then its body. The loop goes on
    // only while a full 8-byte header fits.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = le32(bytes, at + 4);
        const QByteArray body = bytes.mid(at + 8, qMin<qint64>(size, bytes.size() - at - 8));
        if (id == "fmt ") {
            media::PcmFormat parsed;
            if (const int error = parseFormat(body, parsed)) return error;
            format = parsed;
        } else if (id == "data") {
            samples = body;
        }
        // A body of odd size is followed by a pad byte, so the step rounds up. For example, a
        // 7-byte chunk at 12 puts the next one at 12 + 8 + 7 + 1 = 28. A huge size moves past the
        // end and ends the loop.
        at += 8 + size + (size & 1);
    }
    // A file with no data chunk still loads, as an empty recording; a file with no fmt chunk does
    // not.
    if (!format) return media::InvalidFile;
    recording = media::PcmRecording(*format, samples);
    return media::NoError;
}

QByteArray encode(const media::PcmRecording &recording) {
    const media::PcmFormat &format = recording.format();
    const bool isFloat = format.sample == media::SampleType::Float;
    // Plain PCM keeps the 16-byte format chunk that every reader (and the codec) expects;
    // other formats carry the extra-size field.
    const quint32 formatSize = isFloat ? 18 : 16;
    const QByteArray &samples = recording.samples();
    // An odd sample count gets one zero byte. It is counted in the RIFF size but not in the data
    // chunk's size.
    const quint32 pad = samples.size() & 1;

    QByteArray bytes;
    bytes.reserve(28 + formatSize + samples.size() + pad);
    bytes.append("RIFF");
    // The RIFF size counts everything after itself: "WAVE", the fmt chunk's header and body, and
    // the data chunk's header, samples and pad.
    put32(bytes, 4 + 8 + formatSize + 8 + samples.size() + pad);
    bytes.append("WAVEfmt ");
    put32(bytes, formatSize);
    put16(bytes, isFloat ? FormatFloat : FormatPcm);
    put16(bytes, format.channels);
    put32(bytes, format.sampleRate);
    // Byte rate is the rate times the frame size; for example, 44100 Hz with a 4-byte frame gives
    // 176400.
    put32(bytes, format.sampleRate * format.bytesPerFrame());
    put16(bytes, format.bytesPerFrame());
    put16(bytes, format.bytesPerSample() * 8);
    // The float chunk's extra-size field, zero because nothing follows it.
    if (isFloat) put16(bytes, 0);
    bytes.append("data");
    put32(bytes, samples.size());
    bytes.append(samples);
    if (pad) bytes.append('\0');
    return bytes;
}

int write(const QString &path, const media::PcmRecording &recording) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return media::FileWrite;
    const QByteArray bytes = encode(recording);
    if (file.write(bytes) != bytes.size() || !file.commit()) return media::FileWrite;
    return media::NoError;
}

} // namespace wavefile

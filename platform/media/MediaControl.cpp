/*
 * Runs command strings against devices kept by lower-case alias. sendString parses the text, sends
 * open to open(), handles close itself and hands every other verb for a known alias to run(),
 * which maps it onto MediaDevice calls. Each device gets the volume of its line, Synthesizer for
 * the sequencer and WaveOut otherwise, when it opens and whenever setVolume changes that line; a
 * file is measured against the ceiling in force when it is opened.
 */
#include "platform/media/MediaControl.h"

#include "platform/media/MediaCommand.h"
#include "platform/media/MediaError.h"
#include "platform/media/MpegDevice.h"
#include "platform/media/SequencerDevice.h"
#include "platform/media/WaveDevice.h"

#include <algorithm>
#include <QFileInfo>

namespace media {
namespace {

enum class Kind { None, Wave, Sequencer, Mpeg };

Kind kindOfType(const QString &type) {
    if (type == QLatin1String("waveaudio")) return Kind::Wave;
    if (type == QLatin1String("sequencer")) return Kind::Sequencer;
    if (type == QLatin1String("mpegvideo")) return Kind::Mpeg;
    return Kind::None;
}

// Without a type the kind comes from the suffix in any case: song.MID goes to the sequencer, and
// an unknown suffix gives no device.
Kind kindOfFile(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wav")) return Kind::Wave;
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("midi") ||
        suffix == QLatin1String("rmi"))
        return Kind::Sequencer;
    if (suffix == QLatin1String("mp3")) return Kind::Mpeg;
    return Kind::None;
}

// A whole number of milliseconds, or -1.
qint64 number(const QString &text) {
    // "500" gives 500, while "-3", "1.5" and "abc" all give -1, which callers turn into
    // BadParameter.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
}

} // namespace

MediaControl::MediaControl(std::unique_ptr<IAudioBackend> backend)
    : m_backend(std::move(backend)) {}

// Devices hold a reference to the backend, so they are destroyed while it still exists.
MediaControl::~MediaControl() {
    m_devices.clear();
}

QString MediaControl::errorString(int error) const {
    return errorText(error);
}

int MediaControl::volume(VolumeLine line) const {
    return m_volumes[int(line)];
}

double MediaControl::lineVolume(VolumeLine line) const {
    // Maps 0 to 65535 onto 0.0 to 1.0; 32768 gives about 0.5.
    return double(m_volumes[int(line)]) / VolumeMaximum;
}

void MediaControl::setVolume(VolumeLine line, int value) {
    // Out-of-range values are clamped, and every open device on that line takes the new level at
    // once, including one that is playing.
    m_volumes[int(line)] = std::clamp(value, VolumeMinimum, VolumeMaximum);
    for (auto &[alias, open] : m_devices)
        if (open.line == line) open.device->setVolume(lineVolume(line));
}

QList<float> MediaControl::levels(const QString &alias, int count) const {
    const auto found = m_devices.find(alias.toLower());
    if (found == m_devices.end()) return {};
    // Only wave devices hold a recording to draw; a sequencer or MP3 alias answers empty, like an
    // unknown alias.
    const auto *wave = dynamic_cast<const WaveDevice *>(found->second.device.get());
    return wave ? wave->recording().levels(count) : QList<float>();
}

int MediaControl::sendString(const QString &text, QString &reply) {
    reply.clear();
    const MediaCommand command = MediaCommand::parse(text);
    if (command.verb == QLatin1String("open")) return open(command);
    // A blank string is UnknownCommand; a verb with no target is MissingParameter.
    if (command.target.isEmpty()) return command.verb.isEmpty() ? UnknownCommand : MissingParameter;
    if (command.verb == QLatin1String("close") &&
        command.target.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        m_devices.clear();
        return NoError;
    }
    const auto found = m_devices.find(command.target.toLower());
    if (found == m_devices.end()) return NotOpen;
    if (command.verb == QLatin1String("close")) {
        m_devices.erase(found);
        return NoError;
    }
    return run(command, found->second, reply);
}

int MediaControl::open(const MediaCommand &command) {
    QString element = command.target;
    QString type = command.type;
    const qsizetype bang = element.indexOf('!');
    // Requiring bang > 0 keeps a leading '!' from being read as an empty type: waveaudio!/a.wav
    // gives type waveaudio and element /a.wav.
    if (bang > 0) {
        type = element.left(bang).toLower();
        element = element.mid(bang + 1);
    }
    if (element.isEmpty()) return MissingParameter;
    // The alias defaults to the element itself, so opening the same file twice without an alias
    // fails with AliasInUse.
    const QString alias = (command.alias.isEmpty() ? element : command.alias).toLower();
    if (m_devices.count(alias)) return AliasInUse;

    // Only a bare new with no device prefix asks for an empty recording: open new with no type has
    // no kind and gets MissingParameter, and open new type sequencer gets UnsupportedFunction.
    const bool isNew = element.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0 && bang < 0;
    const Kind kind = type.isEmpty() ? kindOfFile(element) : kindOfType(type);
    if (kind == Kind::None) return type.isEmpty() && isNew ? MissingParameter : UnknownDevice;
    if (isNew && kind != Kind::Wave) return UnsupportedFunction;

    Open entry{nullptr, VolumeLine::WaveOut, kind == Kind::Sequencer};
    int error = NoError;
    switch (kind) {
    case Kind::Wave: {
        auto wave = std::make_unique<WaveDevice>(*m_backend);
        if (isNew)
            wave->createNew(voiceFormat());
        else
            error = wave->load(element, m_fileCeiling);
        entry.device = std::move(wave);
        break;
    }
    case Kind::Sequencer: {
        // Like the one MIDI port of a sound card, the synthesizer serves one sound at a time.
        for (const auto &[name, other] : m_devices)
            if (other.isSequencer) return SequencerInUse;
        auto sequencer = std::make_unique<SequencerDevice>(*m_backend);
        error = sequencer->load(element, m_fileCeiling);
        entry.device = std::move(sequencer);
        entry.line = VolumeLine::Synthesizer;
        break;
    }
    case Kind::Mpeg: {
        auto mpeg = std::make_unique<MpegDevice>(*m_backend);
        error = mpeg->load(element);
        entry.device = std::move(mpeg);
        break;
    }
    case Kind::None:
        break;
    }
    // On failure the half-made device goes away with entry, and the alias stays free.
    if (error) return error;
    // The volume is set before the entry is stored, so the first play already uses its line's
    // level.
    entry.device->setVolume(lineVolume(entry.line));
    m_devices.emplace(alias, std::move(entry));
    return NoError;
}

int MediaControl::run(const MediaCommand &command, Open &open, QString &reply) {
    MediaDevice &device = *open.device;
    const QString &verb = command.verb;
    if (verb == QLatin1String("play")) return device.play();
    if (verb == QLatin1String("stop")) {
        device.stop();
        return NoError;
    }
    if (verb == QLatin1String("record"))
        return device.record(!command.has(QStringLiteral("overwrite")));
    if (verb == QLatin1String("seek")) {
        const QString to = command.valueAfter(QStringLiteral("to"));
        if (to.isEmpty()) return MissingParameter;
        if (to == QLatin1String("start")) return device.seek(0);
        if (to == QLatin1String("end")) return device.seek(device.lengthMs());
        const qint64 ms = number(to);
        return ms < 0 ? BadParameter : device.seek(ms);
    }
    if (verb == QLatin1String("status")) {
        if (command.words.isEmpty()) return MissingParameter;
        // Only the first word counts, and ready answers true for any open device.
        const QString &item = command.words.first();
        if (item == QLatin1String("mode"))
            reply = device.modeName();
        else if (item == QLatin1String("position"))
            reply = QString::number(device.positionMs());
        else if (item == QLatin1String("length"))
            reply = QString::number(device.lengthMs());
        else if (item == QLatin1String("ready"))
            reply = QStringLiteral("true");
        else
            return BadParameter;
        return NoError;
    }
    if (verb == QLatin1String("delete")) {
        const QString from = command.valueAfter(QStringLiteral("from"));
        const QString to = command.valueAfter(QStringLiteral("to"));
        // A missing from is 0 and a missing to is the length, so delete v with neither passes the
        // whole sound to remove.
        const qint64 start = from.isEmpty() ? 0 : number(from);
        const qint64 end = to.isEmpty() ? device.lengthMs() : number(to);
        if (start < 0 || end < 0) return BadParameter;
        return device.remove(start, end);
    }
    if (verb == QLatin1String("save")) {
        // The file name comes from tail, not words, so its case is kept; one pair of surrounding
        // quotes is removed.
        QString path = command.tail.trimmed();
        if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"'))
            path = path.mid(1, path.size() - 2);
        return path.isEmpty() ? MissingParameter : device.save(path);
    }
    if (verb == QLatin1String("set")) {
        // Positions are always counted in milliseconds; that is the one time format.
        const QString format = command.valueAfter(QStringLiteral("format"));
        if (!command.has(QStringLiteral("time")) || format.isEmpty()) return MissingParameter;
        // Only time format milliseconds or ms succeed, and they change nothing.
        return format == QLatin1String("milliseconds") || format == QLatin1String("ms")
                   ? NoError
                   : BadParameter;
    }
    return UnknownCommand;
}

} // namespace media

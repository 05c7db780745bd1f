/*
 * Passes each command to the real media layer over a silent device with a manual clock, recording
 * it first and, on request, answering an error or a delayed "playing" instead.
 */
#include "RecordingMediaControl.h"

#include "platform/media/MediaError.h"

#include <utility>

namespace {

std::unique_ptr<media::SilentAudio> makeSilent(bool hasSoundCard, media::SilentAudio *&keep) {
    auto silent = std::make_unique<media::SilentAudio>(hasSoundCard);
    silent->clock().setManual();
    keep = silent.get();
    return silent;
}

} // namespace

// m_silent is declared before m_real, so makeSilent's write to it stands.
RecordingMediaControl::RecordingMediaControl(bool hasSoundCard)
    : m_real(makeSilent(hasSoundCard, m_silent)) {}

void RecordingMediaControl::failCommands(const QString &prefix, int error) {
    m_failPrefix = prefix;
    m_failError = error;
}

int RecordingMediaControl::sendString(const QString &command, QString &reply) {
    m_commands << command;
    if (!m_failPrefix.isEmpty() && command.startsWith(m_failPrefix)) {
        reply.clear();
        return m_failError;
    }
    // slowStop(3) followed by a "stop " gives three "playing" answers; zeroing m_slowStop limits
    // that to one stop.
    if (command.startsWith(QLatin1String("stop "))) m_stillPlaying = std::exchange(m_slowStop, 0);
    const int error = m_real.sendString(command, reply);
    if (error == media::NoError && m_stillPlaying > 0 &&
        command.startsWith(QLatin1String("status ")) && command.contains(QLatin1String(" mode"))) {
        --m_stillPlaying;
        reply = QStringLiteral("playing");
    }
    return error;
}

#include "RecordingMediaControl.h"

namespace {

std::unique_ptr<media::SilentAudio> makeSilent(bool hasSoundCard, media::SilentAudio *&keep) {
    auto silent = std::make_unique<media::SilentAudio>(hasSoundCard);
    silent->clock().setManual();
    keep = silent.get();
    return silent;
}

} // namespace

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
    return m_real.sendString(command, reply);
}

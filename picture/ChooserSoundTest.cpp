/*
 * Plays one test sound through the media control's string commands under a fixed alias; m_open
 * records whether that alias is open, so stop closes it at most once.
 */
#include "picture/ChooserSoundTest.h"

#include "platform/media/MediaService.h"

namespace {

const QString kAlias = QStringLiteral("choosertest");

int send(const QString &command) {
    QString reply;
    // The reply text is ignored; only the error code is returned.
    return media::mediaControl().sendString(command, reply);
}

} // namespace

ChooserSoundTest::~ChooserSoundTest() {
    stop();
}

int ChooserSoundTest::play(const QString &file) {
    // The previous sound is closed first so the alias is free to open again.
    stop();
    if (const int error = send(QStringLiteral("open ") + file + QStringLiteral(" alias ") + kAlias))
        return error;
    m_open = true;
    const int error = send(QStringLiteral("play ") + kAlias);
    // When play fails, the alias that was just opened is closed again.
    if (error) stop();
    return error;
}

void ChooserSoundTest::stop() {
    if (!m_open) return;
    m_open = false;
    send(QStringLiteral("close ") + kAlias);
}

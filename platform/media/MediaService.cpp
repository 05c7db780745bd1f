/*
 * Picks the audio backend and hands out the program's media control: an installed one if there is
 * one, otherwise one built on first use over the default backend.
 */
#include "platform/media/MediaService.h"

#include "platform/media/MediaControl.h"
#include "platform/media/MpegDevice.h"
#include "platform/media/QtAudio.h"
#include "platform/media/SilentAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace media {
namespace {

IMediaControl *g_installed = nullptr;

} // namespace

std::unique_ptr<IAudioBackend> createDefaultBackend() {
    // QUILLO_AUDIO set to null, in any case, forces the silent backend even when audio outputs
    // exist.
    if (qEnvironmentVariable("QUILLO_AUDIO").compare(QLatin1String("null"), Qt::CaseInsensitive) ==
        0)
        return std::make_unique<SilentAudio>(true);
    // Before Qt Multimedia picks its back-end on first use.
    preferFfmpegBackend();
    if (QMediaDevices::audioOutputs().isEmpty()) return std::make_unique<SilentAudio>(false);
    return std::make_unique<QtAudio>();
}

IMediaControl &mediaControl() {
    if (g_installed) return *g_installed;
    // Built once, on the first call made while no control is installed, so the backend is chosen
    // then and kept.
    static MediaControl defaultControl(createDefaultBackend());
    return defaultControl;
}

IMediaControl *setMediaControl(IMediaControl *control) {
    return std::exchange(g_installed, control);
}

} // namespace media

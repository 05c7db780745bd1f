#include "platform/media/PcmDevice.h"

#include <QBuffer>

namespace media {

std::unique_ptr<QIODevice> PcmDevice::openStream(qint64 fromMs, int &error) {
    error = 0;
    // The buffer shares the samples; edits after this point copy them first.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(m_recording.samples());
    buffer->open(QIODevice::ReadOnly);
    buffer->seek(m_recording.format().bytesForMs(fromMs));
    return buffer;
}

} // namespace media

/*
 * Builds each sound test's work folder under a temporary directory and provides helpers that write
 * and read voice-format wave files and filter the recorded commands.
 */
#include "SoundTestBase.h"

#include "locale/MessageCatalogue.h"
#include "platform/media/MediaError.h"
#include "platform/media/WaveFile.h"
#include "tests/platform/media/TestSounds.h"

#include <QDir>
#include <QFile>

SoundTestBase::SoundTestBase() : threeSeconds(test_sounds::noise(3 * Rate)) {
    EXPECT_TRUE(localization::installMessageCatalogue());
    // The trailing slash lets work(name) join by plain concatenation, and work("") is the folder
    // itself.
    m_work = m_dir.filePath("work folder") + '/';
    QDir().mkpath(m_work);
}

QString SoundTestBase::voice(const QString &name, const QByteArray &samples) const {
    wavefile::write(work(name), media::PcmRecording(media::voiceFormat(), samples));
    return work(name);
}

QByteArray SoundTestBase::samplesOf(const QString &file) const {
    media::PcmRecording recording;
    EXPECT_EQ(wavefile::read(file, recording), media::NoError) << file.toStdString();
    EXPECT_EQ(recording.format(), media::voiceFormat());
    return recording.samples();
}

QByteArray SoundTestBase::bytesOf(const QString &file) {
    QFile f(file);
    // A file that cannot be opened reads as empty, like a zero-byte file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList SoundTestBase::sent(const QString &prefix) const {
    QStringList found;
    // Matches keep the order in which they were sent.
    for (const QString &command : media.commands())
        if (command.startsWith(prefix)) found << command;
    return found;
}

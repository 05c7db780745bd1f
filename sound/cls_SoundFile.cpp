/*
 * Stores a sound's name and works out which file is actually played for it.
 */
#include "sound/cls_SoundFile.h"

#include "sound/ISoundMailState.h"
#include "util/PathNames.h"

QString cls_SoundFile::SoundFile() const {
    if (!m_isWav || !m_mail || !m_mail->of_PlaysRestoredVoices()) return m_soundFile;
    QString folder = pathnames::filePath(m_soundFile);
    // A bare name takes the mail's work folder.
    if (folder.isEmpty()) folder = pathnames::fixPath(m_mail->of_GetWorkFolder());
    return folder + QStringLiteral("Test/") + pathnames::fileName(m_soundFile);
}

void cls_SoundFile::setSoundFile(const QString &file) {
    m_soundFile = file;
    // ".wav" and ".WAV" both count as WAVE.
    m_isWav = !file.isEmpty() && pathnames::extension(file).toUpper() == QLatin1String("WAV");
}

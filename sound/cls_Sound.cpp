/*
 * Drives one cls_MCI device, created on first use, for the program's current sound and keeps the
 * audio pad in step with it. of_Open saves a modified recording, closes the old sound, records the
 * new file's flags and opens the device unless the opening is deferred. of_KeepStatus and
 * of_RestoreStatus bracket a passing sound by saving the page voice's file, position, mode and
 * bookmark, then reopening it. of_Open, of_Close and of_KeepStatus check busy() first, because the
 * device lets events run while it waits. m_alive lets of_Stop learn whether such an event
 * destroyed the object.
 */
#include "sound/cls_Sound.h"

#include "platform/AppFolder.h"
#include "sound/cls_MCI.h"
#include "sound/ISoundPad.h"
#include "util/cls_Dir.h"
#include "util/cls_File.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>

cls_Sound::cls_Sound(media::IMediaControl *control) : m_control(control) {}

cls_Sound::~cls_Sound() {
    *m_alive = false;
    of_UnRegister();
}

bool cls_Sound::busy() const {
    return m_device && m_device->of_IsBusy();
}

cls_MCI &cls_Sound::device() {
    // Built with the same control on first use, and again after of_UnRegister dropped it.
    if (!m_device) m_device = std::make_unique<cls_MCI>(m_control);
    return *m_device;
}

void cls_Sound::of_UnRegister() {
    if (m_device) m_device->of_Close();
    m_device.reset();
    m_pad = nullptr;
}

QString cls_Sound::initialFile() {
    return platform::appFolder() + QStringLiteral("html/_Internal/$QLO$_ZeroLength.wav");
}

int cls_Sound::of_CopyInitialFile(const QString &target, bool overwrite) {
    if (QFileInfo(target).suffix().toLower() != QLatin1String("wav")) return -1;
    // An existing target is left alone unless overwrite, and that counts as done.
    if (QFileInfo::exists(target) && !overwrite) return 0;
    return cls_File().of_Copy(initialFile(), target, false);
}

QString cls_Sound::of_New(const QString &workFolder) {
    const QString name =
        cls_Dir().of_GetTempFileName(workFolder, QStringLiteral("snd"), QStringLiteral("wav"));
    if (name.isEmpty()) return {};
    // A failed copy removes the temporary file so no broken voice is left behind.
    if (of_CopyInitialFile(name, true) != 0) {
        QFile::remove(name);
        return {};
    }
    return name;
}

int cls_Sound::of_Open(const QString &file, bool editOnly, bool needKeep, int currentPosition,
                       int bookmarkPosition) {
    if (file.isEmpty() || busy()) return -1;
    // Opening another sound closes the device; a recording that cannot be saved first
    // stays open rather than being thrown away.
    if (m_device && m_device->of_IsModified() && device().of_Save() != 0) return -1;
    of_Close();
    // A missing .wav gets the empty starting recording so the device can open it; a failed copy is
    // not checked here.
    if (file.right(4).toLower() == QLatin1String(".wav") && !QFileInfo::exists(file))
        of_CopyInitialFile(file, false);
    m_soundFile = file;
    m_editOnly = editOnly;
    m_needKeep = needKeep;
    // Only the page voice caches its length at the open.
    m_mainSound = needKeep;
    m_isWav = file.right(4).toLower() == QLatin1String(".wav");
    device().of_SetFile(file);
    m_openFailed = false;
    // With the pad not shown, the file is only stored and 0 returned; of_OpenDefault opens it
    // later.
    if (editOnly && !(m_pad && m_pad->of_HasWindow())) return 0;
    if (device().of_Open() != 0) {
        // Marked so of_OpenDefault and of_GetLength do not repeat the failure.
        m_openFailed = true;
        return -1;
    }
    m_cachedLength = m_mainSound ? device().of_GetLength() : 0;
    if (m_pad) m_pad->of_Open(currentPosition, bookmarkPosition);
    return 0;
}

int cls_Sound::of_OpenDefault() {
    if (m_soundFile.isEmpty() || m_openFailed) return -1;
    const int mode = of_GetMode();
    // Mode 0 (nothing answers) or not ready means the sound still needs opening; any other mode
    // means it is open.
    if (mode != cls_MCI::ModeNotReady && mode != 0) return 0;
    return of_Open(m_soundFile, true, true, 0, 0);
}

int cls_Sound::of_Close() {
    if (busy()) return -1;
    m_isWav = false;
    if (m_pad) m_pad->of_Close();
    return m_device ? m_device->of_Close() : 0;
}

int cls_Sound::of_Play(int startFrom, bool play) {
    int start = startFrom;
    if (start == -1) {
        start = of_GetPosition();
        if (start == -1) return -1;
        // At the end it restarts: position 5000 of length 5000 plays from 0.
        if (start == of_GetLength()) start = 0;
    }
    device().of_Seek(QString::number(start));
    // The device may need a moment before it reports playing; a few tries are enough.
    for (int tries = 0; tries < 11; ++tries) {
        if (device().of_Play() != 0) return -1;
        if (of_GetMode() == cls_MCI::ModePlaying) break;
    }
    // With play false the sound is stopped right after starting, so the call serves to position
    // it.
    if (!play) device().of_Stop();
    return 0;
}

int cls_Sound::of_Stop() {
    // The device's wait lets events run; one of them may end this object.
    const std::shared_ptr<bool> alive = m_alive;
    device().of_Stop();
    if (*alive && m_pad) m_pad->of_Stop();
    return 0;
}

int cls_Sound::of_Record(bool insert) {
    return device().of_Record(insert);
}

int cls_Sound::of_Delete(bool toEnd) {
    return device().of_Delete(toEnd);
}

int cls_Sound::of_Wind(bool toBeginning) {
    return device().of_Seek(toBeginning ? QStringLiteral("start") : QStringLiteral("end"));
}

int cls_Sound::of_Seek(float percent) {
    const int length = of_GetLength();
    // For example 25% of 8000 ms seeks to 2000; a length of -1 clamps every seek to 0.
    const double ms = std::clamp(double(percent) * 0.01 * length, 0.0, double(std::max(length, 0)));
    return device().of_Seek(QString::number(qRound64(ms)));
}

float cls_Sound::of_GetRelativePos() {
    const int length = of_GetLength();
    if (length <= 0) return 0;
    // For example 2000 of 8000 ms gives 25.
    return float(of_GetPosition()) * 100.0f / float(length);
}

int cls_Sound::of_GetPosition() {
    return device().of_GetPosition();
}

int cls_Sound::of_GetMode() {
    return device().of_GetMode();
}

bool cls_Sound::of_IsPlaying() {
    return of_GetMode() == cls_MCI::ModePlaying;
}

int cls_Sound::of_GetLength() {
    const int length = device().of_GetLength();
    if (length != -1) return length;
    // The page voice falls back to the length read at its open.
    if (m_mainSound && m_cachedLength > 0) return m_cachedLength;
    if (of_GetMode() != 0 || m_soundFile.isEmpty() || m_openFailed) return -1;
    // Nothing is open: look the length up in the file itself.
    device().of_SetFile(m_soundFile);
    if (device().of_Open() != 0) {
        m_openFailed = true;
        return -1;
    }
    const int fileLength = device().of_GetLength();
    // Closed again so the lookup leaves no device open.
    device().of_Close();
    return fileLength;
}

int cls_Sound::of_Save() {
    // With no file or its folder gone, nothing is saved and the call counts as done.
    if (m_soundFile.isEmpty() || !QFileInfo(QFileInfo(m_soundFile).absolutePath()).isDir())
        return 0;
    return device().of_Save();
}

int cls_Sound::of_KeepStatus() {
    if (!m_needKeep) return 0;
    if (busy()) return -1;
    m_held.file = m_soundFile;
    m_held.position = of_GetPosition();
    m_held.mode = of_GetMode();
    m_held.bookmark = m_pad ? m_pad->of_GetBookmarkPos() : 0;
    // A failed save leaves m_needKeep set, so a later keep tries again.
    if (of_Save() != 0) return -1;
    m_needKeep = false;
    return 0;
}

int cls_Sound::of_RestoreStatus() {
    // With nothing held, or the held voice already open, there is nothing to restore.
    if (m_held.file.isEmpty() || m_held.file == m_soundFile) return 0;
    if (of_Open(m_held.file, false, true, m_held.position, m_held.bookmark) != 0) return -1;
    if (m_held.mode == cls_MCI::ModePlaying && of_Play(m_held.position, true) != 0) return -1;
    // Cleared only on success, so a failed restore can be tried again.
    m_held = {};
    return 0;
}

QList<float> cls_Sound::of_GetLevels(int count) {
    return device().of_GetLevels(count);
}

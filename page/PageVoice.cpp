/*
 * Handles a page's recorded voice file and its music list through the page controller: adding a
 * chosen audio file, removing the audio, and copying voice and music to a folder the user picks.
 * The methods return 0 on success and -1 on failure or cancel, except that a declined removal
 * returns 0.
 */
#include "page/PageVoice.h"

#include "page/IPageController.h"
#include "page/IPageOwner.h"
#include "platform/Messages.h"
#include "sound/IPageMusic.h"
#include "util/cls_Dir.h"
#include "util/cls_File.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <QFileInfo>

bool PageVoice::holdsSound(const QString &file) {
    const QFileInfo info(file);
    // A file under 1000 bytes counts as holding no sound.
    return !file.isEmpty() && info.isFile() && info.size() >= 1000;
}

bool PageVoice::hasVoice() const {
    return holdsSound(m_file);
}

int PageVoice::addAudioFile(IPageController *controller, IPageOwner *owner) {
    // m_file must name the voice file before the user is asked anything.
    if (!controller || !owner || m_file.isEmpty()) return -1;
    if (hasVoice() && platform::showMessage(QStringLiteral("msg_SureToReplaceAudio"), {},
                                            platform::MsgIcon::Question,
                                            platform::MsgButtons::YesNo, 2) != platform::MsgYes)
        return -1;
    const QString chosen =
        owner->chooseMedia(QStringLiteral("Sound;Choose"), controller->of_GetWorkDir());
    if (chosen.isEmpty()) return -1;
    // The sound is closed during the copy and reopened whether or not the copy succeeded, so the
    // controller has the file open afterwards.
    controller->of_SoundClose();
    QString error;
    const bool copied = filecopy::copy(chosen, m_file, error);
    controller->of_SoundOpen(m_file, true);
    if (!copied) return -1;
    controller->markMailChanged();
    return 0;
}

int PageVoice::removeAudio(bool confirm, IPageController *controller, IPageMusic *music) {
    if (confirm &&
        platform::showText(
            QStringLiteral("Sure to remove your audio contents (both speech and music)?"),
            platform::MsgIcon::Question, platform::MsgButtons::YesNo, 2) != platform::MsgYes)
        return 0;
    if (!controller || controller->of_SoundClose() != 0) return -1;
    // of_SoundCopyInitialFile is called only when the file holds sound.
    if (hasVoice()) controller->of_SoundCopyInitialFile(m_file);
    if (controller->of_SoundOpen(m_file, true) != 0) return -1;
    // Music is cleared only when the list has tracks.
    if (music && music->MusicCount() > 0) music->of_Clear();
    controller->markMailChanged();
    return 0;
}

void PageVoice::saveAudioAs(IPageController *controller, IPageMusic *music) {
    if (controller) controller->of_SoundSave();
    // An empty folder means the choice was cancelled.
    const QString folder = pathnames::fixPath(cls_Dir().of_ChooseDir(QString()));
    if (folder.isEmpty()) return;
    QStringList sources;
    if (hasVoice()) sources.append(m_file);
    if (music && controller) {
        const QString work = pathnames::fixPath(controller->of_GetWorkDir());
        // Music tracks are numbered from 1 and named relative to the work folder.
        for (int i = 1; i <= music->MusicCount(); ++i)
            sources.append(work + music->MusicFile(i));
    }
    const cls_File files;
    QStringList copied;
    for (const QString &source : sources) {
        const QString target = folder + pathnames::fileName(source);
        // Sources that of_NeedUpdate says need no update are skipped and not listed as saved.
        if (!files.of_NeedUpdate(source, target)) continue;
        QString error;
        if (filecopy::copy(source, target, error)) copied.append(target);
    }
    platform::showText(copied.isEmpty()
                           ? QStringLiteral("No file has been saved.")
                           : QStringLiteral("File(s) have been saved to your computer as: ") +
                                 copied.join(QStringLiteral(", ")));
}

/*
 * Drives one sound file through text commands to a media control interface, all addressed by the
 * object's alias: opening by file type, play, stop, record, seek, delete, save and status queries.
 * Every command goes through send(), which keeps the last error and reply and can show a warning
 * box. Open and stop let events run while they wait, so m_busy refuses other commands meanwhile,
 * and a shared alive flag tells them if the object was destroyed. With no output device most
 * operations do nothing and return 0. m_modified marks a recording or deletion not yet saved.
 */
#include "sound/cls_MCI.h"

#include "platform/media/IMediaControl.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaService.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "sound/cls_SoundVolume.h"
#include "sound/SoundLimits.h"
#include "util/cls_Dir.h"
#include "util/cls_File.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// Added to a warning only when the error is media::SequencerInUse.
const QString Tip = QStringLiteral(
    "Tip: If another tool, such as your Web browser, Outlook, or music player, is playing "
    "music, please close it or wait till it's finished.");

// Missing and empty files are opened and saved as new recordings.
bool isEmptyFile(const QString &path) {
    const QFileInfo info(path);
    return !info.exists() || info.size() == 0;
}

} // namespace

// A null control makes every call use media::mediaControl() instead.
cls_MCI::cls_MCI(media::IMediaControl *control) : m_control(control) {}

// Clearing the flag first lets a send or wait loop still on the stack return -1 without touching
// this object again.
cls_MCI::~cls_MCI() {
    *m_alive = false;
    // Dropped while it waits: the sound it stops is not left open behind it. (An open still
    // under way is closed by the next open, which closes the alias first.)
    if (m_busy) send(QStringLiteral("close ") + alias() + QStringLiteral(" wait"));
}

media::IMediaControl &cls_MCI::control() const {
    return m_control ? *m_control : media::mediaControl();
}

// Created on first play or stop, against the same control the commands go to.
cls_SoundVolume &cls_MCI::volume() {
    if (!m_volume) m_volume = std::make_unique<cls_SoundVolume>(control());
    return *m_volume;
}

bool cls_MCI::of_HasSoundCard() const {
    return control().outputCount() > 0;
}

QString cls_MCI::displayName() const {
    // Paths are passed whole, so there is no second, short form to show beside it.
    return QLatin1Char('\'') + m_file + QLatin1Char('\'');
}

// Returns true for error code 0. An empty errorText makes a failure silent, though m_error still
// holds the code. On success the reply is kept to its first 255 characters; on failure it is
// cleared.
bool cls_MCI::send(const QString &command, const QString &errorText, const QString &errorKey) {
    QString reply;
    // An open that decodes lets events run; one of them may end this object.
    const std::shared_ptr<bool> alive = m_alive;
    const int error = control().sendString(command, reply);
    if (!*alive) return false;
    m_error = error;
    if (m_error == 0) {
        m_reply = reply.left(255);
        return true;
    }
    m_reply.clear();
    if (!errorText.isEmpty()) warn(command, m_error, errorText, errorKey);
    return false;
}

// The box shows errorText, then on a new line the command in brackets after the localised word for
// command, then the interface's own text for the error code.
void cls_MCI::warn(const QString &command, int error, const QString &errorText,
                   const QString &errorKey) {
    QString text = errorText + QStringLiteral("\r\n[") +
                   platform::messageText(QStringLiteral("msg_Command")) + QStringLiteral(": ") +
                   command + QStringLiteral("]: ") + control().errorString(error);
    if (error == media::SequencerInUse) text += QStringLiteral("\r\n\r\n") + Tip;
    platform::MessageBoxRequest request;
    request.key = errorKey;
    request.text = text;
    request.title = platform::programTitle();
    request.icon = platform::MsgIcon::Exclamation;
    platform::messageBox().show(request);
}

// Stops any current play first and fails if that stop does not finish. m_modified is cleared at
// the start, before the open can fail.
int cls_MCI::of_Open() {
    if (m_busy) return -1;
    m_modified = false;
    if (!of_HasSoundCard()) return 0;
    if (of_Stop() != 0) return -1;

    const QString openKey = QStringLiteral("msg_FailedToOpenAudioDevice");
    const QString tail = QStringLiteral(" alias ") + alias() + QStringLiteral(" wait");
    QString command;
    QString errorText = platform::messageText(openKey);
    // A missing or empty file opens a new wave recording, and its error text names no file.
    if (isEmptyFile(m_file)) {
        command = QStringLiteral("open new type waveaudio") + tail;
    } else {
        // The lowercased extension picks the device: mp3 opens by type MPEGVideo, wav the
        // waveaudio device, mid, midi and rmi the sequencer, and any other the unknown device.
        const QString extension = QFileInfo(m_file).suffix().toLower();
        if (extension == QLatin1String("mp3"))
            command = QStringLiteral("open ") + m_file + QStringLiteral(" type MPEGVideo") + tail;
        else if (extension == QLatin1String("wav"))
            command = QStringLiteral("open waveaudio!") + m_file + tail;
        else if (extension == QLatin1String("mid") || extension == QLatin1String("midi") ||
                 extension == QLatin1String("rmi"))
            command = QStringLiteral("open sequencer!") + m_file + tail;
        else
            command = QStringLiteral("open unknown") + m_file + tail;
        errorText += QLatin1Char(' ') + platform::messageText(QStringLiteral("msg_ForFile")) +
                     QLatin1Char(' ') + displayName();
    }

    // The ceiling is reread from the settings on every open and handed to the control before the
    // open command.
    const qint64 ceiling = SoundLimits::fromSettings().fileBytes;
    control().setFileCeiling(ceiling);
    // Decoding an MP3 lets events run, as a stop does; the same guard covers the open.
    const std::shared_ptr<bool> alive = m_alive;
    m_busy = true;
    bool opened = false;
    // At most two tries. Each first closes the alias without a warning, so a device left open
    // under it does not block the new open.
    for (int attempt = 1; attempt <= 2 && !opened; ++attempt) {
        send(QStringLiteral("close ") + alias() + QStringLiteral(" wait"));
        opened = send(command);
        if (!*alive) return -1;
        // The media layer refuses such a file before reading it; a second try would too.
        if (!opened && m_error == media::FileTooLarge) break;
    }
    m_busy = false;
    // A file over the limit gets its own message, with the file's name, its size and the ceiling
    // in bytes, instead of the general open warning.
    if (!opened && m_error == media::FileTooLarge) {
        platform::showMessage(
            QStringLiteral("msg_SoundFileTooLarge"),
            {displayName(), QString::number(QFileInfo(m_file).size()), QString::number(ceiling)},
            platform::MsgIcon::Exclamation);
        return -1;
    }
    // One box for the open, after the second try has failed too.
    if (!opened) {
        warn(command, m_error, errorText, openKey);
        return -1;
    }
    // With the time format in milliseconds, the position, length, seek and delete values are all
    // milliseconds.
    const QString formatKey = QStringLiteral("msg_FailedToSetTimeFormat");
    if (!send(QStringLiteral("set ") + alias() + QStringLiteral(" time format milliseconds wait"),
              platform::messageText(formatKey), formatKey))
        return -1;
    return 0;
}

// m_modified is cleared only when the close succeeds.
int cls_MCI::of_Close() {
    if (m_busy) return -1;
    if (!of_HasSoundCard()) return 0;
    if (!send(QStringLiteral("close ") + alias() + QStringLiteral(" wait"))) return -1;
    m_modified = false;
    return 0;
}

// Raises the volume to its maximum before playing; of_Stop restores it. The play command has no
// wait, so it returns while the sound plays.
int cls_MCI::of_Play() {
    if (m_busy) return -1;
    if (!of_HasSoundCard()) return 0;
    volume().of_SetMaxVolume();
    const QString key = QStringLiteral("msg_FailedToPlayAudio");
    return send(QStringLiteral("play ") + alias(), platform::messageText(key), key) ? 0 : -1;
}

// Returns 0 at once when the mode reads 0. Otherwise it sends the stop and polls the mode, with up
// to 50 ms of events each turn, until it reads stopped or 0. After 10 seconds it gives -1, and a
// destroyed object ends the wait with -1.
int cls_MCI::of_Stop() {
    if (m_busy) return -1;
    if (!of_HasSoundCard()) return 0;
    volume().of_RestoreVolume();
    if (of_GetMode() == 0) return 0;
    send(QStringLiteral("stop ") + alias() + QStringLiteral(" wait"));
    // The device may take a moment to come to rest; the user interface stays alive meanwhile.
    // A device that never does is given up on rather than waited for forever.
    const std::shared_ptr<bool> alive = m_alive;
    m_busy = true;
    QDeadlineTimer deadline(10000);
    int result = 0;
    for (int mode = of_GetMode(); mode > 0 && mode != ModeStopped; mode = of_GetMode()) {
        if (deadline.hasExpired()) {
            result = -1;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!*alive) return -1;
    }
    m_busy = false;
    return result;
}

// Stops any play first, then records with insert or overwrite as chosen; a started recording marks
// the sound modified.
int cls_MCI::of_Record(bool insert) {
    if (m_busy) return -1;
    if (!of_HasSoundCard()) return 0;
    if (of_Stop() != 0) return -1;
    const QString key = QStringLiteral("msg_FailedToRecord");
    const QString command = QStringLiteral("record ") + alias() +
                            (insert ? QStringLiteral(" insert") : QStringLiteral(" overwrite"));
    if (!send(command, platform::messageText(key), key)) return -1;
    m_modified = true;
    return 0;
}

// start and end pass through in any letter case. Anything else is read as a number and rounded, so
// ' 1500.6 ' seeks to 1501 and text that is not a number seeks to 0.
int cls_MCI::of_Seek(const QString &position) {
    if (m_busy) return -1;
    if (!of_HasSoundCard()) return 0;
    const QString trimmed = position.trimmed();
    QString target = trimmed;
    if (trimmed.compare(QLatin1String("start"), Qt::CaseInsensitive) != 0 &&
        trimmed.compare(QLatin1String("end"), Qt::CaseInsensitive) != 0)
        target = QString::number(qRound64(trimmed.toDouble()));
    return send(QStringLiteral("seek ") + alias() + QStringLiteral(" to ") + target) ? 0 : -1;
}

// The reply is lowercased and matched against the table in order, so 'stopped' gives ModeStopped;
// a failed query or an unknown word gives 0.
int cls_MCI::of_GetMode() {
    if (!of_HasSoundCard()) return 0;
    if (!send(QStringLiteral("status ") + alias() + QStringLiteral(" mode wait"))) return 0;
    const QString reply = m_reply.toLower();
    const std::pair<const char *, int> modes[] = {
        {"open", ModeOpen},        {"stop", ModeStopped}, {"play", ModePlaying},
        {"record", ModeRecording}, {"seek", ModeSeeking}, {"pause", ModePaused},
    };
    for (const auto &[word, mode] : modes)
        if (reply.contains(QLatin1String(word))) return mode;
    return 0;
}

// Gives -1 when the query fails; a reply that is not a number gives 0.
int cls_MCI::statusNumber(const QString &item) {
    if (!send(QStringLiteral("status ") + alias() + QLatin1Char(' ') + item +
              QStringLiteral(" wait")))
        return -1;
    return m_reply.trimmed().toInt();
}

int cls_MCI::of_GetPosition() {
    if (!of_HasSoundCard()) return 0;
    return statusNumber(QStringLiteral("position"));
}

// Unlike the position, a missing device gives -1 here.
int cls_MCI::of_GetLength() {
    if (!of_HasSoundCard()) return -1;
    return statusNumber(QStringLiteral("length"));
}

// toEnd cuts from the position to the end, otherwise from the start to the position. With length
// 8000 and position 3000, that is 3000 to 8000 or 0 to 3000. A length of 0 or less fails.
int cls_MCI::of_Delete(bool toEnd) {
    if (m_busy) return -1;
    if (!of_HasSoundCard()) return 0;
    if (of_Stop() != 0) return -1;
    const int length = of_GetLength();
    if (length <= 0) return -1;
    const int position = of_GetPosition();
    if (position < 0) return -1;
    const int from = toEnd ? position : 0;
    const int to = toEnd ? length : position;
    const QString key = QStringLiteral("msg_FailedToDeleteAudioContent");
    if (!send(QStringLiteral("delete %1 from %2 to %3 wait").arg(alias()).arg(from).arg(to),
              platform::messageText(key), key))
        return -1;
    m_modified = true;
    return 0;
}

// With nothing unsaved it returns 0 without writing. A new recording, whose file is missing or
// empty, is saved straight to m_file.
int cls_MCI::of_Save() {
    if (m_busy) return -1;
    if (!of_HasSoundCard() || !m_modified) return 0;
    if (of_Stop() != 0) return -1;
    // The device holds the file it opened, so an existing file is written as a temporary
    // file beside it first and then copied over it: a failure leaves the old file whole.
    const QString key = QStringLiteral("msg_FailedToSaveAudio");
    QString target = m_file;
    QString temporary;
    if (!isEmptyFile(m_file)) {
        const QFileInfo info(m_file);
        temporary =
            cls_Dir().of_GetTempFileName(info.absolutePath(), QStringLiteral("TMP"), info.suffix());
        if (temporary.isEmpty()) {
            platform::showMessage(key, {displayName()}, platform::MsgIcon::Exclamation);
            return -1;
        }
        target = temporary;
    }
    bool saved = send(QStringLiteral("save ") + alias() + QLatin1Char(' ') + target,
                      platform::messageText(key, {displayName()}), key);
    // The original is overwritten only after the device's save succeeded; the temporary file is
    // removed either way.
    if (saved && !temporary.isEmpty()) saved = cls_File().of_Copy(temporary, m_file, false) == 0;
    if (!temporary.isEmpty()) QFile::remove(temporary);
    // A recording that did not reach its file stays marked, so it is neither lost nor
    // taken for saved.
    if (!saved) return -1;
    m_modified = false;
    return 0;
}

// Asks the control for count levels of the sound under this alias.
QList<float> cls_MCI::of_GetLevels(int count) const {
    return control().levels(alias(), count);
}

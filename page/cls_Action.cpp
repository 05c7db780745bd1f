/*
 * Runs the click action of one page object and maps it to and from its description section. of_Run
 * shows the message, starts the application target, then plays the sound. After each step it
 * checks a shared alive flag, because message boxes and event processing can destroy the action
 * meanwhile. Playing keeps the program sound's status, closes it and opens the action's file,
 * repeats while pumping events, and restores the status afterwards. Flipping toggles the control's
 * mirror properties and can undo them after half a second.
 */
#include "page/cls_Action.h"

#include "document/cls_IOItem.h"
#include "document/WorkFolderName.h"
#include "page/ControlProperties.h"
#include "page/frm_ActionParm.h"
#include "page/IPageController.h"
#include "page/IPageOwner.h"
#include "page/ObjectLook.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "sound/cls_MCI.h"
#include "sound/cls_Sound.h"
#include "util/cls_Help.h"
#include "util/cls_ShellExecute.h"
#include "util/InvalidPropertyValue.h"
#include "util/PathNames.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

constexpr int HourglassPointer = 13; // arrow with hourglass
const QString AttachmentPrefix = QStringLiteral("ATT_");

// The control shows the arrow with hourglass until this ends; a control without the
// pointer property (a message frame) gets the desktop's busy cursor.
class BusyPointer {
public:
    // Saves the control's MousePointer value when it has that property, else its cursor, so the
    // destructor puts back exactly what was there.
    explicit BusyPointer(QWidget *control) : m_control(control) {
        if (!m_control) return;
        if (controlprops::has(m_control, "MousePointer")) {
            m_saved = controlprops::get(m_control, "MousePointer");
            controlprops::set(m_control, "MousePointer", HourglassPointer);
        } else {
            m_cursor = m_control->cursor();
            m_control->setCursor(Qt::BusyCursor);
        }
    }
    // m_control is a QPointer and turns null if the control is destroyed while busy, so nothing is
    // restored to a deleted widget.
    ~BusyPointer() {
        if (!m_control) return;
        if (m_saved.isValid())
            controlprops::set(m_control, "MousePointer", m_saved);
        else
            m_control->setCursor(m_cursor);
    }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    QPointer<QWidget> m_control;
    // Holds the saved MousePointer value; while it stays invalid, the destructor restores m_cursor
    // instead.
    QVariant m_saved;
    QCursor m_cursor;
};

// Parses a possibly fractional number and rounds it into the signed 16-bit range; unreadable,
// infinite or NaN text gives fallback. Example: " 2.6" gives 3, "70000" gives 32767, "abc" gives
// fallback.
int roundedNumber(const QString &text, int fallback) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return fallback;
    return int(std::lround(std::clamp(value, double(std::numeric_limits<qint16>::min()),
                                      double(std::numeric_limits<qint16>::max()))));
}

// The three values a flip field accepts. of_Flip only tests for non-zero, so -1 and 1 both mean
// flip.
bool isFlag(int flag) {
    return flag == 0 || flag == -1 || flag == 1;
}

// What opens in the Web browser or the mail program, which a received mail may start
// without asking.
bool isAddress(const QString &target) {
    static const QRegularExpression address(QStringLiteral("^(https?://|mailto:)[^\\s]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(target).hasMatch();
}

} // namespace

// Both cls_SoundFile members get the controller's of_GetSoundMailState result, or null when there
// is no controller.
cls_Action::cls_Action(IPageController *controller)
    : m_controller(controller), m_sound(controller ? controller->of_GetSoundMailState() : nullptr),
      m_application(controller ? controller->of_GetSoundMailState() : nullptr) {}

// The shared alive flag is cleared first, so a play, flip or start still waiting in an event loop
// learns the action is gone and returns without touching members.
cls_Action::~cls_Action() {
    *m_alive = false;
    // A play still waiting (its object went during the wait) gives the page voice back.
    if (m_isPlayingSound) {
        of_StopSoundEx(true);
        of_RestoreStatus();
    }
    of_UnRegister();
}

void cls_Action::of_UnRegister() {
    m_control = nullptr;
}

// The sound is looked up on each call rather than stored, so the action always uses the
// controller's current program sound; the result is null without a controller.
cls_Sound *cls_Action::sound() const {
    return m_controller ? m_controller->of_GetSound() : nullptr;
}

// True when any part of the action is set; a flip flag of -1 counts as well as 1.
bool cls_Action::of_HasParm() const {
    return !m_sound.SoundFile().isEmpty() || !m_message.isEmpty() ||
           !m_application.SoundFile().isEmpty() || m_flipLeftRight != 0 || m_flipTopBottom != 0;
}

void cls_Action::setSoundRepeat(int count) {
    // Example: 0 becomes 1, and 25 becomes 10.
    m_soundRepeat = std::clamp(count, MinSoundRepeat, MaxSoundRepeat);
}

void cls_Action::setApplication(const QString &text) {
    QString application = text.trimmed();
    if (application.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        application.prepend(QStringLiteral("http://"));
    m_application.setSoundFile(application);
}

void cls_Action::setFlipLeftRight(int flag) {
    // The value is refused before assignment, so the field keeps its old value when the exception
    // is thrown.
    if (!isFlag(flag)) throw InvalidPropertyValue(QStringLiteral("FlipLeftRight"));
    m_flipLeftRight = flag;
}

void cls_Action::setFlipTopBottom(int flag) {
    if (!isFlag(flag)) throw InvalidPropertyValue(QStringLiteral("FlipTopBottom"));
    m_flipTopBottom = flag;
}

int cls_Action::of_SetParm(const QString &workFolder) {
    frm_ActionParm dialog(*this, m_controller, workFolder);
    platform::dialogs().execModal(dialog);
    // Returns 0 whatever the dialog's outcome.
    return 0;
}

// ---- Running

int cls_Action::of_Run() {
    // The page voice stops at once, before the message box waits for the user. It is
    // stopped, not closed: closing would drop a recording that keeping it saves below.
    if (!m_sound.SoundFile().isEmpty())
        if (cls_Sound *programSound = sound()) programSound->of_Stop();
    // The copy outlives the action. of_ShowMessage and of_RunApplication can run nested event
    // loops in which this action is destroyed, and the copy keeps the checks below valid.
    const std::shared_ptr<bool> alive = m_alive;
    of_ShowMessage();
    if (!*alive) return 0;
    of_RunApplication();
    if (!*alive) return 0;
    // Waits until every repeat of the sound has played.
    of_PlaySound(true, nullptr);
    return 0;
}

int cls_Action::of_ShowMessage() {
    if (!m_message.isEmpty())
        platform::showText(m_message, MsgIcon::Information, MsgButtons::OK, 1);
    return 0;
}

bool cls_Action::runHelp(const QString &text) const {
    // Returns false for any text the help facility does not see as a reference, so the caller goes
    // on to start it through the shell.
    const std::optional<QString> reference = cls_Help::of_ReferencedTopic(text);
    if (!reference) return false;
    const QString &topic = *reference;
    bool isNumber = false;
    // Only whether the topic parses as an integer is used; the value itself is discarded.
    topic.toInt(&isNumber);
    IPageOwner *owner = m_controller ? m_controller->of_GetOwnerForm() : nullptr;
    // A word names no topic of the program's own help and opens nothing.
    if (owner && (topic.isEmpty() || isNumber)) owner->showHelp(topic);
    // Returns true even when nothing opened, so a help reference is never passed on to the shell.
    return true;
}

bool cls_Action::askBeforeStart(const QString &target) const {
    // Never asks during the author's test, without a controller, or for a mail the controller does
    // not report as received.
    if (m_authorTest || !m_controller || !m_controller->of_IsReceivedMail()) return false;
    return !isAddress(target);
}

int cls_Action::of_RunApplication() {
    QString target = m_application.SoundFile();
    if (target.isEmpty()) return 0;
    // The prefix is compared in any letter case, so "att_x.doc" is also treated as an attachment.
    if (target.startsWith(AttachmentPrefix, Qt::CaseInsensitive)) {
        // An attached file is a bare name in the mail's own work folder, never beyond it.
        const QString folder =
            m_controller ? pathnames::fixPath(m_controller->of_GetWorkDir()) : QString();
        // A name that is not bare, or a page without a work folder, is refused with a message
        // before anything runs.
        if (folder.isEmpty() || !WorkFolderName::isBare(target)) {
            platform::showMessage(QStringLiteral("msg_FailedToRun"), {target},
                                  MsgIcon::Exclamation);
            return -1;
        }
        // When resolve finds no path, the folder and the name as given are joined.
        target = WorkFolderName::resolve(folder, target).value_or(folder + target);
    }
    const std::shared_ptr<bool> alive = m_alive;
    BusyPointer busy(m_control);
    // Lets the busy pointer appear before a possibly slow start. Events run here can delete this
    // action, hence the check that follows.
    QCoreApplication::processEvents();
    if (!*alive) return 0;
    if (runHelp(target)) return 0;
    if (askBeforeStart(target) &&
        platform::showMessage(QStringLiteral("msg_SureToStartFromMail"), {target},
                              MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
        return 0;
    // Any shell result other than -1 counts as success.
    return cls_ShellExecute().of_Run(target, true) == -1 ? -1 : 0;
}

int cls_Action::of_KeepStatus() {
    cls_Sound *programSound = sound();
    return programSound ? programSound->of_KeepStatus() : -1;
}

int cls_Action::of_RestoreStatus() {
    cls_Sound *programSound = sound();
    return programSound ? programSound->of_RestoreStatus() : -1;
}

int cls_Action::of_OpenSound() {
    cls_Sound *programSound = sound();
    const QString file = m_sound.SoundFile();
    // A missing file would be replaced by an empty recording; it simply does not play.
    if (!programSound || file.isEmpty() || !QFileInfo(file).isFile()) return -1;
    return programSound->of_Open(file, false, false, 0, 0);
}

int cls_Action::of_GetSoundLength() {
    cls_Sound *programSound = sound();
    return programSound ? programSound->of_GetLength() : -1;
}

void cls_Action::of_StopSoundEx(bool force) {
    // Without force, an action that is not playing leaves the program sound alone. With force, the
    // sound is closed anyway, as the destructor needs.
    if (!m_isPlayingSound && !force) return;
    if (cls_Sound *programSound = sound()) programSound->of_Close();
    m_isPlayingSound = false;
}

int cls_Action::of_PlaySound(bool wait, QWidget *window) {
    // An action without a sound has nothing to play, which is not a failure.
    if (m_sound.SoundFile().isEmpty()) return 0;
    // A play already waiting (a second click while it sounds) keeps the device.
    if (m_isPlayingSound) return -1;
    // A failing keep, including the case of no program sound, returns here. So programSound is not
    // null below, and the status is kept before anything changes it.
    if (of_KeepStatus() != 0) return -1;
    cls_Sound *programSound = sound();
    const std::shared_ptr<bool> alive = m_alive;
    const bool watchWindow = window != nullptr;
    const QPointer<QWidget> watched = window;
    int result = 0;
    {
        BusyPointer busy(m_control);
        // Set before the wait, so a second click returns at the check above and of_StopSound can
        // end the wait from an event handler.
        m_isPlayingSound = true;
        programSound->of_Close();
        if (of_OpenSound() != 0) {
            result = -1;
        } else {
            QTimer tick; // wakes the wait so the position is looked at again
            // The WaitForMoreEvents wait below returns at least every 10 ms, bounding how late the
            // end of a play is noticed.
            tick.start(10);
            // Read once after opening; every repeat is compared against this same length.
            const int length = programSound->of_GetLength();
            for (int played = 0; played < m_soundRepeat; ++played) {
                if (programSound->of_Play(0, true) != 0) {
                    result = -1;
                    break;
                }
                // Without wait, the last repeat is started and left playing; earlier repeats are
                // still waited for so they do not cut each other off. Example: with 3 repeats and
                // no wait, only the first two plays are waited for.
                if (played + 1 == m_soundRepeat && !wait) break;
                // The wait ends when the action is destroyed, a stop is requested, or the watched
                // dialog closes. A null window watches nothing.
                while (*alive && m_isPlayingSound && (!watchWindow || watched)) {
                    const int position = programSound->device().of_GetPosition();
                    // A position at or past the length, a negative position, or any mode other
                    // than playing ends this repeat.
                    if (position >= length || position < 0 ||
                        programSound->of_GetMode() != cls_MCI::ModePlaying)
                        break;
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                }
                // The action is gone. Its destructor saw m_isPlayingSound still set and already
                // closed the sound and restored the status, so no member may be touched here.
                if (!*alive) return -1;
                // A stop request or a closed dialog ends all remaining repeats, not just the
                // current one.
                if (!m_isPlayingSound || (watchWindow && !watched)) break;
            }
        }
    }
    // Reached after the busy scope has closed, so the pointer is back before the status is
    // restored; a failed restore turns the result into -1.
    if (of_RestoreStatus() != 0) result = -1;
    m_isPlayingSound = false;
    return result;
}

int cls_Action::of_Flip(bool delay) {
    // Without a registered control, nothing flips.
    if (!m_control) return 0;
    auto mirror = [this] {
        const std::pair<const char *, int> flips[] = {{"FlipLeftRight", m_flipLeftRight},
                                                      {"FlipTopBottom", m_flipTopBottom}};
        for (const auto &[property, flag] : flips)
            if (flag != 0)
                controlprops::set(m_control, property,
                                  controlprops::intValue(m_control, property) == 0 ? 1 : 0);
        m_control->update();
    };
    mirror();
    // With delay, the control stays mirrored for 500 ms while events run. The same toggle is then
    // applied again, so a property that was 0 or 1 gets its value back.
    if (delay) {
        const std::shared_ptr<bool> alive = m_alive;
        QElapsedTimer waited;
        waited.start();
        while (*alive && waited.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Skipped if the action or its control went away during the wait.
        if (*alive && m_control) mirror();
    }
    return 0;
}

// ---- Page description

bool cls_Action::isOwnedKey(const QString &key) {
    static const QStringList owned = {QStringLiteral("Application"), QStringLiteral("Message"),
                                      QStringLiteral("Sound"), QStringLiteral("Group1")};
    // Keys are compared in any letter case.
    return owned.contains(key, Qt::CaseInsensitive);
}

int cls_Action::of_Save(cls_IOItem &items, const QString &objectSection) const {
    // Example: the object section "Control_3" keeps its action under "Control_3_ClickAction".
    const QString section = objectSection + SectionSuffix;
    int result = 0;
    // Every item is written even after a failure; any non-zero write makes the whole save return
    // -1.
    auto write = [&result](int written) {
        if (written != 0) result = -1;
    };
    // The stored names, not the restored copies played in their place.
    write(items.Application(section, m_application.storedFile()));
    write(items.Message(section, m_message));
    // A name read in another letter case than the file on disk is written back as it was.
    QString soundName = pathnames::fileName(m_sound.storedFile());
    // Example: the description gave "Bell.WAV" and the stored file is now "bell.wav"; the save
    // writes "Bell.WAV" again.
    if (soundName.compare(m_soundNameRead, Qt::CaseInsensitive) == 0) soundName = m_soundNameRead;
    write(items.Sound(section, soundName));
    // Group1 holds the repeat count and the two flip flags in this order, the order of_Load reads
    // back.
    write(items.Group1(
        section, itemvalues::join({QString::number(m_soundRepeat), QString::number(m_flipLeftRight),
                                   QString::number(m_flipTopBottom)})));
    return result;
}

int cls_Action::of_Load(const cls_IOItem &items, const QString &objectSection,
                        const QString &workFolder) {
    const QString section = objectSection + SectionSuffix;
    m_application.setSoundFile(items.Application(section));
    m_message = items.Message(section);
    // A mail may come from anyone: the sound is a file of its own work folder.
    const QString name = pathnames::fileName(items.Sound(section).trimmed());
    const QString folder = pathnames::fixPath(workFolder);
    // fileName has already dropped any path part. A name that still is not bare leaves the action
    // with no sound and no remembered name.
    const bool usable = !name.isEmpty() && WorkFolderName::isBare(name);
    m_soundNameRead = usable ? name : QString();
    m_sound.setSoundFile(usable ? WorkFolderName::resolve(folder, name).value_or(folder + name)
                                : QString());
    const QStringList group = itemvalues::split(items.Group1(section), 3);
    // A missing or unreadable repeat falls back to 1, and setSoundRepeat brings other values into
    // 1 to 10.
    setSoundRepeat(roundedNumber(group[0], MinSoundRepeat));
    const int left = roundedNumber(group[1], 0);
    const int top = roundedNumber(group[2], 0);
    // An unreadable flip reads as 0; a number that is not a flag becomes -1, which still flips.
    m_flipLeftRight = isFlag(left) ? left : -1;
    m_flipTopBottom = isFlag(top) ? top : -1;
    return 0;
}

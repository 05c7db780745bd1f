/*
 * Builds the page's script text in memory and writes it to the file in one go when it is closed.
 * of_Open must come first: it clears the buffers, truncates the file and starts fvAniInit.
 * ControlId then picks the object, and the Div methods append property lines for it. of_Close ends
 * the function, adds one event stub per object and the music text from the static musicInit, and
 * writes the UTF-8 bytes. Click sounds also collect EMBED and audio elements, which the page
 * writer reads through the two getters.
 */
#include "html/cls_HTMLAnimation.h"

#include "html/cls_HTMLWebPublish.h"
#include "html/HtmlWords.h"
#include "html/LinkTarget.h"
#include "page/cls_Action.h"
#include "platform/Messages.h"

#include <algorithm>

namespace {

// Windows line ends, used after every written line and between joined fragments.
const QString NewLine = QStringLiteral("\r\n");

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Spaces and double quotes become percent codes before htmlwords::script, so "my song.wav" is
// passed on as my%20song.wav.
QString address(QString text) {
    text.replace(QLatin1Char(' '), QLatin1String("%20"));
    text.replace(QLatin1Char('"'), QLatin1String("%22"));
    return htmlwords::script(text);
}

} // namespace

int cls_HTMLAnimation::of_Open(const QString &workFolder, int pageNumber, int widthPixels,
                               int heightPixels, int objects, int musicCount) {
    // Resetting here lets one object write page after page, but the click elements gathered for
    // the previous page are dropped, so they must be read before the next of_Open.
    m_text.clear();
    m_embeds.clear();
    m_audio.clear();
    m_objects = objects;
    m_file.setFileName(workFolder + htmlwords::pageScript(pageNumber));
    // The file is truncated, so writing a page again replaces its old script.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::showMessage(QStringLiteral("msg_FailedToCreateFile"),
                              {m_file.fileName(), m_file.errorString()},
                              platform::MsgIcon::Critical);
        return -1;
    }
    of_Write(htmlwords::copyRight());
    // The brace stays open until of_Close; every of_Write in between lands inside fvAniInit.
    of_Write(QStringLiteral("function fvAniInit()") + NewLine + QLatin1Char('{'));
    if (cls_HTMLWebPublish::instance().ForEmail) of_Write(QStringLiteral("anbForWebEmail = true"));
    of_Write(QStringLiteral("iarMusic = faryMusicMakeArray(") + QString::number(musicCount) +
             QLatin1Char(')'));
    // The argument is objects - 1, floored at 0: 3 objects give faryAniMakeArray(2), and both 1
    // and 0 objects give 0.
    of_Write(QStringLiteral("iarAniDivData = faryAniMakeArray(") +
             QString::number(objects > 0 ? objects - 1 : 0) + QLatin1Char(')'));
    of_Write(QStringLiteral("iarAniDivData.iCardWidth = ") + QString::number(widthPixels));
    of_Write(QStringLiteral("iarAniDivData.iCardHeight = ") + QString::number(heightPixels));
    return 0;
}

// The prefix for the current object's properties, for example "iarAniDivData[4]." after
// ControlId(4); every Div method depends on ControlId having been called for the right object.
QString cls_HTMLAnimation::object() const {
    return QStringLiteral("iarAniDivData[") + QString::number(m_control) + QStringLiteral("].");
}

void cls_HTMLAnimation::of_DivHeader(int leftPixels, int topPixels) {
    of_Write(object() + QStringLiteral("iLeft = ") + QString::number(leftPixels) + NewLine +
             object() + QStringLiteral("iTop = ") + QString::number(topPixels));
}

void cls_HTMLAnimation::of_DivRoam() {
    of_Write(object() + QStringLiteral("bRoam = true"));
}

void cls_HTMLAnimation::of_DivExplore(int lastIndex, const QString &xs, const QString &ys,
                                      int pattern, int repeat, int afterRepeat) {
    of_Write(object() + QStringLiteral("iExploreUBound = ") + QString::number(lastIndex));
    of_Write(object() + QStringLiteral("iExploreIndex = 0"));
    of_Write(object() + QStringLiteral("iExploreLeft = new Array(") + xs + QLatin1Char(')'));
    of_Write(object() + QStringLiteral("iExploreTop = new Array(") + ys + QLatin1Char(')'));
    // Pattern 3 selects the swing action; every other pattern selects repeat.
    of_Write(object() + QStringLiteral("iExploreAction = ") +
             (pattern == 3 ? QStringLiteral("aniEXPLORE_ACTION_SWING")
                           : QStringLiteral("aniEXPLORE_ACTION_REPEAT")));
    // Patterns 0 and 1 run once whatever repeat holds; pattern 2 and up use repeat.
    of_Write(object() + QStringLiteral("iExploreRepeatTime = ") +
             QString::number(pattern < 2 ? 1 : repeat));
    // Hides at the end when afterRepeat is 1 or the pattern is 1, so pattern 1 hides even with
    // afterRepeat 0.
    of_Write(object() + QStringLiteral("iExploreWhenFinish = ") +
             (afterRepeat == 1 || pattern == 1 ? QStringLiteral("aniEXPLORE_WHENFINISH_HIDE")
                                               : QStringLiteral("aniEXPLORE_WHENFINISH_STAY")));
}

void cls_HTMLAnimation::of_DivMouseClickAction(const QString &sound, int repeat,
                                               const QString &message, const QString &target) {
    QString text = message;
    // Double quotes become two single quotes, so the message cannot end the quoted script string
    // early.
    text.replace(QLatin1Char('"'), QLatin1String("''"));
    of_Write(object() + QStringLiteral("bClick = true"));
    of_Write(object() + QStringLiteral("sClickSound = ") + address(sound));
    // An out-of-range repeat is pulled to cls_Action's MinSoundRepeat or MaxSoundRepeat rather
    // than rejected.
    of_Write(object() + QStringLiteral("iClickSoundRepeat = ") +
             QString::number(
                 std::clamp(repeat, cls_Action::MinSoundRepeat, cls_Action::MaxSoundRepeat)));
    of_Write(object() + QStringLiteral("sClickMessage = ") + htmlwords::script(text));
    of_Write(object() + QStringLiteral("sClickApplication = ") +
             htmlwords::script(linktarget::forPage(target)));
    // Without a sound the click lines are still written, but no element is collected.
    if (sound.isEmpty()) return;
    // The element's name carries the control number, for example "div4Sound" for control 4.
    const QString name =
        QStringLiteral("div") + QString::number(m_control) + QStringLiteral("Sound");
    const QString src = htmlwords::url(cls_HTMLWebPublish::instance().SoundPath() + sound);
    // Elements are separated by line ends, with none before the first.
    if (!m_embeds.isEmpty()) m_embeds += NewLine;
    m_embeds += QStringLiteral("<EMBED NAME='") + name + QStringLiteral("' SRC=\"") + src +
                QStringLiteral("\" LOOP=FALSE AUTOSTART=FALSE HIDDEN=TRUE MASTERSOUND>");
    // Current browsers play an audio element that the page script starts on the click.
    if (!m_audio.isEmpty()) m_audio += NewLine;
    m_audio += QStringLiteral("<audio id='") + name + QStringLiteral("' preload='auto' src=\"") +
               src + QStringLiteral("\"></audio>");
}

void cls_HTMLAnimation::of_DivMaster(bool hasBackground, bool has3D, int lastFrame,
                                     int frameBorderWidth) {
    of_Write(object() + QStringLiteral("bHasBackground = ") + flag(hasBackground));
    of_Write(object() + QStringLiteral("bHas3D = ") + flag(has3D));
    of_Write(object() + QStringLiteral("iFrameUBound = ") + QString::number(lastFrame));
    // iFrameIndex is written only when there is a frame; a lastFrame of -1 leaves it unset.
    if (lastFrame >= 0) of_Write(object() + QStringLiteral("iFrameIndex = 0"));
    of_Write(object() + QStringLiteral("iFrameBorderWidth = ") + QString::number(frameBorderWidth));
}

// Only the memory buffer grows; nothing reaches the disk until of_Close.
void cls_HTMLAnimation::of_Write(const QString &line) {
    m_text += line;
    m_text += NewLine;
}

int cls_HTMLAnimation::of_Close(int slideShowPage, const QString &musicInit) {
    // Returns 0 without writing when the file is not open, so a failed of_Open reports its error
    // only once.
    if (!m_file.isOpen()) return 0;
    of_Write(QStringLiteral("fvMusicInit()"));
    if (m_objects > 0) of_Write(QStringLiteral("fvAniGo()"));
    // The slideshow start is wrapped in a run-time test of ibInOutlook, so it runs only when that
    // flag is false.
    if (slideShowPage > 0) {
        of_Write(QStringLiteral("if(!ibInOutlook)") + NewLine + QLatin1Char('{'));
        of_Write(QStringLiteral("fvSlideInit()"));
        of_Write(QStringLiteral("istSlideDivData.iCurrentPage = ") +
                 QString::number(slideShowPage));
        of_Write(QStringLiteral("fvSlideRetrieveFromCookie()"));
        of_Write(QStringLiteral("fvSlideGo()"));
        of_Write(QStringLiteral("}"));
    }
    of_Write(QStringLiteral("}"));
    if (m_objects > 0) {
        // One stub per object, fvNCDivEvent0 up to fvNCDivEvent<n-1>, each forwarding its index;
        // these are the names the layer page's DIV tails bind their mouse events to.
        QString stubs;
        for (int m = 0; m < m_objects; ++m)
            stubs += QStringLiteral(
                         "function fvNCDivEvent%1(aobjEvent) {return fvNCDivEvent(aobjEvent, %1)}")
                         .arg(m) +
                     NewLine;
        of_Write(stubs);
    }
    // musicInit lands after fvAniInit's closing brace, as a function of its own.
    of_Write(musicInit);
    const QByteArray bytes = m_text.toUtf8();
    int result = 0;
    // A short write or a failed flush shows the error box; either way the file is closed and the
    // buffer cleared.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"),
                              {m_file.fileName(), m_file.errorString()},
                              platform::MsgIcon::Critical);
        result = -1;
    }
    m_file.close();
    m_text.clear();
    return result;
}

// Index 0 is the voice and 1 to n the music entries, with negative values raised to 0: voice 1200
// and lengths {-5, 3000} give lLength 1200, 0 and 3000 for entries 0, 1 and 2.
QString cls_HTMLAnimation::musicInit(int voiceLength, const QList<int> &musicLengths, int playCount,
                                     bool playRandom) {
    const int musicCount = int(musicLengths.size());
    // The empty first entry makes the joined text begin with a line end, keeping it apart from
    // what came before.
    QStringList lines{QString(), QStringLiteral("function fvMusicInit()"), QStringLiteral("{")};
    lines << QStringLiteral("iarMusic[0].lLength = ") + QString::number(std::max(0, voiceLength));
    for (int i = 1; i <= musicCount; ++i)
        lines << QStringLiteral("iarMusic[%1].lLength = %2")
                     .arg(i)
                     .arg(std::max(0, musicLengths[i - 1]));
    lines << QStringLiteral("iarMusic.iiMusicCount = ") + QString::number(musicCount)
          << QStringLiteral("iarMusic.ilMusicPlayCount = ") +
                 QString::number(std::max(0, playCount))
          << QStringLiteral("iarMusic.ibMusicPlayRandom = ") +
                 (playRandom ? QStringLiteral("true") : QStringLiteral("false"))
          << QStringLiteral("if(ibInOutlook)") << QStringLiteral("{");
    // In the ibInOutlook branch each entry, voice included, takes its element's source and then
    // empties it, so entries 0 to n match the ids sndMusic_0 to sndMusic_n.
    for (int i = 0; i <= musicCount; ++i)
        lines << QStringLiteral("iarMusic[%1].objEmbed = sndMusic_%1.src").arg(i)
              << QStringLiteral("sndMusic_%1.src = ''").arg(i);
    // Otherwise the voice is found by the id 'PageSound' and the music entries by 'PageMusic1'
    // onwards.
    lines << QStringLiteral("}") << QStringLiteral("else") << QStringLiteral("{")
          << QStringLiteral("iarMusic[0].objEmbed = fobjMusicElement('PageSound')");
    for (int i = 1; i <= musicCount; ++i)
        lines << QStringLiteral("iarMusic[%1].objEmbed = fobjMusicElement('PageMusic%1')").arg(i);
    lines << QStringLiteral("}") << QStringLiteral("fvMusicAutoStart()") << QStringLiteral("}");
    return lines.join(NewLine);
}

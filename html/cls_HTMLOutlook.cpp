/*
 * Turns a written page set into the parts of an HTML e-mail: a head with the page scripts pasted
 * inline, a body whose file references m_refs rewrites, and a list of files to attach with their
 * content identifiers. of_Build registers the references, encodes the page picture when
 * m_pagePicture holds one, then rewrites the first IE page. For web-mail sending it throws that
 * page away and builds a plain page of picture, message words and a sound link. Every attachment
 * goes through addResource, which keeps one entry per file name.
 */
#include "html/cls_HTMLOutlook.h"

#include "document/cls_ObjType.h"
#include "document/MailDescription.h"
#include "document/MailParameters.h"
#include "document/WorkFolderName.h"
#include "html/cls_HTMLRichText.h"
#include "html/HtmlWords.h"
#include "html/PageDescription.h"
#include "util/PathNames.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace {

using Ref = cls_HTMLResourceReference;

const QString Quote = QStringLiteral("\"");
const QString ClickSoundRole = QStringLiteral("sndControlClickSound_");
const QString MusicRole = QStringLiteral("sndBackgroundMusic_");
const QString PictureRole = QStringLiteral("picControlPicture_");
const QString TargetRole = QStringLiteral("appControlClickApplication_");
// The page picture's description when the page has no words.
const QString UnnamedPage = QStringLiteral("The first page of the e-mail");
// The page picture, and the layers of the live page that the scripts show instead.
const QString PagePictureId = QStringLiteral("qloPagePicture");
const QString LivePageId = QStringLiteral("qloLivePage");

// A name that WorkFolderName::resolve rejects counts as unreadable and gets the same error text as
// a failed open.
bool readText(const QString &workFolder, const QString &name, QString &text, QString &error) {
    const auto path = WorkFolderName::resolve(workFolder, name);
    QFile file(path.value_or(workFolder + name));
    if (!path || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read ") + name + QStringLiteral(" of the mail.");
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool contains(const QString &line, const QString &text) {
    return line.contains(text, Qt::CaseInsensitive);
}

// The part's type goes into a header: it is made of plain characters whatever the name holds.
QString mediaType(const QString &fileName) {
    // A name without an extension gets application/octet-stream; wav, mp3, mid, midi and rmi
    // become audio types, and every other extension is taken as an image.
    const QString ext = htmlwords::plainName(QFileInfo(fileName).suffix().toLower());
    static const QSet<QString> audio = {QStringLiteral("wav"), QStringLiteral("mp3"),
                                        QStringLiteral("mid"), QStringLiteral("midi"),
                                        QStringLiteral("rmi")};
    if (ext.isEmpty()) return QStringLiteral("application/octet-stream");
    return (audio.contains(ext) ? QStringLiteral("audio/") : QStringLiteral("image/")) + ext;
}

// A page script pasted into the body: "</script" in it would end the element early, in a
// page set this version did not write too. In a string, regular expression or comment
// "<\/" reads the same.
QString inlineScript(QString text) {
    // The match is case-insensitive and keeps the word's case: "</SCRIPT>" becomes "<\/SCRIPT>".
    static const QRegularExpression end(QStringLiteral("</(script)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.replace(end, QStringLiteral("<\\/\\1"));
}

// The lines a reader of the page sees in a title (one per frame) or message object.
QStringList shownLines(const PageObject &object) {
    QString text = object.text;
    // RTF goes through the rich-text converter and Qt's HTML parser to plain text; other text
    // treats ~n and ~t as line breaks.
    if (text.startsWith(QLatin1String("{\\rtf")))
        text = QTextDocumentFragment::fromHtml(cls_HTMLRichText::of_RichText(text, true))
                   .toPlainText();
    else
        text.replace(QLatin1String("~n"), QLatin1String("\n"))
            .replace(QLatin1String("~t"), QLatin1String("\n"));
    // Unicode line and paragraph separators break lines too; blank lines are dropped and the
    // others trimmed.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'))
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

// The same words on one line.
QString shownWords(const PageObject &object) {
    return shownLines(object).join(QLatin1Char(' ')).simplified();
}

// The smaller encoding: PNG, or JPEG when that is under half the size (photographs).
QByteArray encoded(const QImage &picture, QString &extension) {
    QByteArray png, jpeg;
    QBuffer pngBuffer(&png), jpegBuffer(&jpeg);
    picture.save(&pngBuffer, "PNG");
    picture.save(&jpegBuffer, "JPEG", 85);
    // JPEG wins only below half the PNG size: PNG 400 KB with JPEG 150 KB gives jpg, JPEG 250 KB
    // gives png, and a failed JPEG save gives png.
    const bool photo = !jpeg.isEmpty() && jpeg.size() * 2 < png.size();
    extension = photo ? QStringLiteral("jpg") : QStringLiteral("png");
    return photo ? jpeg : png;
}

} // namespace

int cls_HTMLOutlook::of_Build(const QString &workFolder, int sendType, bool fillPage,
                              QString &error, const QDateTime &stamp) {
    // Everything is reset, so one object can build mail after mail.
    m_workFolder = workFolder;
    m_head.clear();
    m_body.clear();
    m_resources.clear();
    m_refs.of_Register(workFolder, false, stamp);
    // The picture is made before the page, because buildPage puts its tag into the body.
    m_pictureTag = addPagePicture(stamp);
    if (buildPage(fillPage, error) != 0) return -1;
    // Web mail returns here, so none of the resources below are added; buildWebMail adds its own,
    // and the page picture is already listed.
    if (sendType == MailParameters::SendTypeWebPageHotmail) return buildWebMail(error);

    addResource(m_refs.of_GetFileName(Ref::BackgroundSound()));
    addResource(m_refs.of_GetFileName(Ref::BackgroundPicture()));
    addResource(m_refs.of_GetFileName(Ref::QLOMouse()));
    addResource(m_refs.of_GetFileName(Ref::QLOSpeakerON()));
    addResource(m_refs.of_GetFileName(Ref::QLOSpeakerOFF()));
    // Resources go in role order (pictures, music, click sounds, targets); duplicate references
    // are skipped here and repeated file names again in addResource.
    for (const QString &prefix : {PictureRole, MusicRole, ClickSoundRole, TargetRole})
        for (int i = 0; i < m_refs.Count(); ++i)
            if (m_refs.of_GetProperty(i).startsWith(prefix) && !m_refs.of_IsDupAt(i))
                addResource(m_refs.of_GetFileNameAt(i));
    return 0;
}

int cls_HTMLOutlook::buildPage(bool fillPage, QString &error) {
    QString page;
    if (!readText(m_workFolder, QStringLiteral("$QLO$_ie1.htm"), page, error)) return -1;
    // Splitting on \n and then dropping \r reads both CRLF and LF files.
    QStringList lines = page.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);

    qsizetype next = 0;
    // Head lines that mention ".js" are dropped, since the scripts are pasted inline below; the
    // loop stops on the </head> line.
    for (; next < lines.size() && !contains(lines[next], QStringLiteral("</head>")); ++next)
        if (!contains(lines[next], QStringLiteral(".js"))) appendHead(lines[next]);
    // Steps past </head>, which is written again after the inlined scripts.
    if (next < lines.size()) ++next;

    QString scripts = QStringLiteral("<script>\n");
    // The four scripts are pasted in this fixed order; any one that cannot be read fails the
    // build.
    for (const QString &name : {QStringLiteral("$QLO$_main.js"), QStringLiteral("$QLO$_anm.js"),
                                QStringLiteral("$QLO$_1.js"), QStringLiteral("$QLO$_Music.js")}) {
        QString text;
        if (!readText(m_workFolder, name, text, error)) return -1;
        scripts += inlineScript(text) + QLatin1Char('\n');
    }
    // The click dispatcher shares the script element with the page scripts, and the sound elements
    // follow it in the head.
    m_head += scripts + clickDispatcher() + QStringLiteral("</script>\n");
    m_head += soundElements();
    appendHead(QStringLiteral("</head>"));

    QString backgroundPicture;
    // The page colour for the rewritten BODY tag.
    const QString colour = m_refs.of_GetPageInfo(backgroundPicture);
    for (; next < lines.size(); ++next) {
        QString line = lines[next];
        // The line is emptied but still appended, as a blank line.
        if (contains(line, QStringLiteral("$QLO$_next.gif"))) {
            line.clear();
        } else if (contains(line, QStringLiteral("src")) ||
                   contains(line, QStringLiteral("url("))) {
            // Lines naming a file through src or url( are handed to m_refs before being kept.
            m_refs.of_SetResourceReference(line);
        } else if (contains(line, QStringLiteral("ID=\"divPage\""))) {
            // The divPage tag is cut at its first "background-" and closed, so the frame loses its
            // own background.
            line =
                line.left(line.indexOf(QStringLiteral("background-"))) + Quote + QLatin1Char('>');
        } else if (contains(line, QStringLiteral("<body "))) {
            // The BODY tag is replaced whole: the page colour, and the background as a cid
            // reference when there is one.
            line = QStringLiteral("<BODY BGCOLOR='#") + colour + QLatin1Char('\'');
            const QString back = reference(Ref::BackgroundPicture());
            if (!back.isEmpty()) line += QStringLiteral(" BACKGROUND=") + Quote + back + Quote;
            line += QLatin1Char('>');
            // The picture is what a reader that drops scripts (and <noscript>) shows; the
            // layers, which only the scripts put together, wait out of sight until they run.
            if (!m_pictureTag.isEmpty())
                line += QLatin1Char('\n') + m_pictureTag + QStringLiteral("\n<div id=") +
                        LivePageId + QStringLiteral(" style='display:none'>");
        } else if (contains(line, QStringLiteral("</body>"))) {
            // The order matters: the picture is hidden and the live layers shown before fvInit
            // runs, then the background moves, then the timer starts.
            QStringList close;
            if (!m_pictureTag.isEmpty()) close << QStringLiteral("</div>");
            close << QStringLiteral("<script>") << QStringLiteral("ibInOutlook=true");
            // Shown before the page starts: its script measures the layers.
            if (!m_pictureTag.isEmpty())
                close << QStringLiteral("document.getElementById('") + PagePictureId +
                             QStringLiteral("').style.display = 'none'")
                      << QStringLiteral("document.getElementById('") + LivePageId +
                             QStringLiteral("').style.display = 'block'");
            close << QStringLiteral("fvInit()");
            // The page's background moves from the window onto the page frame alone; the
            // window turns white without asking for a file.
            if (!fillPage)
                close << QStringLiteral("if (document.body.background) "
                                        "divPage.style.backgroundImage = 'url(\"' + "
                                        "document.body.background + '\")'")
                      << QStringLiteral("divPage.style.backgroundColor = document.body.bgColor")
                      << QStringLiteral("document.body.removeAttribute('background')")
                      << QStringLiteral("document.body.bgColor = 'ffffff'");
            // The page scripts of this version keep time without a timer of their own.
            close << QStringLiteral("if (typeof fvTimer == 'function') fvTimer()")
                  << QStringLiteral("</script>") << line;
            // The script lines and the original </body> line become one appended text.
            line = close.join(QLatin1Char('\n'));
        }
        appendBody(line);
    }
    return 0;
}

// One test per click sound that has a content identifier: role "sndControlClickSound_3" gives
// "if(aiControlIndex == 3){fvPlayMusic(sndControlSound_3); return;}".
QString cls_HTMLOutlook::clickDispatcher() const {
    QString text = QStringLiteral("function fvOutlookMouseClickSound(aiControlIndex)\n{\n");
    for (int i = 0; i < m_refs.Count(); ++i) {
        const QString role = m_refs.of_GetProperty(i);
        if (!role.startsWith(ClickSoundRole) || m_refs.of_GetCIDByProperty(role).isEmpty())
            continue;
        const QString m = role.mid(ClickSoundRole.size());
        text += QStringLiteral("\tif(aiControlIndex == ") + m +
                QStringLiteral("){fvPlayMusic(sndControlSound_") + m +
                QStringLiteral("); return;}\n");
    }
    return text + QStringLiteral("\n}\n");
}

QString cls_HTMLOutlook::soundElements() const {
    // Each sound is a muted BGSOUND moved off the page at -64 px, its SRC the cid reference.
    auto element = [this](const QString &id, const QString &role) {
        return QStringLiteral("\n<div style='position:absolute;left:-64px'><BGSOUND id=") + id +
               QStringLiteral(" SRC=") + Quote + reference(role) + Quote +
               QStringLiteral(" volume=-10000></div>");
    };
    QString music, clicks;
    for (int i = 0; i < m_refs.Count(); ++i) {
        const QString role = m_refs.of_GetProperty(i);
        // The background sound becomes sndMusic_0 and music roles keep their number, the ids that
        // musicInit's ibInOutlook branch reads; music comes before click sounds.
        if (role == Ref::BackgroundSound())
            music += element(QStringLiteral("sndMusic_0"), role);
        else if (role.startsWith(MusicRole))
            music += element(QStringLiteral("sndMusic_") + role.mid(MusicRole.size()), role);
        else if (role.startsWith(ClickSoundRole))
            clicks +=
                element(QStringLiteral("sndControlSound_") + role.mid(ClickSoundRole.size()), role);
    }
    return music + clicks;
}

int cls_HTMLOutlook::buildWebMail(QString &error) {
    // Only head and body are dropped; m_resources keeps the page picture from addPagePicture.
    m_head.clear();
    m_body.clear();
    const std::optional<PageModel> page = firstPage();
    if (!page) {
        error = QStringLiteral("Cannot read the first page of the mail.");
        return -1;
    }
    // A sound counts only when its file resolves and is at least 1000 bytes; the voice wins over
    // the first music entry.
    auto bigEnough = [this](const QString &role) {
        const QString name = m_refs.of_GetFileName(role);
        const auto path = WorkFolderName::resolve(m_workFolder, name);
        return !name.isEmpty() && path && QFileInfo(*path).size() >= 1000;
    };
    QString soundRole;
    bool music = false;
    if (bigEnough(Ref::BackgroundSound())) {
        soundRole = Ref::BackgroundSound();
    } else if (bigEnough(Ref::BackgroundMusic(1))) {
        soundRole = Ref::BackgroundMusic(1);
        music = true;
    }

    // Web-mail readers keep little more than plain elements: the page as one picture, its
    // messages as words (from any sender: plain text), then its voice or music.
    appendHead(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">"));
    appendHead(QStringLiteral("<title>") + htmlwords::escape(altText()) +
               QStringLiteral("</title>\n</head>"));
    appendBody(QStringLiteral("<body>\n<div style=\"text-align:center\">"));
    // The page picture's tag when there is one, else the first picture role with a content
    // identifier; the loop stops once one is found.
    QString picture = m_pictureTag;
    // Without a page picture the page's first picture object stands for it.
    for (int i = 0; i < m_refs.Count() && picture.isEmpty(); ++i) {
        const QString role = m_refs.of_GetProperty(i);
        if (!role.startsWith(PictureRole) || reference(role).isEmpty()) continue;
        picture = QStringLiteral("<img src=") + Quote + reference(role) + Quote +
                  QStringLiteral(" alt=") + Quote + htmlwords::escape(altText()) + Quote +
                  QLatin1Char('>');
        addResource(m_refs.of_GetFileName(role));
    }
    if (!picture.isEmpty()) appendBody(QStringLiteral("<p>") + picture + QStringLiteral("</p>"));
    // Only message objects give words; each line is escaped and the lines are joined by <br> on
    // the object's background colour.
    for (const PageObject &object : page->objects) {
        QStringList lines =
            object.kind == cls_ObjType::Message ? shownLines(object) : QStringList();
        if (lines.isEmpty()) continue;
        for (QString &line : lines)
            line = htmlwords::escape(line);
        appendBody(QStringLiteral("<p style=\"text-align:left;margin:1em auto;max-width:40em;"
                                  "padding:0.5em;background-color:#") +
                   htmlwords::hex(object.textBackColor) + QStringLiteral("\">") +
                   lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>"));
    }
    // A link every reader can follow, and a player for those that allow one.
    if (!soundRole.isEmpty()) {
        const QString address = reference(soundRole);
        appendBody(QStringLiteral("<p><b>This e-mail ") +
                   (music ? QStringLiteral("has music") : QStringLiteral("talks")) +
                   QStringLiteral(".</b> <a href=") + Quote + address + Quote + QLatin1Char('>') +
                   (music ? QStringLiteral("Play the music") : QStringLiteral("Play the voice")) +
                   QStringLiteral("</a></p>"));
        appendBody(QStringLiteral("<p><audio controls src=") + Quote + address + Quote +
                   (music ? QStringLiteral(" loop") : QString()) + QStringLiteral("></audio></p>"));
        addResource(m_refs.of_GetFileName(soundRole));
    }
    appendBody(QStringLiteral("</div>\n</body>\n</html>"));
    return 0;
}

void cls_HTMLOutlook::addResource(const QString &fileName) {
    // Empty names, names resolve rejects, things that are not files and names already listed (in
    // any case) are skipped.
    if (fileName.isEmpty()) return;
    const auto path = WorkFolderName::resolve(m_workFolder, fileName);
    if (!path || !QFileInfo(*path).isFile()) return;
    for (const WebPageResource &known : m_resources)
        if (known.fileName.compare(fileName, Qt::CaseInsensitive) == 0) return;
    // The entry holds the resolved path, the name, the media type and the content identifier.
    m_resources.append(
        {*path, fileName, mediaType(fileName), m_refs.of_GetCIDByFileName(fileName)});
}

QString cls_HTMLOutlook::reference(const QString &role) const {
    const QString cid = m_refs.of_GetCIDByProperty(role);
    // Empty when there is no content identifier, which callers test to leave the attribute out.
    return cid.isEmpty() ? QString() : QStringLiteral("cid:") + cid;
}

QString cls_HTMLOutlook::addPagePicture(const QDateTime &stamp) {
    // Without an image there is no tag and no resource, and both page builders leave the picture
    // out.
    if (m_pagePicture.isNull()) return {};
    QString extension;
    const QByteArray bytes = encoded(m_pagePicture, extension);
    // A name no file of the mail has, and an identifier with a dot before the "@", which
    // the identifiers made from file names never have.
    QString name = QStringLiteral("page1.") + extension;
    const auto taken = [this](const QString &candidate) {
        const auto path = WorkFolderName::resolve(m_workFolder, candidate);
        return !path || QFileInfo::exists(*path);
    };
    // Tries page1.png, then page1_2.png, page1_3.png and so on; a name resolve rejects counts as
    // taken.
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("page1_%1.").arg(n) + extension;
    QFile file(pathnames::fixPath(m_workFolder) + name);
    // An empty encoding or a failed write gives no tag, and nothing is added to the resources.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    // The identifier is "page1.", the stamp as 14 digits, "@" and the extension.
    const QString cid = QStringLiteral("page1.") +
                        stamp.toString(QStringLiteral("yyyyMMddhhmmss")) + QLatin1Char('@') +
                        extension;
    m_resources.append({file.fileName(), name,
                        extension == QLatin1String("jpg") ? QStringLiteral("image/jpeg")
                                                          : QStringLiteral("image/png"),
                        cid});
    // The tag carries the id the closing script hides, and its pixel size with a style that lets
    // it shrink to the window.
    return QStringLiteral("<img src=") + Quote + QStringLiteral("cid:") + cid + Quote +
           QStringLiteral(" alt=") + Quote + htmlwords::escape(altText()) + Quote +
           QStringLiteral(" id=") + Quote + PagePictureId + Quote +
           QStringLiteral(" width=%1 height=%2")
               .arg(m_pagePicture.width())
               .arg(m_pagePicture.height()) +
           QStringLiteral(" style='max-width:100%;height:auto'>");
}

std::optional<PageModel> cls_HTMLOutlook::firstPage() const {
    const QString folder = pathnames::fixPath(m_workFolder);
    // An empty page list gives no page.
    const QString pageName = MailDescription::pages(folder).value(0);
    return pageName.isEmpty() ? std::nullopt : pagedescription::read(folder, pageName, 1, 1);
}

QString cls_HTMLOutlook::altText() const {
    const std::optional<PageModel> page = firstPage();
    if (!page) return UnnamedPage;
    // Titles first, then messages: what the page says, in the order a reader takes it in.
    QString text;
    // All titles come first, then all messages, each in page order.
    for (int kind : {cls_ObjType::Title, cls_ObjType::Message})
        for (const PageObject &object : page->objects) {
            const QString words = object.kind == kind ? shownWords(object) : QString();
            if (words.isEmpty()) continue;
            // Joins with a space after punctuation, else with ". ": "Hello" then "World" gives
            // "Hello. World", and "Hi!" then "There" gives "Hi! There".
            if (!text.isEmpty())
                text += QStringLiteral(".!?:;,").contains(text.back()) ? QStringLiteral(" ")
                                                                       : QStringLiteral(". ");
            text += words;
        }
    // A page with no words falls back to its caption, then to UnnamedPage.
    if (text.isEmpty()) text = page->caption.simplified();
    return text.isEmpty() ? UnnamedPage : text;
}

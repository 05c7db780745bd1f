/*
 * Lists the files a mail's first page uses, each under a role name, and turns their names into the
 * content identifiers or paths that the HTML pages refer to. of_Register must run first: it reads
 * the page description once, fills the tagged list through add, and keeps the work folder, the
 * mode and the stamp that every later lookup uses. The lookups go from role to list entry, then to
 * file name, then to identifier. of_SetResourceReference rewrites one HTML line at a time with
 * those references. of_GetPageInfo and of_GetHotMailMessage read the page description again for
 * its colour, height and first text message.
 */
#include "html/cls_HTMLResourceReference.h"

#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_Profile.h"
#include "document/MailDescription.h"
#include "document/ProfileDocument.h"
#include "document/WorkFolderName.h"
#include "html/cls_HTMLRichText.h"
#include "html/cls_HTMLText.h"
#include "html/HtmlWords.h"
#include "page/ColorNumber.h"
#include "page/ObjectLook.h"
#include "page/Twips.h"
#include "util/cls_Tag.h"
#include "util/PathNames.h"

#include <algorithm>
#include <cmath>
#include <QFileInfo>

namespace {

// Keys inside each entry's tag string; an entry holds its role, its on-disk file name and, for a
// repeated name, the duplicate flag.
const QString PropertyMarker = QStringLiteral("[Property]");
const QString FileNameMarker = QStringLiteral("[FileName]");
const QString IsDupMarker = QStringLiteral("[IsDup]");
const QString PageSection = QStringLiteral("Page");

// Section names are zero-based: object 0 is "Control_0".
QString control(int m) {
    return QStringLiteral("Control_") + QString::number(m);
}

QString clickAction(int m) {
    return control(m) + QStringLiteral("_ClickAction");
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The page's objects as its count gives them, up to the first object section missing.
int objectCount(const ProfileDocument &page) {
    // A missing or non-numeric Count reads as 0, which also makes a negative count give no
    // objects.
    const int count = cls_Profile::of_ReadFrom(page, PageSection, QStringLiteral("Count")).toInt();
    const QStringList sections = page.sectionNames();
    int present = 0;
    // Stops at the first gap: a Count of 5 with "Control_2" missing gives 2, so later code never
    // reads a section that is not there.
    while (present < count && sections.contains(control(present), Qt::CaseInsensitive))
        ++present;
    return present;
}

// The part of an identifier after its "@", which is never empty.
QString rightPart(const QString &extension) {
    return extension.isEmpty() ? QStringLiteral("file") : extension;
}

// An unreadable colour number gives an empty string rather than a default colour.
QString hexColour(const QString &number) {
    const QColor colour = colornumber::fromText(number);
    return colour.isValid() ? htmlwords::hex(colour) : QString();
}

} // namespace

QString cls_HTMLResourceReference::ControlPicture(int index) {
    return QStringLiteral("picControlPicture_") + QString::number(index);
}

QString cls_HTMLResourceReference::ControlClickSound(int index) {
    return QStringLiteral("sndControlClickSound_") + QString::number(index);
}

QString cls_HTMLResourceReference::ControlClickApplication(int index) {
    return QStringLiteral("appControlClickApplication_") + QString::number(index);
}

QString cls_HTMLResourceReference::BackgroundMusic(int index) {
    return QStringLiteral("sndBackgroundMusic_") + QString::number(index);
}

int cls_HTMLResourceReference::of_Register(const QString &workFolder, bool outlook,
                                           const QDateTime &stamp) {
    m_workFolder = pathnames::fixPath(workFolder);
    m_outlook = outlook;
    // In Outlook mode no identifier is built, so the stamp only keeps the folder. Otherwise the
    // second-resolution stamp prefixes every identifier, so builds made at different seconds do
    // not share identifiers.
    m_stamp = outlook ? m_workFolder : stamp.toString(QStringLiteral("yyyyMMddhhmmss"));
    m_list.of_Reset();
    // Only the first page listed for the mail is read; with no pages the background, object and
    // music entries are skipped, but the three fixed pictures below are still offered.
    const QString firstPage = MailDescription::pages(m_workFolder).value(0);
    m_pageFile = firstPage.isEmpty() ? QString() : m_workFolder + firstPage;
    if (!m_pageFile.isEmpty()) {
        cls_Profile file;
        file.of_Register(m_pageFile);
        // Read once, and walked while its objects and entries last: a damaged count asks
        // for nothing more.
        const ProfileDocument page = file.of_ReadAll();
        const auto read = [&page](const QString &section, const QString &key) {
            return cls_Profile::of_ReadFrom(page, section, key);
        };
        // Entries keep this order: background, then per object its picture, application twice and
        // click sound, then music. Duplicate marks and identifier suffixes both depend on what
        // came earlier.
        add(BackgroundPicture(), read(PageSection, QStringLiteral("Picture")));
        add(BackgroundSound(), read(PageSection, QStringLiteral("Sound")));
        const int count = objectCount(page);
        for (int m = 0; m < count; ++m) {
            add(ControlPicture(m), read(control(m), QStringLiteral("Picture")));
            // The click target is offered twice; the second copy is marked a duplicate.
            const QString target = read(clickAction(m), QStringLiteral("Application"));
            add(ControlClickApplication(m), target);
            add(ControlClickApplication(m), target);
            add(ControlClickSound(m), read(clickAction(m), QStringLiteral("Sound")));
        }
        const QString music = QStringLiteral("Music");
        // Music is numbered from 1, unlike objects.
        const int musicCount = read(music, QStringLiteral("MusicCount")).toInt();
        for (int i = 1; i <= musicCount; ++i) {
            const QString key = QStringLiteral("Music_") + QString::number(i);
            // A missing key ends the list, even if the count promises more.
            if (!page.value(music, key)) break;
            add(BackgroundMusic(i), read(music, key));
        }
    }
    // These pictures are added like any other name, so they are listed only when the file is
    // really in the work folder.
    add(QLOMouse(), QStringLiteral("$QLO$_mouse.gif"));
    add(QLOSpeakerON(), QStringLiteral("$QLO$_SpeakerON.gif"));
    add(QLOSpeakerOFF(), QStringLiteral("$QLO$_SpeakerOFF.gif"));
    return 0;
}

void cls_HTMLResourceReference::add(const QString &role, const QString &storedName) {
    // Blank or whitespace-only names are dropped, so no entry ever has an empty file name.
    if (storedName.trimmed().isEmpty()) return;
    // A name that is not a file of this mail (a Web address, a missing or outside file)
    // cannot travel with it. The name as it is on disk is the one the pages were written with.
    const std::optional<QString> path = WorkFolderName::resolve(m_workFolder, storedName);
    if (!path || !QFileInfo(*path).isFile()) return;
    const QString name = QFileInfo(*path).fileName();
    QString tag = cls_Tag::of_Set({}, PropertyMarker, role);
    tag = cls_Tag::of_Set(tag, FileNameMarker, name);
    // A name already listed under any role, compared without case, marks the new entry as a
    // duplicate; the first entry with that name stays unmarked.
    for (int i = 0; i < Count(); ++i)
        if (of_GetFileNameAt(i).compare(name, Qt::CaseInsensitive) == 0) {
            tag = cls_Tag::of_Set(tag, IsDupMarker, QStringLiteral("1"));
            break;
        }
    // The entry is stored at index Count(), after every earlier entry.
    m_list.setTag(Count(), tag);
}

int cls_HTMLResourceReference::Count() const {
    return m_list.Count();
}

QString cls_HTMLResourceReference::of_GetProperty(int index) const {
    return cls_Tag::of_Get(m_list.Tag(index), PropertyMarker);
}

QString cls_HTMLResourceReference::of_GetFileNameAt(int index) const {
    return cls_Tag::of_Get(m_list.Tag(index), FileNameMarker);
}

bool cls_HTMLResourceReference::of_IsDupAt(int index) const {
    return cls_Tag::of_Get(m_list.Tag(index), IsDupMarker) == QLatin1String("1");
}

int cls_HTMLResourceReference::indexOf(const QString &role) const {
    for (int i = 0; i < Count(); ++i)
        if (of_GetProperty(i) == role && !of_GetFileNameAt(i).isEmpty()) return i;
    return -1;
}

QString cls_HTMLResourceReference::of_GetFileName(const QString &role) const {
    bool isDup = false;
    return of_GetFileNameEx(role, isDup);
}

QString cls_HTMLResourceReference::of_GetFileNameEx(const QString &role, bool &isDup) const {
    const int i = indexOf(role);
    // isDup is false when the role is not listed, and the name comes back empty.
    isDup = i >= 0 && of_IsDupAt(i);
    return i >= 0 ? of_GetFileNameAt(i) : QString();
}

QString cls_HTMLResourceReference::of_GetCIDByFileName(const QString &fileName) const {
    if (fileName.isEmpty()) return {};
    // In Outlook mode the reference is the file's full path in the work folder, not an identifier.
    if (m_outlook) return m_workFolder + fileName;
    // The identifier stands in an attribute and a mail header: plain characters only, and no
    // dot before the "@".
    const auto identifier = [this](const QString &name) {
        return m_stamp +
               htmlwords::plainName(pathnames::setExtension(name, {})).remove(QLatin1Char('.')) +
               QLatin1Char('@') + rightPart(htmlwords::plainName(pathnames::extension(name)));
    };
    const QString cid = identifier(fileName);
    // Names that differ only in what was left out keep identifiers of their own.
    QStringList before;
    // Counts the distinct earlier names, stopping at the name's own first entry, that give the
    // same identifier. The first name to produce an identifier keeps it plain; the next distinct
    // name gets "-1", and the one after that gets "-2". A name not in the list is compared with
    // every entry.
    for (int i = 0; i < Count(); ++i) {
        const QString name = of_GetFileNameAt(i);
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) break;
        if (!before.contains(name, Qt::CaseInsensitive) && identifier(name) == cid) before << name;
    }
    return before.isEmpty() ? cid : cid + QLatin1Char('-') + QString::number(before.size());
}

QString cls_HTMLResourceReference::of_GetCIDByProperty(const QString &role) const {
    return of_GetCIDByFileName(of_GetFileName(role));
}

QString cls_HTMLResourceReference::reference(int index) const {
    const QString cid = of_GetCIDByFileName(of_GetFileNameAt(index));
    // Only identifiers get the "cid:" scheme; Outlook paths stay bare.
    return m_outlook ? cid : QStringLiteral("cid:") + cid;
}

void cls_HTMLResourceReference::of_SetResourceReference(QString &line) const {
    const bool hasUrl = line.contains(QLatin1String("url("), Qt::CaseInsensitive);
    if (hasUrl && line.contains(QLatin1String("divPage"), Qt::CaseInsensitive)) {
        // The page frame loses its background; the body carries it instead.
        const qsizetype cut = line.indexOf(QLatin1String("background-"));
        // Everything from the first "background-" on is dropped and the tag is closed. With no
        // "background-" the whole line is kept and the closing is still appended.
        line = (cut < 0 ? line : line.left(cut)) + QStringLiteral("\">");
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        // The page set writes file names as URL references (a blank as "%20").
        const QString search = htmlwords::url(of_GetFileNameAt(i));
        const qsizetype at = line.indexOf(search);
        // Only the first occurrence is checked. It must have a character before it and after it,
        // both quotes, so a name that is merely part of a longer name or path is not rewritten.
        if (search.isEmpty() || at <= 0 || at + search.size() >= line.size() ||
            !isQuote(line[at - 1]) || !isQuote(line[at + search.size()]))
            continue;
        const QString ref = reference(i);
        if (!hasUrl) {
            // Every occurrence of the name on the line is replaced, and only the first listed file
            // that matches is handled.
            line.replace(search, ref);
            return;
        }
        // A CSS background becomes a hidden picture whose resolved address is copied into
        // the style when the page loads.
        line.replace(search, QStringLiteral("NotExist.gif"));
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('"'), open + 1);
        // The element's id is taken as the first quoted value on the line; with no quotes it is
        // empty, and the picture is then named just "PIC".
        const QString id = close < 0 ? QString() : line.mid(open + 1, close - open - 1);
        const QString picture = QStringLiteral("PIC") + id;
        line += QStringLiteral("\n<div><img id=") + picture + QStringLiteral(" src=\"") + ref +
                QStringLiteral("\"></div>\n<script>") + id +
                QStringLiteral(".style.cssText += '; background-image:url(' +") + picture +
                QStringLiteral(".src + ');'\n") + picture +
                QStringLiteral(".style.visibility='hidden'\n</script>");
        return;
    }
}

QString cls_HTMLResourceReference::of_GetPageInfo(QString &backgroundPicture) const {
    cls_Profile page;
    page.of_Register(m_pageFile);
    backgroundPicture =
        m_pageFile.isEmpty() ? QString() : page.of_Read(PageSection, QStringLiteral("Picture"));
    const QStringList place = itemvalues::split(
        m_pageFile.isEmpty() ? QString() : page.of_Read(PageSection, QStringLiteral("Object")), 6);
    // The colour is the sixth field of the page's Object entry. Without a page file both the
    // picture and the colour come back empty.
    return hexColour(place[5]);
}

int cls_HTMLResourceReference::of_GetHotMailMessage(QString &message, QString &backColor,
                                                    QString &pageHeight) const {
    message.clear();
    backColor.clear();
    pageHeight.clear();
    // A missing page file gives -1 with all three outputs cleared; a page with no readable message
    // gives 0 with an empty message.
    if (m_pageFile.isEmpty() || !QFileInfo(m_pageFile).isFile()) return -1;
    cls_Profile file;
    file.of_Register(m_pageFile);
    const ProfileDocument page = file.of_ReadAll();
    const auto read = [&page](const QString &section, const char *key) {
        return cls_Profile::of_ReadFrom(page, section, QLatin1String(key));
    };
    const QStringList place = itemvalues::split(read(PageSection, "Object"), 4);
    // A height no page has, or none at all, is no number to round.
    const double twipsHigh = place[3].toDouble();
    // The height in twips is clamped to 0 through 10,000,000 and then turned into pixels. For
    // example, at 15 twips to the pixel, 4500 twips give "300".
    pageHeight = QString::number(
        std::lround((std::isfinite(twipsHigh) ? std::clamp(twipsHigh, 0.0, 1e7) : 0.0) /
                    twips::perPixel(nullptr)));

    cls_IOExtData extData;
    extData.of_Register(m_workFolder);
    const int count = objectCount(page);
    for (int m = 0; m < count; ++m) {
        const QString address = read(control(m), "Text");
        // Objects without a Text address, or whose stored data is empty, are skipped. The first
        // one that has text becomes the whole message.
        if (address.isEmpty()) continue;
        QString text = extData.of_GetData(address);
        if (text.isEmpty()) continue;

        const QStringList font = itemvalues::split(
            read(control(m), "Font") + cls_IOItem::DELIMITOR + read(control(m), "Group1"), 9);
        const QStringList object = itemvalues::split(read(control(m), "Object"), 6);
        // The back colour is set only when the sixth Object field is a non-zero number; otherwise
        // it stays empty.
        if (object[5].trimmed().toInt() != 0) backColor = hexColour(object[4]);

        const bool rich = text.startsWith(QLatin1String("{\\rtf"));
        if (rich) {
            // A formatted message is stored as rich text; the reader must see its words.
            text = cls_HTMLRichText::of_RichText(text, true);
        } else {
            // Both "~n" and "~t" become line breaks. Escaping comes before the breaks become
            // "<br>", so the tags added here are not escaped.
            text.replace(QLatin1String("~n"), QLatin1String("\n"))
                .replace(QLatin1String("~t"), QLatin1String("\n"));
            text = htmlwords::escape(text)
                       .replace(QLatin1String("\r\n"), QLatin1String("<br>"))
                       .replace(QLatin1Char('\n'), QLatin1String("<br>"));
        }

        cls_HTMLText run;
        run.FontFace = font[0];
        run.FontBold = itemvalues::isTrue(font[1]);
        run.FontItalic = itemvalues::isTrue(font[2]);
        run.FontStrikeThrough = itemvalues::isTrue(font[4]);
        run.FontUnderline = itemvalues::isTrue(font[5]);
        // A message's Group1 is its text area's back colour; rich text has its own colours.
        if (!rich) run.FontColor = colornumber::fromText(font[7]);
        // A size that is not a number gives 0 points. htmlwords::points then gives no point-size
        // attribute, and htmlSize is given 0.
        const double points = font[3].trimmed().toDouble();
        const QString size = htmlwords::points(points);
        QString closing;
        // The old size scale is read as if the point size were half-points: 12 points
        // give 3, 24 give 6.
        message = run.of_Font(closing, true) + QStringLiteral("<font") +
                  (size.isEmpty() ? QString()
                                  : QStringLiteral(" point-size='") + size + QLatin1Char('\'')) +
                  QStringLiteral("><font size='") +
                  QString::number(3 + cls_HTMLText::htmlSize(size.isEmpty() ? 0 : points / 2)) +
                  QStringLiteral("'>") + text + QStringLiteral("</font></font>") + closing;
        // Returns after the first message, so later text objects are never read.
        return 0;
    }
    return 0;
}

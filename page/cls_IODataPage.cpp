/*
 * Writes and reads the description file of one page. Page-level items come first, then each shown
 * object in its own numbered section; a save also writes the page's HTML in the same pass. Object
 * texts go through the external data store, and the item keeps the address it hands back. Items
 * that belong to no part of the page are read into m_foreign on load and written back after the
 * page's own items on save, minus any section an object now uses. Objects are saved front to back
 * and loaded in that order, each lowered as it is made, which rebuilds the stored z-order.
 */
#include "page/cls_IODataPage.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "document/cls_IOPage.h"
#include "document/cls_ObjType.h"
#include "document/cls_Profile.h"
#include "document/DescriptionNames.h"
#include "document/WorkFolderName.h"
#include "page/ColorNumber.h"
#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/IPageHtmlOutput.h"
#include "page/MessageFrame.h"
#include "page/ObjectLook.h"
#include "platform/Messages.h"
#include "sound/IPageMusic.h"
#include "util/cls_Tag.h"
#include "util/PathNames.h"

#include <algorithm>
#include <utility>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

const QString PageSection = QStringLiteral("Page");
const QString ControlSection = QStringLiteral("Control_");

// Example: 4 gives "Control_4".
QString section(int number) {
    return ControlSection + QString::number(number);
}

// "Control_" + n, or "Control_" + n + "_" + anything, for an object n below count: the
// sections that belong to the page's objects.
bool isObjectSection(const QString &name, int count) {
    // Example with count 3: "Control_2" and "control_1_ClickAction" match, while "Control_3" and
    // "Control_x" do not.
    static const QRegularExpression pattern(QStringLiteral("^Control_(\\d+)(_.*)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() && match.captured(1).toInt() < count;
}

// The items of the page itself, those of its music when the page has a music list; what
// else the description holds is carried over.
bool isCarriedByPage(const QString &section, const QString &key, int count, bool hasMusic) {
    static const QStringList pageKeys = {QStringLiteral("Product"),     QStringLiteral("Version"),
                                         QStringLiteral("Text"),        QStringLiteral("Object"),
                                         QStringLiteral("Picture"),     QStringLiteral("Sound"),
                                         QStringLiteral("SoundLength"), QStringLiteral("Count")};
    const bool pageSection = section.compare(PageSection, Qt::CaseInsensitive) == 0;
    // The page's own keys in the Page section are rewritten by of_Save, so they are not carried.
    if (pageSection && pageKeys.contains(key, Qt::CaseInsensitive)) return false;
    // Music items are dropped only when the page has a music list that rewrites them; otherwise
    // they are kept as foreign items.
    if (hasMusic && ((pageSection && key.startsWith(QLatin1String("Music"), Qt::CaseInsensitive)) ||
                     section.compare(QLatin1String("Music"), Qt::CaseInsensitive) == 0))
        return false;
    return !isObjectSection(section, count);
}

int windowStateCode(Qt::WindowStates state) {
    // Minimised is tested first, so a state with both flags set gives 1.
    if (state & Qt::WindowMinimized) return 1;
    if (state & Qt::WindowMaximized) return 2;
    return 0;
}

double number(const QString &text, double fallback) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Text that is not a number gives fallback, which of_Load uses to keep the page's current
    // place.
    return ok ? value : fallback;
}

// The page's objects from the front of the z-order to the back: direct children that are
// shown and whose name marks them as objects.
QList<QWidget *> objectsFrontToBack(const QWidget *page) {
    QList<QWidget *> objects;
    const QObjectList children = page->children();
    // children() lists widgets from back to front of the stacking order, so walking it backwards
    // gives the front object first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *widget = qobject_cast<QWidget *>(*it);
        // Top-level windows and hidden widgets are skipped, so they get no section.
        if (widget && !widget->isWindow() && !widget->isHidden() &&
            widget->objectName().contains(QLatin1String("_Obj")))
            objects.append(widget);
    }
    return objects;
}

} // namespace

// With m_page null afterwards, both of_Save and of_Load return -1.
void cls_IODataPage::of_UnRegister() {
    m_page = nullptr;
    m_html = nullptr;
    m_items.of_UnRegister();
}

int cls_IODataPage::of_Save(const QString &workFolder, int orderPosition, int lastPageIndex,
                            const QString &pageFile) {
    if (!m_page) return -1;
    const QString folder = pathnames::fixPath(workFolder);
    // Both stores are registered before anything is written.
    m_items.of_Register(pageFile);
    m_extData.of_Register(folder);
    int result = 0;

    const frm_Page &page = *m_page;
    m_items.Text(PageSection, page.windowTitle());
    // Seven fields: left, top, width, height, window state code, back colour text and tile flag.
    // of_Load reads them in this order.
    m_items.Object(
        PageSection,
        itemvalues::join({QString::number(page.ii_Left), QString::number(page.ii_Top),
                          QString::number(page.ii_Width), QString::number(page.ii_Height),
                          QString::number(windowStateCode(page.windowState())),
                          colornumber::toText(page.of_GetBackColor()),
                          itemvalues::flag(page.of_GetTileOption())}));
    m_items.Picture(PageSection, page.of_GetBackgroundPicture());
    m_items.Sound(PageSection, page.of_GetSoundFile());
    // Stays 0 without a controller or a voice. A length that is not positive is not written.
    int voiceLength = 0;
    if (page.of_GetController() && !page.of_GetSoundFile().isEmpty()) {
        voiceLength = std::max(0, page.of_GetController()->of_SoundGetlength());
        if (voiceLength > 0) m_items.SoundLength(PageSection, QString::number(voiceLength));
    }
    // Checked here because saveObject clears the write error for each object; errors in the page
    // items would otherwise be lost.
    if (m_items.hasWriteError()) result = -1;
    if (IPageMusic *music = page.icls_Music) {
        if (music->of_Load(true) != 0) result = -1;
    }

    // The HTML of the page is written in the same pass as its description.
    int htmlResult = 0;
    if (m_html) {
        IPageHtmlOutput::PageFrame frame;
        frame.orderPosition = orderPosition;
        frame.lastPageIndex = lastPageIndex;
        frame.caption = page.windowTitle();
        frame.voiceLength = voiceLength;
        if (const IPageMusic *music = page.icls_Music) {
            for (int i = 1; i <= music->MusicCount(); ++i) {
                frame.music << music->MusicFile(i);
                frame.musicLengths << music->MusicLength(i);
            }
            frame.musicPlayCount = music->PlayCount();
            frame.musicPlayRandom = music->PlayRandom();
        }
        frame.innerWidth = page.ii_ScaleWidth;
        frame.innerHeight = page.ii_ScaleHeight;
        frame.backColor = page.of_GetBackColor();
        frame.backgroundPicture = page.of_GetBackgroundPicture();
        // Tiling is always reported as on, matching of_Load, which always turns it on.
        frame.tiled = true;
        if (m_html->of_OpenPage(folder, frame) != 0) htmlResult = -1;
    }

    // count numbers the sections and becomes the stored Count, so sections run from Control_0
    // without gaps.
    int count = 0;
    for (QWidget *control : objectsFrontToBack(m_page)) {
        if (saveObject(control, count, folder) != 0) result = -1;
        // HTML failures are kept apart in htmlResult; either kind of failure makes the save return
        // -1.
        if (m_html &&
            m_html->of_WriteObject(control, cls_ObjType::of_GetType(control->objectName()),
                                   section(count)) != 0)
            htmlResult = -1;
        ++count;
    }
    m_items.Count(PageSection, QString::number(count));
    // Flushed before the error check and before writeForeign, which writes to the same file
    // through its own profile.
    m_items.of_FlushCache();
    if (m_items.hasWriteError()) result = -1;
    if (writeForeign(pageFile, count) != 0) result = -1;

    if (m_html) {
        const QString voice = page.of_GetSoundFile();
        if (m_html->of_ClosePage(voice, orderPosition == 0) != 0) htmlResult = -1;
    }
    return result == 0 && htmlResult == 0 ? 0 : -1;
}

int cls_IODataPage::saveObject(QWidget *control, int number, const QString &) {
    const QString name = section(number);
    const int kind = cls_ObjType::of_GetType(control->objectName());
    // Cleared so the check further down reflects only this object's writes.
    m_items.clearWriteError();
    m_items.ObjType(name, control->objectName());
    const ObjectLook look = ObjectLook::of(control, kind);
    m_items.Object(name, look.object);

    QString text;
    // A picture stores the file part of the control's Tag. Titles and message frames store their
    // text through m_extData.
    if (cls_ObjType::IsPicture(kind)) {
        m_items.Picture(name,
                        cls_Tag::of_Get(control->property("Tag").toString(), cls_Tag::File()));
    } else if (cls_ObjType::IsTitle(kind)) {
        text = controlprops::get(control, "Caption").toString();
    } else if (auto *frame = qobject_cast<MessageFrame *>(control)) {
        text = frame->textRtf();
    }
    if (!text.isEmpty()) {
        const QString address = m_extData.of_SetData(text);
        // A text the data store could not take fails the object at once, leaving its later items
        // unwritten.
        if (address.isEmpty()) return -1;
        m_items.Text(name, address);
    }
    m_items.Font(name, look.font);
    m_items.Group1(name, look.group1);
    m_items.ImageDisplay(name, look.imageDisplay);
    int result = m_items.hasWriteError() ? -1 : 0;
    // The page's object list adds its own items for this control to the same section.
    if (m_page->icls_Objects.of_Save(control, m_items, name, m_extData) != 0) result = -1;
    return result;
}

int cls_IODataPage::writeForeign(const QString &pageFile, int count) const {
    // A carried section that now has the name of one of the page's own objects gives way.
    ForeignItems kept = m_foreign;
    // Works on a copy so m_foreign stays whole for a later save, which may have a different object
    // count.
    kept.removeSections([count](const QString &name) { return isObjectSection(name, count); });
    cls_Profile file;
    file.of_Register(pageFile);
    return kept.writeTo(file);
}

int cls_IODataPage::of_Load(const QString &workFolder, const QString &pageFile) {
    if (!m_page) return -1;
    // A non-empty result from opening the file stops the load before anything is read.
    if (!cls_IOPage().of_Open(pageFile).isEmpty()) return -1;
    const QString folder = pathnames::fixPath(workFolder);
    // The file must pass the work folder check before any item is read from it.
    if (!DescriptionNames::pageAcceptable(folder, pageFile)) {
        platform::showMessage(QStringLiteral("msg_InvalidFile"), {pageFile},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    m_items.of_Register(pageFile);
    m_extData.of_Register(folder);
    frm_Page &page = *m_page;
    cls_Profile file;
    file.of_Register(pageFile);
    bool countOk = false;
    // The objects end at the first section missing: a damaged count cannot make the page
    // walk empty sections by the billion, with a box for each.
    const int claimed = m_items.Count(PageSection).toInt(&countOk);
    const QStringList sections = file.of_SectionNames();
    int count = 0;
    // Example: Count 5 with only Control_0 to Control_2 present gives 3 objects.
    while (count < claimed && sections.contains(section(count), Qt::CaseInsensitive))
        ++count;
    const bool hasMusic = page.icls_Music != nullptr;
    m_foreign = ForeignItems::read(file, [&](const QString &section, const QString &key) {
        // An unreadable Count makes every Control section foreign, and the loop below loads no
        // object.
        return isCarriedByPage(section, key, countOk ? count : 0, hasMusic);
    });

    page.setWindowTitle(m_items.Text(PageSection));
    // Asked for the seven fields of_Save writes.
    const QStringList place = itemvalues::split(m_items.Object(PageSection), 7);
    // Each field that is not a number keeps the page's current value.
    page.of_SetNormalPlace(QRectF(number(place[0], page.ii_Left), number(place[1], page.ii_Top),
                                  number(place[2], page.ii_Width),
                                  number(place[3], page.ii_Height)));
    // A page saved minimised opens in normal state; only maximised is kept.
    if (place[4].trimmed() == QLatin1String("2"))
        page.setWindowState(page.windowState() | Qt::WindowMaximized);
    const QColor back = colornumber::fromText(place[5]);
    if (back.isValid()) page.of_SetBackColor(back);
    // Tiling is always on after a load, whatever the stored flag says.
    page.of_SetTileOption(true);

    // Names were checked above; they are found here in any letter case.
    const QString picture = m_items.Picture(PageSection);
    if (!picture.isEmpty())
        page.of_LoadBackgroundPicture(WorkFolderName::resolve(folder, picture).value_or(QString()));
    const QString sound = m_items.Sound(PageSection);
    if (!sound.isEmpty()) {
        // A voice not found in the folder leaves the page's voice unchanged.
        if (const std::optional<QString> voice = WorkFolderName::resolve(folder, sound))
            page.of_SetSoundFile(*voice);
    }

    int result = 0;
    if (IPageMusic *music = page.icls_Music) {
        music->of_Register(pageFile);
        if (music->of_Load(false) != 0) result = -1;
    }

    // Reset for each load, so each page can show the unknown-type message once.
    m_unknownTypeShown = false;
    for (int i = 0; countOk && i < count; ++i)
        if (loadObject(i, folder) != 0) result = -1;

    page.icls_Objects.of_Resize(false);
    // The background picture goes below all the objects just loaded.
    page.pic_Background->lower();
    return result;
}

int cls_IODataPage::loadObject(int number, const QString &workFolder) {
    const QString name = section(number);
    const int kind = cls_ObjType::of_GetType(m_items.ObjType(name));
    cls_ObjDragDrop &create = m_page->icls_DragDrop;
    QWidget *control = nullptr;
    switch (kind) {
    case cls_ObjType::Picture: {
        const QString picture = m_items.Picture(name);
        control = create.of_CreatePicture(
            picture.isEmpty() ? QString()
                              : WorkFolderName::resolve(workFolder, picture).value_or(QString()),
            0, 0);
        break;
    }
    case cls_ObjType::Title:
        // The item holds the data store's address; of_GetData turns it back into the text.
        control = create.of_CreateTitle(m_extData.of_GetData(m_items.Text(name)), 0, 0, false);
        break;
    case cls_ObjType::Message:
        control = create.of_CreateMessage(0, 0, true);
        if (auto *frame = qobject_cast<MessageFrame *>(control))
            frame->setTextRtf(m_extData.of_GetData(m_items.Text(name)));
        break;
    default:
        // One box for the page, however many of its objects are damaged.
        if (!std::exchange(m_unknownTypeShown, true))
            platform::showText(QStringLiteral("cls_IODataPage.of_LoadOneControl: Unknown type"));
        return -1;
    }
    // A failed creation counts as a failure of the page, and the object's look is not read.
    if (!control) return -1;

    ObjectLook look;
    look.object = m_items.Object(name);
    look.font = m_items.Font(name);
    look.group1 = m_items.Group1(name);
    look.imageDisplay = m_items.ImageDisplay(name);
    // Painting is held off while the stored look is applied, then allowed again.
    control->setUpdatesEnabled(false);
    controlprops::set(control, "CanPaint", false);
    look.applyTo(control, kind);
    controlprops::set(control, "CanPaint", true);
    control->setUpdatesEnabled(true);

    // The page's object list reads its own items for this control from the same section.
    int result = m_page->icls_Objects.of_Load(control, m_items, name, m_extData, workFolder);
    control->show();
    control->lower(); // loading front to back rebuilds the stored order
    return result;
}

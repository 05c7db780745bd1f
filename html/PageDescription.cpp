/*
 * Rebuilds a PageModel from a page's description file in the work folder, without a page window.
 * read() opens the file through cls_IOItem for the page and control sections and through
 * cls_IOExtData for object text. It then turns each control section into a PageObject through
 * PageObject::fromItems, the same path PageHtmlOutput takes for a live window. File names from the
 * description are reduced to names that resolve inside the work folder.
 */
#include "html/PageDescription.h"

#include "animation/cls_Explore.h"
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOPage.h"
#include "document/cls_ObjType.h"
#include "document/cls_Profile.h"
#include "document/WorkFolderName.h"
#include "page/cls_Action.h"
#include "page/ColorNumber.h"
#include "page/ObjectLook.h"

#include <algorithm>
#include <cmath>
#include <QFileInfo>
#include <QImageReader>

namespace pagedescription {

namespace {

const QString PageSection = QStringLiteral("Page");

// The file's name as it stands in the work folder, or empty when it is not there.
QString inFolder(const QString &workFolder, const QString &name) {
    // Blank or whitespace-only names count as none.
    if (name.trimmed().isEmpty()) return {};
    const std::optional<QString> path = WorkFolderName::resolve(workFolder, name);
    // Only the last part of the resolved path is kept, so the page set refers to the file bare,
    // beside its pages.
    return path ? QFileInfo(*path).fileName() : QString();
}

// Twips far beyond any page, so that the pixels computed from them stay whole numbers.
double number(const QString &text) {
    const double value = text.trimmed().toDouble();
    // Text that does not parse gives 0; infinity and NaN also give 0, and anything else is clamped
    // to ±1e7.
    return std::isfinite(value) ? std::clamp(value, -1e7, 1e7) : 0;
}

} // namespace

std::optional<PageModel> read(const QString &workFolder, const QString &pageFile, int pageNumber,
                              int total) {
    // workFolder is joined directly, so it must end with a separator.
    const QString path = workFolder + pageFile;
    // The page counts as unreadable when the file is missing or when of_Open returns any message.
    if (!QFileInfo(path).isFile() || !cls_IOPage().of_Open(path).isEmpty()) return std::nullopt;
    cls_IOItem items;
    items.of_Register(path);
    cls_IOExtData extData;
    extData.of_Register(workFolder);

    // Music and slide show are not set here and keep PageModel's defaults.
    PageModel page;
    page.number = pageNumber;
    page.total = total;
    page.caption = items.Text(PageSection);
    // In the page's Object value, fields 2 and 3 are the inner width and height in twips and field
    // 5 is the back colour.
    const QStringList place = itemvalues::split(items.Object(PageSection), 7);
    page.innerWidth = number(place[2]);
    page.innerHeight = number(place[3]);
    page.backColor = colornumber::fromText(place[5]);
    page.backgroundPicture = inFolder(workFolder, items.Picture(PageSection));
    const QString voice = inFolder(workFolder, items.Sound(PageSection));
    if (!voice.isEmpty()) {
        page.voiceFile = workFolder + voice;
        // A negative or unparsable length becomes 0, which means unknown.
        page.voiceLength = std::max(0, items.SoundLength(PageSection).trimmed().toInt());
    }

    // Sections past the last one in the file would be empty: a damaged count cannot make the
    // reader walk them by the billion.
    cls_Profile file;
    file.of_Register(path);
    // Example: a stored count of 5000 in a file with 12 sections walks only 12 control indices.
    const int count =
        std::min(items.Count(PageSection).toInt(), int(file.of_SectionNames().size()));
    for (int i = 0; i < count; ++i) {
        const QString section = QStringLiteral("Control_") + QString::number(i);
        const int kind = cls_ObjType::of_GetType(items.ObjType(section));
        // Kinds up to and including the background picture are left out of the object list.
        if (kind <= cls_ObjType::BackgroundPicture) continue;
        PageObject object =
            PageObject::fromItems(kind, items.Object(section), items.Font(section),
                                  items.Group1(section), items.ImageDisplay(section));
        // The flags of fly, roam, explore and click action; the last shows the hand.
        const QStringList flags = itemvalues::split(items.Action(section), 4);
        // Field 0, fly, is not read.
        object.roam = itemvalues::isTrue(flags[1]);
        if (itemvalues::isTrue(flags[2])) {
            cls_Explore explore;
            explore.of_Load(items, section, extData);
            object.takeExplore(explore);
        }
        object.clickAction = itemvalues::isTrue(flags[3]);
        if (object.clickAction) {
            const QString action = section + QStringLiteral("_ClickAction");
            object.clickSound = inFolder(workFolder, items.Sound(action));
            bool ok = false;
            // Only the first of the action's Group1 fields is used, as the repeat count; "2.6"
            // gives 3 when the range allows it, and text that does not parse gives 1.
            const double repeat = itemvalues::split(items.Group1(action), 3)[0].toDouble(&ok);
            object.clickSoundRepeat =
                ok && std::isfinite(repeat)
                    ? qRound(std::clamp(repeat, double(cls_Action::MinSoundRepeat),
                                        double(cls_Action::MaxSoundRepeat)))
                    : 1;
            object.clickMessage = items.Message(action);
            object.clickTarget = PageObject::clickTargetName(workFolder, items.Application(action));
        }
        if (cls_ObjType::IsPicture(kind)) {
            object.pictureFile = inFolder(workFolder, items.Picture(section));
            // An unreadable picture gives an invalid size.
            if (!object.pictureFile.isEmpty())
                object.pictureSize = QImageReader(workFolder + object.pictureFile).size();
        } else {
            // Title and message text passes through extData.of_GetData, registered on the work
            // folder above, before it is kept.
            object.text = extData.of_GetData(items.Text(section));
        }
        // Objects are appended in section order, Control_0 first.
        page.objects.append(object);
    }
    return page;
}

} // namespace pagedescription

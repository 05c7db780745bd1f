/*
 * Collects one page of a page window into a PageModel while the window's description is written,
 * then hands it to PageSetWriter. The calls come in order: of_OpenPage resets the model from the
 * frame, of_WriteObject appends one object for each control, and of_ClosePage writes the page's
 * HTML and script. Each call replaces or adds to the member state, so one instance serves one page
 * at a time.
 */
#include "html/PageHtmlOutput.h"

#include "document/cls_ObjType.h"
#include "html/PageSetWriter.h"
#include "page/ColorNumber.h"
#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/MessageFrame.h"
#include "page/ObjectLook.h"
#include "page/Twips.h"
#include "platform/AppFolder.h"
#include "util/cls_Tag.h"

#include <QFileInfo>
#include <QImageReader>

int PageHtmlOutput::of_OpenPage(const QString &workFolder, const PageFrame &frame) {
    m_workFolder = workFolder;
    m_page = PageModel();
    // Order position and last index count from 0; the model counts from 1.
    m_page.number = frame.orderPosition + 1;
    m_page.total = frame.lastPageIndex + 1;
    m_page.caption = frame.caption;
    m_page.innerWidth = frame.innerWidth;
    m_page.innerHeight = frame.innerHeight;
    m_page.backColor = frame.backColor;
    // Only the file name is kept, because the picture is referenced beside the pages.
    m_page.backgroundPicture = QFileInfo(frame.backgroundPicture).fileName();
    m_page.slideShow = m_slideShow;
    m_page.music = frame.music;
    m_page.musicLengths = frame.musicLengths;
    m_page.musicPlayCount = frame.musicPlayCount;
    m_page.musicPlayRandom = frame.musicPlayRandom;
    m_page.voiceLength = frame.voiceLength;
    // The ratio is reset for the new page; each object written below overwrites it, so the last
    // control's ratio is the one the whole page is written with.
    m_twipsPerPixel = 15;
    return 0;
}

int PageHtmlOutput::of_WriteObject(QWidget *control, int kind, const QString &) {
    // A null control adds nothing and reports -1.
    if (!control) return -1;
    m_twipsPerPixel = twips::perPixel(control);
    const ObjectLook look = ObjectLook::of(control, kind);
    PageObject object =
        PageObject::fromItems(kind, look.object, look.font, look.group1, look.imageDisplay);
    if (cls_ObjType::IsTitle(kind)) {
        object.text = controlprops::get(control, "Caption").toString();
    } else if (auto *frame = qobject_cast<MessageFrame *>(control)) {
        object.text = frame->textRtf();
    } else if (cls_ObjType::IsPicture(kind)) {
        // The picture's path is taken from the control's Tag, and only its last part is kept.
        object.pictureFile =
            QFileInfo(cls_Tag::of_Get(control->property("Tag").toString(), cls_Tag::File()))
                .fileName();
        if (!object.pictureFile.isEmpty())
            object.pictureSize = QImageReader(m_workFolder + object.pictureFile).size();
    }
    // Roam, explore and click action come only from a frm_Page parent's object list; a control
    // with any other parent keeps the defaults.
    if (auto *page = qobject_cast<frm_Page *>(control->parentWidget()))
        if (const cls_ObjData *data = page->icls_Objects.find(control)) {
            object.roam = data->behaviours().roam;
            if (const cls_Explore *explore = data->explore()) object.takeExplore(*explore);
            const cls_Action *action = data->clickAction();
            // The click action is written only when the behaviour is on and an action object
            // exists.
            object.clickAction = data->behaviours().clickAction && action;
            if (object.clickAction) {
                object.clickSound = QFileInfo(action->Sound()).fileName();
                object.clickSoundRepeat = action->SoundRepeat();
                object.clickMessage = action->Message();
                object.clickTarget =
                    PageObject::clickTargetName(m_workFolder, action->Application());
            }
        }
    m_page.objects.append(object);
    return 0;
}

int PageHtmlOutput::of_ClosePage(const QString &voiceFile, bool) {
    m_page.voiceFile = voiceFile;
    // An empty folder is resolved at each close, so the program folder's current "html/" is used
    // on every save.
    const QString staticFolder =
        m_staticFolder.isEmpty() ? platform::appFolder() + QStringLiteral("html/") : m_staticFolder;
    // firstPage is not used here; PageSetWriter copies the static files itself when the page
    // number is 1.
    return PageSetWriter::of_WritePage(m_workFolder, m_page, staticFolder, m_twipsPerPixel);
}

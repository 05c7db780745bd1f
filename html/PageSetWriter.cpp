/*
 * Writes one page of the set from a PageModel: the page's HTML through cls_HTMLPage and its
 * animation script through cls_HTMLAnimation, side by side. of_WritePage opens both and writes the
 * outer page frame. It then writes each object's script entries and div, closes the frame, adds
 * the sound and closes both files; page 1 also copies the static files. Twips become pixels
 * through the twipsPerPixel the caller gives, and several choices depend on the cls_HTMLWebPublish
 * instance.
 */
#include "html/PageSetWriter.h"

#include "animation/cls_Explore.h"
#include "document/cls_ObjType.h"
#include "html/cls_HTMLAnimation.h"
#include "html/cls_HTMLDiv.h"
#include "html/cls_HTMLMessageObj.h"
#include "html/cls_HTMLPage.h"
#include "html/cls_HTMLTitleObj.h"
#include "html/cls_HTMLWebPublish.h"
#include "html/HtmlWords.h"
#include "html/PageModel.h"
#include "page/ObjectWords.h"
#include "platform/Messages.h"
#include "util/FileCopy.h"
#include "util/FilePattern.h"

#include <cmath>
#include <QFileInfo>

namespace {

int pixels(double twips, double perPixel) {
    // Example: 9000 twips at 15 twips per pixel gives 600; halves round as the current rounding
    // mode says, which is to even by default.
    return int(std::nearbyint(twips / perPixel));
}

QString pictureReference(const QString &file) {
    // An empty name stays empty, so no picture path is written for a missing picture.
    return file.isEmpty() ? file : cls_HTMLWebPublish::instance().PicturePath() + file;
}

// On a card a visitor fills in, the title proposing "Your Message" becomes the text box.
bool isCardTextBox(const PageObject &object) {
    // This applies only on a card for e-mail, and the text is compared after trimming and without
    // regard to case.
    return cls_HTMLWebPublish::instance().ForEmail && cls_ObjType::IsTitle(object.kind) &&
           QStringView(object.text)
               .trimmed()
               .startsWith(QLatin1String("Your Message"), Qt::CaseInsensitive);
}

void describeObject(cls_HTMLDiv &div, const PageObject &object, int m) {
    div.Id = QStringLiteral("div") + QString::number(m);
    div.Comment = QStringLiteral("Control ") + QString::number(m);
    div.AddOnClickHandler = true;
    div.OnClickHandlerID = m;
    div.setLeftTwip(object.place.x());
    div.setTopTwip(object.place.y());
    div.setWidthTwip(object.place.width());
    div.setHeightTwip(object.place.height());
    // Object 0, the front-most, gets 100 and each later one gets one less, down to 0 from index
    // 100 on.
    div.ZIndex = std::max(0, 100 - m);
    // Only border style 1 gives the 3D border; any other value gives none.
    div.setBorderStyle(object.borderStyle == 1 ? cls_HTMLDiv::BorderStyle3D
                                               : cls_HTMLDiv::BorderStyleNone);
    // Messages always show their frame's colour; the other objects only when opaque.
    if (object.backStyle == 1 || cls_ObjType::IsMessage(object.kind))
        div.BackColor = object.backColor;
    div.HasMouseClickAction = object.clickAction;
    div.IsForTextFrame = isCardTextBox(object);
    if (cls_ObjType::IsPicture(object.kind)) {
        div.BackPicture = pictureReference(object.pictureFile);
        div.Label = objectwords::pictureWords(object.pictureFile);
        div.PictureStyle = object.copyStyle;
        div.PictureWidth = object.pictureSize.width();
        div.PictureHeight = object.pictureSize.height();
    }
}

} // namespace

int PageSetWriter::of_WritePage(const QString &workFolder, const PageModel &model,
                                const QString &staticFolder, double twipsPerPixel) {
    const int objects = int(model.objects.size());
    const int widthPixels = pixels(model.innerWidth, twipsPerPixel);
    const int heightPixels = pixels(model.innerHeight, twipsPerPixel);
    cls_HTMLAnimation script;
    // Each failed open returns -1 at once.
    if (script.of_Open(workFolder, model.number, widthPixels, heightPixels, objects,
                       int(model.music.size())) != 0)
        return -1;
    cls_HTMLPage page;
    if (page.of_Open(workFolder, model.number, model.total, model.caption, model.slideShow) != 0)
        return -1;

    cls_HTMLDiv frame(twipsPerPixel);
    frame.Id = QStringLiteral("divPage");
    frame.Comment = QStringLiteral("Overall Layout");
    frame.BackColor = model.backColor;
    frame.BackPicture = pictureReference(model.backgroundPicture);
    // Example: 43 pixels at 15 twips per pixel is 645 twips, and times 1.1 that gives a top offset
    // of 709.5 twips.
    frame.setTopTwip(std::nearbyint(htmlwords::TitleHeight * twipsPerPixel) * 1.1);
    frame.setWidthTwip(model.innerWidth);
    frame.setHeightTwip(model.innerHeight);
    // The 2 is added after the twip setters, to the div's own Width and Height.
    frame.Width += 2;
    frame.Height += 2;
    frame.setBorderStyle(cls_HTMLDiv::BorderStyle3D);
    frame.NeedInnerFrame = true;
    frame.PictureStyle = cls_HTMLDiv::PictureStyle_Tile;
    frame.Hide = true;
    // The buttons are placed from the frame's height, so this call must come after the +2 and
    // before the header is written.
    page.of_AddButtons(frame.Height);
    frame.of_WriteHeader(page);

    for (int m = 0; m < objects; ++m) {
        const PageObject &object = model.objects[m];
        script.ControlId(m);
        // Unlike pixels(), the cast truncates, so 1007 twips at 15 gives 67.
        script.of_DivHeader(int(object.place.x() / twipsPerPixel),
                            int(object.place.y() / twipsPerPixel));
        if (object.roam) script.of_DivRoam();
        if (object.clickAction)
            script.of_DivMouseClickAction(object.clickSound, object.clickSoundRepeat,
                                          object.clickMessage, object.clickTarget);
        // The first argument is the index of the path's last point, and the points go as separate
        // pixel lists for x and y.
        if (!object.explorePath.isEmpty())
            script.of_DivExplore(int(object.explorePath.size()) - 1,
                                 cls_Explore::pixelList(object.explorePath, true, widthPixels),
                                 cls_Explore::pixelList(object.explorePath, false, heightPixels),
                                 object.explorePattern, object.exploreRepeat,
                                 object.exploreAfterRepeat);
        cls_HTMLDiv div(twipsPerPixel);
        describeObject(div, object, m);
        // Other objects with no valid back colour get no div header or tail here.
        if (cls_ObjType::IsPicture(object.kind) || div.BackColor.isValid()) {
            div.of_WriteHeader(page);
            div.of_WriteTail(page);
        }
        // An object that is neither a title nor a message gets a plain master entry in the script.
        if (cls_ObjType::IsTitle(object.kind))
            cls_HTMLTitleObj::of_Title(object, m, div, page, script);
        else if (cls_ObjType::IsMessage(object.kind))
            cls_HTMLMessageObj::of_Message(object, m, div, page, script);
        else
            script.of_DivMaster(true, false, -1, 0);
    }

    // The frame's tail is written after all object divs, so they sit inside it.
    frame.of_WriteTail(page);
    // After the page's objects, where it stands, so that the keyboard reaches it last.
    page.of_AddSoundDiv(frame.Width, frame.Height);
    page.of_AddSoundEmbeds(model.voiceFile, model.music, workFolder);
    if (!script.EmbededAudio().isEmpty()) page.of_WriteEx(script.EmbededAudio(), true);
    if (!script.EmbededSound().isEmpty()) page.of_WriteEx(script.EmbededSound(), false);
    int result = 0;
    // A copy failure is noted, but the script and page are still closed.
    if (model.number == 1 && of_CopySTDFiles(staticFolder, workFolder) != 0) result = -1;
    // One length for each music element the page holds, 0 where none is known.
    QList<int> lengths = model.musicLengths;
    // Example: three music files and one known length give {length, 0, 0}; extra lengths are
    // dropped.
    lengths.resize(model.music.size());
    const QString musicInit = cls_HTMLAnimation::musicInit(
        model.voiceLength, lengths, model.musicPlayCount, model.musicPlayRandom);
    // The page number goes to the script only for a slide show of more than one page; otherwise
    // the script gets 0.
    if (script.of_Close(model.slideShow && model.total > 1 ? model.number : 0, musicInit) != 0)
        result = -1;
    if (page.of_Close() != 0) result = -1;
    return result;
}

int PageSetWriter::of_CopySTDFiles(const QString &fromFolder, const QString &toFolder) {
    // Only files that the copyable filter keeps are taken; the WebPublish files are appended after
    // the ordinary ones, so one with the same name is copied over the ordinary file.
    QStringList files =
        filepattern::entries(fromFolder + QStringLiteral("$QLO$*.*"), filepattern::copyable);
    // A card template takes the server's own versions over the ordinary ones.
    if (cls_HTMLWebPublish::instance().SaveForWeb)
        files += filepattern::entries(fromFolder + QStringLiteral("WebPublish/$QLO$*.*"),
                                      filepattern::copyable);
    if (files.isEmpty()) {
        // The message names $QLO$_Index.htm as the missing file, whichever pattern found nothing.
        platform::showMessage(QStringLiteral("msg_FileNotFound"),
                              {fromFolder + QStringLiteral("$QLO$_Index.htm")},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    for (const QString &file : files) {
        QString error;
        // Each file keeps its name in the target folder; the first failure stops the copy and
        // leaves the files already copied in place.
        if (!filecopy::copy(file, toFolder + QFileInfo(file).fileName(), error)) {
            platform::showMessage(QStringLiteral("msg_FailedToCreateFile"),
                                  {toFolder + QFileInfo(file).fileName(), error},
                                  platform::MsgIcon::Critical);
            return -1;
        }
    }
    return 0;
}

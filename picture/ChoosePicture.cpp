/*
 * Holds the one installed set of chooser partners. It also opens the chooser form modally, handing
 * it the request, folder and wallpaper flag, and taking its answer back through the program's
 * shared dialog values.
 */
#include "picture/ChoosePicture.h"

#include "picture/frm_Picture.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "util/ProgramValues.h"

namespace {

ChooserPartners &partners() {
    static ChooserPartners installed;
    return installed;
}

} // namespace

const ChooserPartners &chooserPartners() {
    return partners();
}

ChooserPartners setChooserPartners(ChooserPartners replacement) {
    // Hands the old set back so the caller can restore it later.
    ChooserPartners previous = std::move(partners());
    partners() = std::move(replacement);
    return previous;
}

QString choosePicture(const QString &request, const QString &workFolder, bool offerWallpaper) {
    gs_DialogText = request;
    gs_DialogText2 = workFolder;
    gv_DialogResult = offerWallpaper;
    frm_Picture form;
    form.of_Init();
    platform::dialogs().execModal(form);
    // A 1 left in gv_DialogResult means a choice was made. Its text is read back from
    // gs_DialogText.
    return gv_DialogResult.toInt() == 1 ? gs_DialogText : QString();
}

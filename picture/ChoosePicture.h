#pragma once

#include <functional>
#include <QString>

class frm_Picture;

// The windows the chooser opens that belong to other parts of the program: the Manage
// Files window, the online template gallery and the help. A button whose partner is not
// installed stays hidden.
struct ChooserPartners {
    // Works on the chooser's current folder and file; may call its of_Refresh.
    std::function<void(frm_Picture &)> manageFiles;
    // The template gallery for the category; downloads into the chooser's folder.
    std::function<void(frm_Picture &, const QString &category)> webTemplates;
    std::function<void(const QString &topic)> showHelp;
};

const ChooserPartners &chooserPartners();
// Returns the partners installed before.
ChooserPartners setChooserPartners(ChooserPartners partners);

// The program's file chooser: request "kind[!][;verb[;default file]]", the mail's work
// folder (attachments are copied there) and whether the "wallpaper" button is offered.
// The chosen text (see frm_Picture), or empty when cancelled.
QString choosePicture(const QString &request, const QString &workFolder, bool offerWallpaper);

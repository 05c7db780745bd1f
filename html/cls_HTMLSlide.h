#pragma once

#include <QString>

struct MailParameters;

// "$QLO$_SlideInfo.js": the slideshow settings of a mail, for its pages' scripts.
class cls_HTMLSlide {
public:
    // True when the pages of a mail of total pages run as a slideshow.
    static bool isOn(const MailParameters &mail, int total);
    // Writes the file when the slideshow is on; 0, or -1 after an error box.
    static int of_Create(const QString &workFolder, const MailParameters &mail, int total);
};

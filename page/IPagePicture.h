#pragma once

#include <QImage>
#include <QString>

// A picture of a mail's first page as its page window shows it, for mail bodies that
// cannot run the page. Sending asks through this so that it needs no window of its own.
class IPagePicture {
public:
    virtual ~IPagePicture() = default;

    // The first page of the mail unpacked in workFolder; a null image when it cannot be
    // drawn. The folder is left as it is.
    virtual QImage firstPage(const QString &workFolder) = 0;
};

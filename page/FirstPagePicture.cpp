/*
 * Renders the first page of an unpacked mail into an image without touching the work folder. All
 * top-level files are first copied into a scratch folder, and a page window loads the first page
 * from there under a still-page controller. The window is then shown off screen so Qt lays it out
 * and paints it. Message boxes are reset to their top before the grab, and wide results are scaled
 * down. No listed page, no scratch folder, a failed copy or a failed load each give a null image.
 */
#include "page/FirstPagePicture.h"

#include "document/MailDescription.h"
#include "page/frm_Page.h"
#include "page/MessageFrame.h"
#include "page/StillPageController.h"
#include "util/FileCopy.h"
#include "util/ScratchFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// Copies only plain and hidden files at the top level of from, not subfolders. Names are appended
// straight to to, so it must already end in a separator. The first failed copy returns false, and
// its error text is dropped.
bool copyFiles(const QString &from, const QString &to) {
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden)) {
        QString error;
        if (!filecopy::copy(source.filePath(name), to + name, error)) return false;
    }
    return true;
}

// A message as a reader first sees it: from its top, with no scroll bar over its words.
void showMessagesFromTop(const frm_Page &page) {
    for (MessageFrame *message : page.findChildren<MessageFrame *>()) {
        QTextEdit *text = message->text();
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->verticalScrollBar()->setValue(0);
        text->horizontalScrollBar()->setValue(0);
    }
}

} // namespace

QImage FirstPagePicture::firstPage(const QString &workFolder) {
    // value(0) gives an empty name when the description lists no pages, and the check below turns
    // that into a null image.
    const QString pageName = MailDescription::pages(workFolder).value(0);
    // Declared before the controller and the page, so it is destroyed after both of them.
    const ScratchFolder copy;
    if (pageName.isEmpty() || copy.path().isEmpty() || !copyFiles(workFolder, copy.path()))
        return {};
    StillPageController controller(copy.path(), true);
    frm_Page page;
    page.of_SetPageHandler(&controller);
    // Laid out and painted as on screen, without ever appearing there.
    page.setAttribute(Qt::WA_DontShowOnScreen);
    if (page.of_Load(copy.path() + pageName) != 0) return {};
    page.show();
    // This first pass lets the shown window lay out its children before the message boxes are
    // reset; the second pass repaints the reset boxes before the grab.
    QCoreApplication::processEvents();
    showMessagesFromTop(page);
    QCoreApplication::processEvents();
    // Converted to RGB32 so the picture carries no alpha channel.
    QImage picture = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    page.hide();
    // For example, a page 1280 pixels wide becomes 1024 wide, with its height scaled by the same
    // factor of 0.8.
    if (picture.width() > MaxWidth)
        picture = picture.scaledToWidth(MaxWidth, Qt::SmoothTransformation);
    return picture;
}

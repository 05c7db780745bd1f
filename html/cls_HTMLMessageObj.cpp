/*
 * Writes a message object as a flat-bordered text frame holding its rich text, converted once for
 * each page kind, and registers it in the script with a background, no 3-D, frame index 0 and
 * border width 5. A message whose IE text is empty writes nothing, not even the frame. The DIV's
 * position and size must already be set, since setIsTextFrame shrinks and shifts them.
 */
#include "html/cls_HTMLMessageObj.h"

#include "html/cls_HTMLAnimation.h"
#include "html/cls_HTMLDiv.h"
#include "html/cls_HTMLPage.h"
#include "html/cls_HTMLRichText.h"
#include "html/PageModel.h"

void cls_HTMLMessageObj::of_Message(const PageObject &message, int number, cls_HTMLDiv &div,
                                    cls_HTMLPage &page, cls_HTMLAnimation &script) {
    const QString ie = cls_HTMLRichText::of_RichText(message.text, true);
    if (ie.isEmpty()) return;
    const QString layer = cls_HTMLRichText::of_RichText(message.text, false);
    div.setBorderStyle(cls_HTMLDiv::BorderStyleFlat);
    div.setIsTextFrame(true);
    div.Id = QStringLiteral("div%1Frame0").arg(number);
    div.BackColor = message.textBackColor;
    div.of_WriteHeader(page);
    page.of_WriteEx(ie, true);
    page.of_WriteEx(layer, false);
    div.of_WriteTail(page);
    script.of_DivMaster(true, false, 0, 5);
}

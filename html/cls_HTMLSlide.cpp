/*
 * Writes the slideshow settings script into the work folder when a mail with more than one page
 * has auto run set. The pages' scripts get the interval, random order, page total and start
 * caption from fvSlideInit. isOn is the single test for whether the show is on, used here and open
 * to callers.
 */
#include "html/cls_HTMLSlide.h"

#include "document/MailParameters.h"
#include "html/HtmlWords.h"
#include "platform/Messages.h"

#include <QFile>

bool cls_HTMLSlide::isOn(const MailParameters &mail, int total) {
    // A single page has nothing to step through, so one page writes no file even with auto run
    // set.
    return mail.SlideAutoRun != 0 && total > 1;
}

int cls_HTMLSlide::of_Create(const QString &workFolder, const MailParameters &mail, int total) {
    if (!isOn(mail, total)) return 0;
    QFile file(workFolder + QStringLiteral("$QLO$_SlideInfo.js"));
    // Truncate replaces a file left in the folder by an earlier build.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::showMessage(QStringLiteral("msg_FailedToCreateFile"),
                              {file.fileName(), file.errorString()}, platform::MsgIcon::Critical);
        return -1;
    }
    // The lines are joined with CRLF, and one more CRLF ends the file. Numbers are written as
    // plain script literals, and the random flag as true or false.
    const QStringList lines = {
        htmlwords::copyRight(),
        QStringLiteral("function fvSlideInit()\r\n{"),
        QStringLiteral("istSlideDivData = fstSlideMakeDivDataObject()"),
        QStringLiteral("istSlideDivData.iInterval = ") + QString::number(mail.SlideAutoInterval),
        QStringLiteral("istSlideDivData.iCountDown = istSlideDivData.iInterval"),
        QStringLiteral("istSlideDivData.sCookieName = 'SlideCookie'"),
        QStringLiteral("istSlideDivData.bRandom = ") +
            (mail.SlideAutoRandom ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("istSlideDivData.iPageTotal = ") + QString::number(total),
        // The control's own caption says "Stop"; a stopped show offers to start again.
        QStringLiteral("istSlideDivData.sStartText = ") +
            htmlwords::script(platform::messageText(QStringLiteral("msg_SlideStart"))),
        QStringLiteral("}"),
    };
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    // A short write or a failed flush counts as failure, and gives -1 after the box.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"),
                              {file.fileName(), file.errorString()}, platform::MsgIcon::Critical);
        return -1;
    }
    return 0;
}

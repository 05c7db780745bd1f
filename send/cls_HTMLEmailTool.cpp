/*
 * Sets the detection flags from the name of the desktop's mail-file program, then reads the user's
 * saved choice from User/User.INI in the application folder.
 */
#include "send/cls_HTMLEmailTool.h"

#include "document/cls_Profile.h"
#include "platform/AppFolder.h"
#include "send/DesktopMail.h"

void cls_HTMLEmailTool::of_Refresh() {
    MailFileProgram = desktopmail::mailFileProgram();
    HasOutlookFull = false;
    // Both mail-file flags follow only from whether a program name was found; automation is never
    // reported.
    HasOutlookExpressExtension = !MailFileProgram.isEmpty();
    HasOutlookExpress = HasOutlookExpressExtension;
    cls_Profile settings;
    settings.of_Register(platform::appFolder() + QStringLiteral("User/User.INI"));
    EmailTool = settings.of_Read(QStringLiteral("Main"), QStringLiteral("EmailTool"));
}

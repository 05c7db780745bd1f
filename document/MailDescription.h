#pragma once

#include "document/MailParameters.h"

#include <QString>
#include <QStringList>

// The mail description "$QLO$_Mail.ini" of a work folder: the file stamp and version,
// the mail parameters (long texts in the extra-data file, the blind-copy list scrambled)
// and the page list.
class MailDescription {
public:
    static inline const QString FileName = QStringLiteral("$QLO$_Mail.ini");
    static inline const QString MailSection = QStringLiteral("Mail");
    static inline const QString PageSection = QStringLiteral("Page");

    // The description of the work folder, found in any letter case (packages come from
    // systems that ignore it); the usual name when there is none.
    static QString pathIn(const QString &workFolder);

    // A description holding only Product and Version. 0 or -1.
    static int writeHeader(const QString &file);
    // The whole description written afresh; page files are stored by file name only.
    // 0 or -1.
    static int write(const QString &workFolder, const MailParameters &parameters,
                     const QStringList &pageFiles);

    // 0, or -1 after the message when the stamp is wrong or the version later.
    static int checkHeader(const QString &file);
    static MailParameters read(const QString &workFolder);
    // The page file names as the description gives them, in page order.
    static QStringList pageNames(const QString &workFolder);
    // The page file names in page order as they are in the work folder (found in any
    // letter case); an empty name for one that is not a bare name of a file there.
    static QStringList pages(const QString &workFolder);
};

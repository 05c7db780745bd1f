#pragma once

#include <QString>

// The program's identity values used by its file formats, and the checks of a file's
// stamp and version against them.
class cls_ProductInfo {
public:
    static inline const QString FileExtension = QStringLiteral("qlo");
    static inline const QString GroupFileExtension = QStringLiteral("qlg");
    static inline const QString FileStamp = QStringLiteral("QLO");
    static inline const QString InternalFilePrefix = QStringLiteral("$QLO$_");
    static inline const QString WorkDir = QStringLiteral("Quillo/");
    static inline const QString MailFileVersion = QStringLiteral("1.04");
    static inline const QString PageFileVersion = QStringLiteral("1.01");
    static inline const QString ListFileVersion = QStringLiteral("1.01");
    static inline const QString GroupFileVersion = QStringLiteral("1.01");
    // Where "Check the Latest Features" leads.
    static inline const QString FeaturesAddress =
        QStringLiteral("https://quillo.example.org/latest");
    // Where users reach the makers: the one setting the help's "Contacting us" page (written
    // by the build) and the About box read. The same as the package's Homepage and
    // Maintainer; the project keeps no separate issue tracker, so problems are reported on
    // the home page or by mail.
    static inline const QString HomeAddress = QStringLiteral("https://quillo.example.org/");
    static inline const QString ReportAddress = HomeAddress;
    static inline const QString ContactMail = QStringLiteral("quillo@example.org");

    // The build's version ("2000.5").
    static QString ProductVersion();
    static QString ProductName();
    static QString PlayerName();

    // True when the name contains the internal file prefix (any letter case).
    static bool IsInternalFile(const QString &name);

    // 0, or -1 after msg_InvalidFile when stamp is not the file stamp.
    static int CheckFileStamp(const QString &file, const QString &stamp);
    // 0, or 1 after msg_LaterFileVersion when the file's version is numerically later
    // than the current one.
    static int CheckFileVersion(const QString &file, const QString &fileVersion,
                                const QString &currentVersion);

    // The note for recipients of a mail sent as an attachment.
    static QString DownloadInfo();
    // With a runner, runnerName is the attachment's name, put into the one line that starts
    // it on Linux.
    static QString DownLoadInfoEx(bool hasRunner, const QString &runnerName);
};

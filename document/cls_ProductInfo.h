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
    static inline const QString ProductMajorVersion = QStringLiteral("2000");
    static inline const QString ProductMinorVersion = QStringLiteral("e");
    // Where "Check the Latest Features" leads.
    static inline const QString FeaturesAddress =
        QStringLiteral("https://quillo.example.org/latest");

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
    static QString DownLoadInfoEx(bool hasRunner);
};

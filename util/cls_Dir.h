#pragma once

#include <QString>

// Folders: creating and removing them, the system's folders, temporary names, the
// current folder and the user's special folders. Every folder returned ends in "/".
//
// Where this system keeps what the other one kept in its Windows folder:
//   Windows folder       the user's data folder ($XDG_DATA_HOME/, usually ~/.local/share/),
//                        writable, as the program copies files (the wallpaper) into it
//   system folder        /usr/bin/
//   desktop              the desktop folder (QStandardPaths::DesktopLocation)
//   favourites           data folder + "Quillo/Favorites/" with "Cool Sites/" and "Links/"
//   send-to              data folder + "Quillo/SendTo/"
//   start menu           data folder + "applications/" (where menu entries live)
//   start-up folder      $XDG_CONFIG_HOME/autostart/
// The program's own folders (favourites, send-to) are created when first asked for.
class cls_Dir {
public:
    bool of_IsDirectory(const QString &folder) const;
    // Every missing level is created.
    int of_CreateDirectory(const QString &folder) const;
    // Deletes the folder's files, then the folder; a folder that still holds anything
    // (a subfolder) stays and fails.
    int of_RemoveDirectory(const QString &folder, bool showError) const;

    QString of_GetWindowsDirectory() const;
    QString of_GetSystemDirectory() const;
    QString of_GetTempPath() const;

    // Temporary names: folder + prefix + a random hexadecimal part (+ "." + extension).
    // Each name is reserved by creating it exclusively, so two callers never get the same
    // one and no planted file or link is ever used: of_GetTempFileName creates an empty
    // file, of_GetTempFilePath a folder (creating the parent folder when missing).
    QString of_GetTempFileName(const QString &folder, const QString &prefix,
                               const QString &extension) const;
    QString of_GetTempFilePath(const QString &folder, const QString &prefix) const;
    // A new work folder "ML…" inside the program's work root: "Quillo/" in the system
    // temporary folder, a folder only this user may enter (mode 0700, never a link).
    QString of_CreateTempPath() const;

    QString of_GetCurrentDirectory() const;
    int of_SetCurrentDirectory(const QString &folder) const;

    QString of_GetDesktopDirectory() const;
    QString of_GetFavoritesDirectory() const;
    QString of_GetCoolSitesDirectory() const;
    QString of_GetLinksDirectory() const;
    QString of_GetStartMenuDirectory() const;
    QString of_GetStartUpDirectory() const;
    QString of_GetSendToDirectory() const;

    // A folder chosen by the user (starting in startFolder), or empty when cancelled.
    QString of_ChooseDir(const QString &startFolder) const;
};

#pragma once

#include <QString>

// The file a shortcut stands for. A ".desktop" entry gives the local file of a link or the
// program of an application entry; a ".lnk" of the other system, as such files arrive
// from its users, gives the file its stored path names when that file lies beside the
// shortcut (a mail brings both into one folder; the stored drive path means nothing here).
class cls_ShortcutToFileName {
public:
    // The target's full path; empty when it stands for no existing file.
    QString of_GetFileName(const QString &shortcutFile) const;

private:
    static QString desktopTarget(const QString &file);
    static QString windowsLinkTarget(const QString &file);
};

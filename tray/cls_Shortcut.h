#pragma once

#include "platform/RegistryStore.h"

#include <QString>

// The program's Internet shortcut, placed once after an installation. The installation
// ships it as AppFolder + "_Install/Quillo.URL" (an "[InternetShortcut]" file with its
// "URL=") and sets the default value of HKEY_CLASSES_ROOT\Quillo\Installing to 1.
//
// Here a shortcut to a Web address is a freedesktop link entry (Type=Link). The user's
// own entries live in $XDG_DATA_HOME/applications/, which stands for all three favourite
// folders of the other system.
class cls_Shortcut {
public:
    explicit cls_Shortcut(platform::RegistryStore registry = platform::RegistryStore(),
                          QString linkFolder = defaultLinkFolder());

    // $XDG_DATA_HOME/applications/
    static QString defaultLinkFolder();
    // The name of the entry made from the shortcut file "Quillo.URL": "Quillo-link.desktop".
    static QString linkFileName(const QString &shortcutFile);

    // Runs at every start: when the installation marker holds 1, the program's links
    // there are replaced by the shipped shortcut, and the marker is set to "0" whether or
    // not that worked.
    void of_AddQLOShortcut();

private:
    void placeLink(const QString &shortcutFile);

    platform::RegistryStore m_registry;
    QString m_linkFolder;
};

#pragma once

#include <QString>

// Makes a picture file the desktop wallpaper through the desktop's settings tool
// (gsettings, for both the light and the dark style where the desktop has both).
class cls_WallPaper {
public:
    // Throws InvalidPropertyValue (380) when the file is missing, the desktop has no
    // wallpaper setting, or the setting refused the file.
    void setWallPaper(const QString &file) const;
};

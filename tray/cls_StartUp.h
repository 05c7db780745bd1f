#pragma once

#include <QString>

// The start-up options, section "Startup" of the user settings: whether the program sits
// in the tray when the desktop session starts, and which windows it skips.
class cls_StartUp {
public:
    enum Systray : qint16 { SystrayAlways = 0, SystrayWithSpecialDay = 1, SystrayNever = 2 };

    // Reads the options from settingsFile.
    explicit cls_StartUp(QString settingsFile);

    // Writes the three options back; 0, or -1 when they could not be written.
    int of_Update();

    qint16 AddToSystray = SystrayAlways;
    qint16 HideSplash = 0;
    qint16 HideWizard = 0;

private:
    QString m_settingsFile;
};

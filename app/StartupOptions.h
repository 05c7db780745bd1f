#pragma once

#include <QtGlobal>

// The start-up options the user chose, section "Startup" of the user settings. The
// options dialog of the tray writes them; the start procedure only reads them.
struct StartupOptions {
    enum Systray : qint16 { SystrayAlways = 0, SystrayWithSpecialDay = 1, SystrayNever = 2 };

    qint16 AddToSystray = SystrayAlways;
    bool HideSplash = false;
    bool HideWizard = false;

    static StartupOptions read();
};

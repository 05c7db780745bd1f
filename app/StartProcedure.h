#pragma once

#include <QString>

class IProgramParts;

// What runs before the main window: the message catalogue, and for a start from the
// desktop's start-up folder the choice between the tray, the main window and ending at
// once as the start-up options say.
class StartProcedure {
public:
    explicit StartProcedure(IProgramParts &parts) : m_parts(parts) {}

    // True when the main window is to be shown, false when the program ends now.
    bool run(const QString &commandLine);

private:
    bool startFromStartUpFolder();

    IProgramParts &m_parts;
};

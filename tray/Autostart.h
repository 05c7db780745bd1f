#pragma once

#include <QString>

// Starting with the desktop session: a freedesktop autostart entry that runs the program
// with the start-up file's name, by which the start procedure knows a log-in start.
namespace autostart {

// $XDG_CONFIG_HOME/autostart/org.example.quillo.Quillo.desktop
QString entryFile();
// The name on the command line of a start at log-in.
QString startUpFileName();

// Writes the entry for program (full path); false when it could not be written.
bool write(const QString &program);
// Removes the entry; true when there is none afterwards.
bool remove();
// True when the entry is there and not switched off: the program starts at log-in.
bool isOn();

} // namespace autostart

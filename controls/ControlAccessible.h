#pragma once

// Screen readers learn what the picture buttons do. A button drawn as a picture (a toggle,
// a picture box that answers clicks, a tool button with only an icon) has no text of its
// own: it is named by its label (a QLabel whose buddy it is), else by its tool tip, which
// the form catalogues give in the language shown. The tool tip is also its description,
// and a shortcut the tip ends with ("(Ctrl+S)") is its key.
namespace controls {

// Installs the interfaces once for the whole program (every control library may ask);
// needs the application object.
void installAccessibility();

} // namespace controls

#pragma once

namespace platform {

// Texts from a received mail reach labels and tool tips all over the program, and Qt shows
// any text that looks like markup as rich text (fetching every image it names). From this
// call on, every label is plain text unless its widget chose a format itself, and every
// tool tip is shown as plain text. Call once, after the QApplication exists.
void installPlainTextDefault();

} // namespace platform

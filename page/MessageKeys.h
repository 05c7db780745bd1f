#pragma once

class QKeyEvent;
class QTextEdit;

// The keys of a rich text field that the editor does not bring itself on every system:
// Ctrl+Y redoes, Ctrl+B, Ctrl+I and Ctrl+U switch bold, italic and underline of the
// selection (or of what is typed next).
namespace messagekeys {

// True when the key was one of these and has been applied to the text.
bool handle(QTextEdit &text, const QKeyEvent &event);

} // namespace messagekeys

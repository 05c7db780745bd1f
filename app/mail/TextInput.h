#pragma once

#include <optional>
#include <QString>

// Runs the text input dialog for a title object's text (pageName false) or a page name;
// isNew when a new one is named. The accepted text, or nothing when cancelled.
std::optional<QString> runTextInput(const QString &proposed, bool isNew, bool pageName);

#pragma once

#include "app/Command.h"

#include <optional>
#include <Qt>

// The main window's keyboard table: the command a key runs, wherever it was pressed
// (the page windows, pads and the wizard hand their keys on).
std::optional<Command> commandForKey(int key, Qt::KeyboardModifiers modifiers);

#pragma once

#include <functional>

class QWidget;

// F1 anywhere in window (or in its child controls) shows that window's help.
void installHelpKey(QWidget *window, std::function<void()> showHelp);

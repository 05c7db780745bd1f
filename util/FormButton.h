#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A dialog's command button, named for the form's catalogue (which finds controls by
// object name). It never becomes the default on focus, so Enter stays with the button
// the form chose.
QPushButton *formButton(QWidget *parent, const char *name, const QString &caption,
                        int minimumWidth = 0);

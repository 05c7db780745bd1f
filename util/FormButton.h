#pragma once

#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QWidget;

// A dialog's command button, named for the form's catalogue (which finds controls by
// object name). It never becomes the default on focus, so Enter stays with the button
// the form chose.
QPushButton *formButton(QWidget *parent, const char *name, const QString &caption,
                        int minimumWidth = 0);

// The OK and Cancel pair, named cmd_OK and cmd_Cancel and captioned as the catalogues
// have them, not as the desktop's theme would word them.
QDialogButtonBox *okCancelButtons(QWidget *parent);

// A field's label with its access key, named for the catalogue (a form layout's own
// labels have no name, so the catalogue could not reach them).
QLabel *formLabel(QWidget *parent, const char *name, const QString &caption, QWidget *buddy);

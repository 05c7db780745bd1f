/*
 * Creates dialog controls with object names, so the locale catalogue can find and relabel them.
 */
#include "util/FormButton.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

QPushButton *formButton(QWidget *parent, const char *name, const QString &caption,
                        int minimumWidth) {
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    // A QPushButton in a dialog is auto-default unless told otherwise, and would then take Enter
    // whenever it has focus.
    made->setAutoDefault(false);
    // Zero or a negative width leaves the layout's own sizing.
    if (minimumWidth > 0) made->setMinimumWidth(minimumWidth);
    return made;
}

QDialogButtonBox *okCancelButtons(QWidget *parent) {
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("cmd_OK"));
    // Replaces the platform's standard captions with fixed text for the catalogue to translate.
    ok->setText(QStringLiteral("OK"));
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    cancel->setText(QStringLiteral("Cancel"));
    return buttons;
}

QLabel *formLabel(QWidget *parent, const char *name, const QString &caption, QWidget *buddy) {
    auto *made = new QLabel(caption, parent);
    made->setObjectName(QLatin1String(name));
    // The buddy receives focus when the caption's "&" access key is pressed.
    made->setBuddy(buddy);
    return made;
}

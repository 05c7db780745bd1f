#pragma once

#include <optional>
#include <QList>
#include <QString>

class QObject;
class QWidget;

// How the catalogue sees a form: its named controls, each with a caption and a tool
// tip where the control has them.
namespace formcontrols {

// The form itself (its caption is the window title), then every named child widget and
// action (menu items), in a stable order.
QList<QObject *> controlsOf(QWidget *form);

// False for what lies in a dialog or window the form owns: that is a form of its own with
// its own catalogue. The form's menus, windows too, are part of it.
bool belongsTo(const QObject *child, const QWidget *form);

// Nothing for controls without a caption (text boxes, lists, pictures...).
std::optional<QString> caption(const QObject *control);
void setCaption(QObject *control, const QString &text);

// Nothing for controls without a tool tip (menu items).
std::optional<QString> toolTip(const QObject *control);
void setToolTip(QObject *control, const QString &text);

// A caption or tool tip the program sets at run time (a version, the user's rows, a text
// from the message catalogue): the form catalogue neither expects nor replaces it.
void setRunTimeCaption(QObject *control);
void setRunTimeToolTip(QObject *control);

// A fixed text inside a control besides its caption: a drop-down item or a spin box's
// special value text. Its catalogue key is the control's name, a dot and the suffix.
struct ItemText {
    QString suffix;
    QString text;
};

// A drop-down item's suffix is its data where it has one (the key stays right when some
// items are left out), else its index; a spin box's special value text is "Special".
QList<ItemText> itemTexts(const QObject *control);
// Replaces the text only: the items' data and the current choice stay as they are.
void setItemText(QObject *control, const QString &suffix, const QString &text);

// Items the program fills from the user's content or at run time (file names, accounts,
// texts from the message catalogue): the form catalogue neither expects nor replaces them.
void setRunTimeItems(QObject *control);

// The language a form's captions are in now (its "ii_LocaleIndex").
int localeIndex(const QWidget *form);
void setLocaleIndex(QWidget *form, int index);

} // namespace formcontrols

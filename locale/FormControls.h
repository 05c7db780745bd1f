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

// Nothing for controls without a caption (text boxes, lists, pictures...).
std::optional<QString> caption(const QObject *control);
void setCaption(QObject *control, const QString &text);

// Nothing for controls without a tool tip (menu items).
std::optional<QString> toolTip(const QObject *control);
void setToolTip(QObject *control, const QString &text);

// The language a form's captions are in now (its "ii_LocaleIndex").
int localeIndex(const QWidget *form);
void setLocaleIndex(QWidget *form, int index);

} // namespace formcontrols

#pragma once

#include <QString>

// How the text of a title or a page name is kept and how it is typed: a kept text marks
// line breaks with "~n" and frame breaks with "~t"; in a text field "~n" is a line break
// and "#%" is a second way to type "~t".
namespace titletext {

QString toDisplay(const QString &stored);
QString toStored(const QString &typed);

} // namespace titletext

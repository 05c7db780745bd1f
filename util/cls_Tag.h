#pragma once

#include <QString>

// Named values kept in one text as marker, value, marker, the marker being the name in
// square brackets: "[Repeat]3[Repeat][Count]2[Count]". Markers are found without regard
// to case.
class cls_Tag {
public:
    // The value between the first two markers of name; empty when missing.
    static QString of_Get(const QString &tagText, const QString &name);
    // The text without the first marker-value-marker group of name.
    static QString of_Remove(const QString &tagText, const QString &name);
    // The text without any group of name, with marker + value + marker appended.
    static QString of_Set(const QString &tagText, const QString &name, const QString &value);

    // The markers the program uses.
    static QString Animation() { return QStringLiteral("[Animation]"); }
    static QString BackColor() { return QStringLiteral("[BackColor]"); }
    static QString Count() { return QStringLiteral("[Count]"); }
    static QString Country() { return QStringLiteral("[Country]"); }
    static QString File() { return QStringLiteral("[File]"); }
    static QString Picture() { return QStringLiteral("[Picture]"); }
    static QString Repeat() { return QStringLiteral("[Repeat]"); }
    static QString Rotate() { return QStringLiteral("[Rotate]"); }
};

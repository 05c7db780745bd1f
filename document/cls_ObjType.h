#pragma once

#include <QString>

// The kinds of objects on a page, recognised from the name of the object's control.
class cls_ObjType {
public:
    static constexpr int NotAnObject = -1;
    static constexpr int BackgroundPicture = 0;
    static constexpr int Picture = 1;
    static constexpr int Title = 2;
    static constexpr int Message = 3;

    // The kind whose name part the control name contains (any letter case), else -1.
    static int of_GetType(const QString &controlName);

    static bool IsBackgroundPicture(int kind) { return kind == BackgroundPicture; }
    static bool IsPicture(int kind) { return kind == Picture; }
    static bool IsTitle(int kind) { return kind == Title; }
    static bool IsMessage(int kind) { return kind == Message; }
};

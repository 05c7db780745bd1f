#pragma once

#include <QString>

class QWidget;

// Finds one of the program's own shown top-level windows by the start of its caption.
class cls_FindWindow {
public:
    // The active window first, then the others in order: the first whose caption begins
    // with caption (without regard to case), or nullptr.
    QWidget *of_Find(const QString &caption) const;
};

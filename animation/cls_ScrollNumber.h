#pragma once

#include <QPointer>
#include <QString>

class QLabel;

// Turns a label into a number spinner: each step adds or takes away the step, keeps the
// value on a multiple of the step and wraps round at the ends.
class cls_ScrollNumber {
public:
    cls_ScrollNumber();
    ~cls_ScrollNumber();
    cls_ScrollNumber(const cls_ScrollNumber &) = delete;
    cls_ScrollNumber &operator=(const cls_ScrollNumber &) = delete;

    int of_Register(QLabel *label, float minimum, float maximum, float step);
    void of_UnRegister();
    // One step up (increase) or down; the label shows the new value.
    void of_Scroll(bool increase);

    // The label's value as the program reads numbers from text: the number the trimmed
    // text begins with, 0 when it begins with none.
    static double numberIn(const QString &text);
    // The value one step on from value.
    float stepped(float value, bool increase) const;

private:
    QPointer<QLabel> m_label;
    float m_minimum = 0;
    float m_maximum = 0;
    float m_step = 0;
};

#pragma once

#include <QString>

class QWidget;

// What every dialog does with its text fields: select all on entry, trim on exit, insist
// on input, and keep several lines in a one-line setting. A field is a line edit, a plain
// text edit or a text edit; other widgets are left alone.
class cls_TextEdit {
public:
    cls_TextEdit();
    ~cls_TextEdit();
    cls_TextEdit(const cls_TextEdit &) = delete;
    cls_TextEdit &operator=(const cls_TextEdit &) = delete;

    // With selectAll the whole text is selected; otherwise the caret goes to the start.
    void of_GotFocus(QWidget *field, bool selectAll);
    void of_LostFocus(QWidget *field) { of_Trim(field); }
    void of_SelectAll(QWidget *field);
    void of_Trim(QWidget *field);
    // True when the trimmed text is not empty. Otherwise the focus goes back to the field
    // and, with warn, the user is told that input is required.
    bool of_HasInput(QWidget *field, bool warn);
    // The trimmed text with its line breaks and tabs turned into codes (encode).
    QString of_Get(QWidget *field);
    // Puts the decoded text into the field.
    void of_Put(QWidget *field, const QString &encoded);

    // Each carriage return + line feed, carriage return, line feed and tab, in that order,
    // becomes character 1 followed by character 3, 2, 1 or 4.
    static QString encode(const QString &text);
    // The codes back to the characters, in the same order.
    static QString decode(const QString &encoded);

    // The text of a field; empty for a widget that is no text field.
    static QString text(const QWidget *field);
    static void setText(QWidget *field, const QString &text);
};

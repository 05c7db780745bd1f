/*
 * Provides the operations dialogs perform on their text fields. Each one first finds out, through
 * qobject_cast, whether the widget is a QLineEdit, a QPlainTextEdit or a QTextEdit. For any other
 * widget it does nothing, and text returns an empty string. of_Get trims the field and then
 * encodes its text. of_Put decodes and fills the field. encode and decode walk one shared, ordered
 * table.
 */
#include "text/cls_TextEdit.h"

#include "platform/Messages.h"
#include "util/cls_ObjTrace.h"

#include <array>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <utility>

namespace {

const QString kTraceName = QStringLiteral("cls_TextEdit");

// The characters and their codes, in the order they are replaced.
const std::array<std::pair<QString, QString>, 4> &codes() {
    // "\r\n" comes before lone "\r" and "\n", so a Windows line break becomes one code, not two.
    static const std::array<std::pair<QString, QString>, 4> table = {
        std::pair{QStringLiteral("\r\n"), QStringLiteral("\x01\x03")},
        std::pair{QStringLiteral("\r"), QStringLiteral("\x01\x02")},
        std::pair{QStringLiteral("\n"), QStringLiteral("\x01\x01")},
        std::pair{QStringLiteral("\t"), QStringLiteral("\x01\x04")},
    };
    return table;
}

// Blanks at both ends, as the program trims: spaces only, line breaks are content.
QString trimBlanks(const QString &text) {
    // Only U+0020 counts as a blank; tabs and line breaks stay. For example, "  a b \n " becomes
    // "a b \n": two spaces go at the start, one at the end, and the "\n" stops the trim.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// KeepAnchor leaves the anchor at the start and moves the cursor to the end, so all the text is
// selected. Without all, the cursor only moves to the start.
template <typename Edit> void selectWhole(Edit *edit, bool all) {
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    if (all) cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

} // namespace

cls_TextEdit::cls_TextEdit() {
    TraceCreate(kTraceName);
}

cls_TextEdit::~cls_TextEdit() {
    TraceDestroy(kTraceName);
}

QString cls_TextEdit::text(const QWidget *field) {
    // For a text edit, only the plain text is returned, and setText writes plain text back, so any
    // formatting is lost on a round trip.
    if (auto *line = qobject_cast<const QLineEdit *>(field)) return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(field)) return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(field)) return rich->toPlainText();
    return {};
}

void cls_TextEdit::setText(QWidget *field, const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->setPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(field))
        rich->setPlainText(text);
}

void cls_TextEdit::of_GotFocus(QWidget *field, bool selectAll) {
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        if (selectAll)
            line->selectAll();
        else
            line->setCursorPosition(0);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        selectWhole(plain, selectAll);
    } else if (auto *rich = qobject_cast<QTextEdit *>(field)) {
        selectWhole(rich, selectAll);
    }
}

void cls_TextEdit::of_SelectAll(QWidget *field) {
    of_GotFocus(field, true);
}

void cls_TextEdit::of_Trim(QWidget *field) {
    const QString current = text(field);
    const QString trimmed = trimBlanks(current);
    // Setting an unchanged text would lose the caret and the undo history.
    if (trimmed != current) setText(field, trimmed);
}

// A field of spaces only counts as empty. The focus returns to the field whether or not the user
// is warned. For a null field, text gives an empty string, so the result is false and no focus is
// set.
bool cls_TextEdit::of_HasInput(QWidget *field, bool warn) {
    if (!trimBlanks(text(field)).isEmpty()) return true;
    if (warn)
        platform::showMessage(QStringLiteral("msg_InputRequired"), {},
                              platform::MsgIcon::Exclamation);
    if (field) field->setFocus();
    return false;
}

QString cls_TextEdit::encode(const QString &text) {
    QString encoded = text;
    for (const auto &[plain, code] : codes())
        encoded.replace(plain, code);
    return encoded;
}

QString cls_TextEdit::decode(const QString &encoded) {
    QString text = encoded;
    for (const auto &[plain, code] : codes())
        text.replace(code, plain);
    return text;
}

// The trim changes the field itself, so the user sees the trimmed text too.
QString cls_TextEdit::of_Get(QWidget *field) {
    of_Trim(field);
    return encode(text(field));
}

void cls_TextEdit::of_Put(QWidget *field, const QString &encoded) {
    setText(field, decode(encoded));
}

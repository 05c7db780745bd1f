#pragma once

#include "locale/cls_LocalDictionary.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

class frm_Page;
class QTextEdit;

// The format pad's work on the page object clicked last: which of its controls apply,
// the object's current values, the pad's caption, and every change, applied at once,
// pushed onto the page's undo stack and marking the mail changed.
class FormatPad {
public:
    enum class Kind { None, Title, Message, Picture, BackgroundPicture };

    struct Enabling {
        bool any = false;
        bool font3D = false;
        bool bullet = false;
        bool backStyle = false;
        bool border = false;
        bool alignment = false; // and both font buttons
        bool flip = false;
        bool image = false; // the display options and the negative box
        bool backColor = false;
        bool zOrder = false;
    };
    // -1 where the object has no such value.
    struct Values {
        int font3D = -1;
        int alignment = -1;
        int border = -1;
        int backStyle = -1;
        int flipLeftRight = -1;
        int flipTopBottom = -1;
        int copyStyle = -1;
        int invert = -1;
        int bullet = -1;
    };

    // Binds to control (a page object, a message's text box, the page's background picture,
    // or anything else, which leaves the pad unbound).
    void bind(QWidget *control);
    // False once the bound object was deleted.
    bool exists() const { return !m_object.isNull(); }
    Kind kind() const { return exists() ? m_kind : Kind::None; }
    QWidget *object() const { return m_object; }
    // The message's rich-text box; null for the other kinds.
    QTextEdit *textBox() const;

    Enabling enabling() const;
    Values values() const;
    // "[Title] text", "[Message] text", "[Picture] file"...; empty for no known object.
    // Labels come from the catalogue, picture names through the names dictionary; longer
    // than 60 characters it ends in "...".
    QString caption() const;
    // The picture-name dictionary for the captions (they stay untranslated in the first
    // language); -1 when it cannot be read.
    int loadNames(const QString &file) { return m_names.Load(file); }

    // The changes; each is false when nothing changed (no object, same value).
    bool setAlignment(int alignment);
    bool setBorder(bool shown);
    bool setMessageBorderColor(const QColor &color);
    bool setBackColor(const QColor &color);
    bool setForeColor(const QColor &color);
    bool setFont(const QFont &font);
    bool setBullet(bool bullet);
    bool setBackStyle(bool shown);
    bool setFont3D(int style);
    bool setCopyStyle(int style);
    bool setInvert(bool invert);
    bool setFlip(bool leftRight, bool flipped);
    // Brings to front or sends to back; the object may be a new control afterwards.
    bool changeZOrder(bool toFront);

    // The presets of the colour and font dialogs.
    QColor backColor() const;
    QColor foreColor() const;
    QFont font() const;
    QColor messageBorderColor() const;

private:
    frm_Page *page() const;
    // Runs change on the object and records it as one undoable look change.
    template <typename Change> bool change(const QString &text, Change &&apply);

    QPointer<QWidget> m_object;
    Kind m_kind = Kind::None;
    cls_LocalDictionary m_names;
};

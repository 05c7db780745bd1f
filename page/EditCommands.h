#pragma once

#include "page/ObjectPresence.h"

#include <chrono>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVariant>

class frm_Page;

// The page's edits as undo commands. Each is pushed once its change is made; its first
// redo then does nothing. Undo puts the page back exactly, so that the page description
// is written as before.

// A page edit that may bring back files of the work folder.
class PageEditCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // The work-folder files its undo or redo may show again (paths or bare names).
    virtual QStringList files() const { return {}; }
};

// How many edits a page's undo stack keeps: the user's setting [Edit] UndoLimit, 1 to 10000,
// else 100.
int undoLimitFromSettings();

// The file names (without folder) that any command on the stack, undone or not, may still
// need: saving keeps them in the work folder.
QStringList filesOnStack(const QUndoStack &stack);

// A new object: undo takes it off the page, redo puts it back.
class AddObjectCommand : public PageEditCommand {
public:
    AddObjectCommand(frm_Page &page, QWidget *object);
    void undo() override;
    void redo() override;
    QStringList files() const override { return m_presence.files(); }

private:
    frm_Page &m_page;
    ObjectPresence m_presence;
    bool m_done = true;
};

// A removed object: redo takes it off the page, undo puts it back with its behaviours.
class RemoveObjectCommand : public PageEditCommand {
public:
    RemoveObjectCommand(frm_Page &page, QWidget *object);
    void undo() override;
    void redo() override;
    QStringList files() const override { return m_presence.files(); }

private:
    frm_Page &m_page;
    ObjectPresence m_presence;
};

// A move, resize or nudge: the object's place before and after, in pixels. The nudges of one
// key burst (each less than half a second after the one before, on the same object) are one
// step.
class MoveResizeCommand : public PageEditCommand {
public:
    enum class Kind { MoveResize, Nudge };
    MoveResizeCommand(frm_Page &page, QWidget *object, const QRect &before,
                      Kind kind = Kind::MoveResize);
    void undo() override;
    void redo() override;
    int id() const override { return m_kind == Kind::Nudge ? NudgeId : -1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    static constexpr int NudgeId = 1;
    void place(const QRect &rect);

    frm_Page &m_page;
    QPointer<QWidget> m_object;
    QRect m_before;
    QRect m_after;
    Kind m_kind;
    std::chrono::steady_clock::time_point m_at = std::chrono::steady_clock::now();
    bool m_done = true;
};

// What an object shows and does: its control's settings (picture or text and look), its
// file tag, attached file and click action application.
struct ObjectLookState {
    QHash<QString, QVariant> settings;
    QRect place;
    int copyStyle = 0;
    QString tag;
    QString attachment;
    QString application;
    // A message's text with its formatting, its frame's colour and its text's background.
    QString messageRtf;
    QColor frameColor;
    QColor textBackColor;
    // A picture's negative, which its stored settings do not carry.
    bool invert = false;

    static ObjectLookState of(frm_Page &page, QWidget *object);
    void applyTo(frm_Page &page, QWidget *object) const;
    // Whether what the object shows or starts differs.
    bool differs(const ObjectLookState &other) const;
    // Whether anything of the look differs, formatting included.
    bool looksDifferent(const ObjectLookState &other) const;
    // The files the state shows or starts.
    QStringList files() const;
};

// A changed picture, text or format.
class ChangeLookCommand : public PageEditCommand {
public:
    ChangeLookCommand(frm_Page &page, QWidget *object, ObjectLookState before, const QString &text);
    void undo() override;
    void redo() override;
    QStringList files() const override { return m_before.files() + m_after.files(); }

private:
    frm_Page &m_page;
    QPointer<QWidget> m_object;
    ObjectLookState m_before;
    ObjectLookState m_after;
    bool m_done = true;
};

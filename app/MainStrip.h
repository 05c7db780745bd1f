#pragma once

#include "app/Command.h"
#include "util/cls_LoadPic.h"

#include <QList>
#include <QPoint>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class ProgressStrip;
class lmTgl;

// The controls of the main window, placed as the window shows them: the menu labels, the
// picture buttons and toggles with their captions, the special-days line, the progress
// strip and the status line. The five menu buttons that carry the access keys lie below
// the visible part of the window.
class MainStrip {
public:
    static constexpr int Width = 476;

    explicit MainStrip(QWidget *form);

    QLabel *lbl_MenuFile, *lbl_MenuPage, *lbl_MenuObject, *lbl_MenuTool, *lbl_MenuHelp;
    QPushButton *cmd_MenuFile, *cmd_MenuPage, *cmd_MenuObject, *cmd_MenuTool, *cmd_MenuHelp;
    QLabel *lbl_Minimize, *lbl_Close;
    QWidget *pic_Strip;
    QToolButton *cmd_New, *cmd_Open, *cmd_Save, *cmd_Send, *cmd_RunHTML, *cmd_Print, *cmd_Help;
    QToolButton *cmd_Page, *cmd_Picture, *cmd_Title, *cmd_Message, *cmd_RunMail;
    lmTgl *tgl_Connect, *tgl_RunPage, *tgl_AudioPad, *tgl_FormatPad;
    QLabel *lbl_Speed;
    QToolButton *cmd_SpecialDays;
    QLabel *lbl_SpecialDays;
    ProgressStrip *pic_Indicator;
    QLabel *lbl_Message;

    // The interface picture loader's method for one picture.
    using Picture = void (cls_LoadPic::*)(QObject &);

    // A button or toggle with the command it runs and the interface picture it shows.
    struct Item {
        QWidget *control;
        Command command;
        Picture picture;
    };
    const QList<Item> &items() const { return m_items; }
    QList<QLabel *> menuLabels() const;
    QList<QPushButton *> menuButtons() const;

    // The bottom of the status line: the window is cut there.
    int visibleHeight() const;
    // Moves the special-days line down by pixels (a localised program's font is taller).
    void lowerSpecialDaysLine(int pixels);

private:
    QLabel *menuLabel(QWidget *form, const char *name, int &x);
    QPushButton *menuButton(QWidget *form, const char *name, const char *caption, int x);
    QToolButton *button(const char *name, Command command, Picture picture, const char *caption,
                        const char *tip, int column, int row);
    lmTgl *toggle(const char *name, Command command, Picture picture, const char *caption,
                  const char *tip, int column, int row);
    void caption(QWidget *control, const char *text, int column, int row);
    static QPoint cellAt(int column, int row);

    QWidget *m_form;
    QList<Item> m_items;
};

#pragma once

#include "app/cls_Wizard.h"

#include <QList>
#include <QWidget>

class QLabel;
class cls_LoadPic;
class QToolButton;

// "Quillo Wizard": a small tool window that leads a new user through a mail in nine
// steps. Its buttons run the main window's own commands by name; its keys go on to the
// main window's keyboard table. Closing only hides it until the program ends.
class frm_Wizard : public QWidget {
    Q_OBJECT

public:
    static constexpr int StepCount = 9;

    explicit frm_Wizard(QWidget *mainWindow);
    ~frm_Wizard() override;

    // Just below the main window, at its left.
    void of_Place();
    void of_GoTo(int step);
    // From now on closing really closes (the program ends).
    void of_unload();

    const cls_Wizard &steps() const { return m_steps; }
    QLabel *square(int step) const { return m_squares.value(step); }
    QWidget *frame(int step) const { return m_frames.value(step); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ButtonEntry {
        const char *name;
        const char *caption;
        void (cls_LoadPic::*picture)(QObject &);
        const char *command; // the main window's handler name
    };
    struct StepEntry {
        const char *label;
        const char *heading;
        const char *text;
        QList<ButtonEntry> buttons;
    };
    static const QList<StepEntry> &stepEntries();

    // The keys that move between the steps or close the window.
    static bool isStepKey(int key);
    void createColumn();
    QWidget *createFrame(int step, const StepEntry &entry);
    QToolButton *createButton(QWidget *frame, const ButtonEntry &entry);
    void showSteps();

    QWidget *m_mainWindow;
    cls_Wizard m_steps;
    QWidget *m_column = nullptr;
    QList<QLabel *> m_squares;
    QList<QLabel *> m_labels;
    QList<QWidget *> m_frames;
    bool m_unloading = false;
};

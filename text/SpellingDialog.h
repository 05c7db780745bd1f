#pragma once

#include "text/SpellingSession.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Shows one word the dictionary does not know, in its line, with the dictionary's
// suggestions, and lets the user change it (here or everywhere), leave it (here or
// everywhere) or stop the check.
class SpellingDialog : public QDialog {
    Q_OBJECT

public:
    explicit SpellingDialog(const Misspelling &misspelling, QWidget *parent = nullptr);
    ~SpellingDialog() override;

    SpellingAnswer answer() const { return m_answer; }

    // Asks the user through the program's modal dialog service.
    static SpellingAnswer ask(const Misspelling &misspelling);

private:
    void finish(SpellingAnswer::Action action);

    SpellingAnswer m_answer;
    QLabel *lbl_Line = nullptr;
    QLineEdit *txt_ChangeTo = nullptr;
    QListWidget *lst_Suggestions = nullptr;
};

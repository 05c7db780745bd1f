#pragma once

#include <QDialog>

class QLabel;
class QMovie;
class QPushButton;
class QTimer;
struct PartnerPanel;

// The window shown before the main window: the animated picture, the product's name and
// version, the choice between starting at once and learning to use the program, and the
// partner's panel. It closes by itself after ten seconds, or sooner through closeAsStart.
// It leaves gv_DialogResult 0 for a start, 1 for learning.
class frm_Splash : public QDialog {
    Q_OBJECT

public:
    explicit frm_Splash(QWidget *parent = nullptr);
    ~frm_Splash() override;

    QPushButton *startButton() const { return m_start; }
    QPushButton *learnButton() const { return m_learn; }
    QWidget *partnerPanel() const { return m_panel; }
    // Closes with the start answer, as when what the splash covered is ready; an answer
    // the user already gave stays.
    void closeAsStart();

private:
    void createAnimation(QWidget *area);
    void createPanel(const PartnerPanel &partner);
    void finish(int choice);
    void nextFrame();

    QMovie *m_movie = nullptr;
    QLabel *m_picture = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_learn = nullptr;
    QWidget *m_panel = nullptr;
    QTimer *m_frameTimer = nullptr;
};

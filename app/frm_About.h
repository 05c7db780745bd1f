#pragma once

#include <QDialog>

class QPushButton;

// The About box: the program's name and version, what it is for, and OK. Modal.
class frm_About : public QDialog {
    Q_OBJECT

public:
    explicit frm_About(QWidget *parent = nullptr);
    ~frm_About() override;

    QPushButton *okButton() const { return m_ok; }

private:
    QPushButton *m_ok = nullptr;
};

#pragma once

#include <QDialog>

class QLineEdit;

// "Look For": edits the chooser's words; file names must hold one of them.
class frm_PictureFilter : public QDialog {
    Q_OBJECT

public:
    explicit frm_PictureFilter(const QString &words, QWidget *parent = nullptr);
    ~frm_PictureFilter() override;

    QString words() const;

private:
    QLineEdit *m_words = nullptr;
};

#pragma once

#include <QDialog>

class QPlainTextEdit;

// The mail activity log for technical support: it scrolls inside a window that fits the
// screen, and is on the clipboard as the window says.
class frm_MailActivity : public QDialog {
    Q_OBJECT

public:
    explicit frm_MailActivity(const QString &log, QWidget *parent = nullptr);
    ~frm_MailActivity() override;

    QString log() const;

private:
    QPlainTextEdit *m_log;
};

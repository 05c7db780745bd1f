#pragma once

#include <QWidget>

// The main window's entry on the task bar. The main window itself is a tool strip
// without one; this window, kept out of sight, carries the caption and the icon, and its
// minimising and restoring are passed on to the main window.
class frm_ShowInTaskBar : public QWidget {
    Q_OBJECT

public:
    explicit frm_ShowInTaskBar(QWidget *mainWindow);
    ~frm_ShowInTaskBar() override;

signals:
    void minimizedChanged(bool minimized);

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_mainWindow;
};

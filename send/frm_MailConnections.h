#pragma once

#include "send/cls_DialUpConnections.h"

#include <QDialog>

class QLabel;
class QListWidget;

// "Choose A Connection Setup": the setups found on this computer, sorted by label; the
// one matching the current name, e-mail and server is preselected.
class frm_MailConnections : public QDialog {
    Q_OBJECT

public:
    // current: name, e-mail and server joined by tabs.
    frm_MailConnections(const QList<cls_DialUpConnections::Setup> &setups, const QString &current,
                        QWidget *parent = nullptr);
    ~frm_MailConnections() override;

    // The chosen setup's name, e-mail and server joined by tabs; empty when none.
    QString chosen() const;

private:
    void showDetails();

    QList<cls_DialUpConnections::Setup> m_setups;
    QListWidget *lst_Connections = nullptr;
    QLabel *lbl_Details = nullptr;
};

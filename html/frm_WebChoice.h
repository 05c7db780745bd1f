#pragma once

#include <QDialog>

class cls_HTMLWebChoice;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Template Gallery": the gallery's templates with their pictures; Download fetches the
// chosen one into the template folder while the window stays live, Cancel stops it.
class frm_WebChoice : public QDialog {
    Q_OBJECT

public:
    frm_WebChoice(cls_HTMLWebChoice &gallery, QWidget *parent = nullptr);
    ~frm_WebChoice() override;

    // Reads the gallery set in the settings and shows it over parent; the last template
    // kept in templateFolder (full path), or empty. With no gallery set, or one that
    // cannot be read, the message says so and no window opens.
    static QString run(QWidget *parent, const QString &templateFolder);

    const QString &lastDownloaded() const { return m_lastDownloaded; }

protected:
    void reject() override;

private:
    void showList();
    void showBusy(bool busy);
    void downloadClicked();

    cls_HTMLWebChoice &m_gallery;
    QString m_lastDownloaded;
    QListWidget *lst_Templates = nullptr;
    QLabel *lbl_Status = nullptr;
    QProgressBar *prg_Download = nullptr;
    QPushButton *cmd_Download = nullptr;
    QPushButton *cmd_Stop = nullptr;
    QPushButton *cmd_Close = nullptr;
};

#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Select Names": the recipient chooser of the mail parameters. The address book's names
// are listed; the buttons add the chosen names' addresses to the To, CC and BCC boxes.
class frm_MailName : public QDialog {
    Q_OBJECT

public:
    struct Boxes {
        QString to;
        QString cc;
        QString bcc;
    };

    explicit frm_MailName(const Boxes &start, QWidget *parent = nullptr);
    ~frm_MailName() override;

    // The three boxes, trimmed; what the caller takes after OK.
    Boxes boxes() const;

protected:
    // Addresses dragged from a desktop program go into the box they are dropped on, or
    // into To when dropped elsewhere.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void fillList();
    void addTo(QLineEdit *box);
    QLineEdit *boxAt(const QPoint &at) const;
    void cmd_New_Click();
    void editOwnBook();

    QListWidget *lst_List = nullptr;
    QLineEdit *txt_SendTo = nullptr;
    QLineEdit *txt_CCTo = nullptr;
    QLineEdit *txt_BCCTo = nullptr;
};

#pragma once

#include <functional>
#include <memory>
#include <QDialog>
#include <QList>
#include <QStringList>

class cls_List;
class cls_PicList;
class frm_PicList;
class ISpecialDays;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The list editor for the address book or the special days. In: gv_DialogResult true
// for the address book, gi_DialogMode not 0 to compute the special-days text silently,
// gs_DialogText and gs_DialogText2 a name and address to add. Out: gv_DialogResult true
// when the list was changed; in silent mode gs_DialogText the special-days text.
class frm_ListEdit : public QDialog {
    Q_OBJECT

public:
    static constexpr int VisibleRows = 7;

    // days: the special-days settings and dialogs; may be null for the address book.
    explicit frm_ListEdit(ISpecialDays *days, QWidget *parent = nullptr);
    ~frm_ListEdit() override;

    // Runs the editor as the dialog exchange asks: silently, or modal; help shows a topic.
    static void run(ISpecialDays *days, QWidget *parent = nullptr,
                    const std::function<void(const QString &)> &help = {});

    bool isReadOnly() const;
    bool isChanged() const { return m_changed; }
    cls_PicList &display() const { return *m_display; }
    frm_PicList &picturePopup() const { return *m_popup; }
    // Adds each address not yet in the book as a row of its own; the number added.
    int addAddresses(const QStringList &addresses);
    // Clicks on a row's picture as the user does (visible row number, screen point).
    void pictureClicked(int visibleRow, const QPoint &at);

    void done(int result) override;
    void reject() override;

signals:
    void helpRequested(const QString &topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void build();
    void loadList();
    void setButtons();
    void editRow(bool isNew, const QString &row);
    void choosePicture(int position, const QPoint &at);
    void cmd_Edit_Click();
    void cmd_Delete_Click();
    void cmd_Option_Click();
    void cmd_OK_Click();
    // The file kind of this list in the current language, followed by patterns.
    QString fileFilter(const QString &patterns) const;
    void cmd_Import_Click();
    void cmd_Export_Click();
    bool save();
    // Exports the rows of the list files whole, not only the days shown.
    void exportDays(const QString &file);
    void markChanged();

    ISpecialDays *m_days;
    bool m_addressBook = true;
    bool m_changed = false;
    bool m_closing = false;
    // Display All as the rows were loaded: the rows shown are all rows only then.
    bool m_showsAll = false;
    QString m_handedName;
    QString m_handedAddress;
    QStringList m_files;
    cls_PicList *m_display = nullptr;
    std::unique_ptr<cls_List> m_list;
    frm_PicList *m_popup = nullptr;

    QComboBox *cmb_Col = nullptr;
    QScrollBar *scr_Bar = nullptr;
    QFrame *pic_Rows = nullptr;
    QList<QLabel *> pic_List;
    QList<QLabel *> lbl_List;
    QFrame *pic_Tip = nullptr;
    QLabel *lbl_Tip = nullptr;
    QPushButton *cmd_Add = nullptr;
    QPushButton *cmd_Edit = nullptr;
    QPushButton *cmd_Delete = nullptr;
    QPushButton *cmd_Option = nullptr;
    QPushButton *cmd_Import = nullptr;
    QPushButton *cmd_Export = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;
    QPushButton *cmd_Help = nullptr;
};

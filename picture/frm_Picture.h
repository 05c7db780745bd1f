#pragma once

#include "picture/ChooserPlaces.h"
#include "picture/ChooserSoundTest.h"
#include "picture/PictureChooser.h"

#include <QDialog>

class ChooserPreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Choose a Picture Or File Attachment": the program's one modal chooser for pictures,
// attachments, messages, sounds, music, mails, templates and programs. It reads its
// request from the dialog exchange: gs_DialogText the request, gs_DialogText2 the mail's
// work folder, gv_DialogResult whether the wallpaper button is offered. On OK it leaves
// gv_DialogResult 1 and the result in gs_DialogText: the chosen file's full path, or for
// an attachment "[Attachment]" + its icon picture + CR LF CR LF + the copy in the work
// folder. Otherwise gv_DialogResult is 0.
class frm_Picture : public QDialog {
    Q_OBJECT

public:
    explicit frm_Picture(QWidget *parent = nullptr);
    ~frm_Picture() override;

    // Sets kind, mode, caption, folders, patterns and lists from the dialog exchange.
    // soundFolder stands in for the system sound folder.
    void of_Init(const QString &soundFolder = chooserplaces::systemSoundFolder());
    // Lists folders and files again, for windows that changed files meanwhile.
    void of_Refresh();

    PictureChooser &chooser() { return m_chooser; }
    // For the Manage Files window: the current folder and the file chosen in it.
    QString currentFolder() const { return m_chooser.folder(); }
    QString currentFile() const { return m_chooser.chosen(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void createControls();
    void showFolders();
    void showFiles();
    void showChosen();
    void okClicked();
    void filterClicked();
    void webChoiceClicked();
    void wallpaperClicked();
    void tileToggled();

    PictureChooser m_chooser;
    ChooserSoundTest m_sound;

    QComboBox *m_goto = nullptr;
    QComboBox *m_drive = nullptr;
    QListWidget *m_directory = nullptr;
    QComboBox *m_category = nullptr;
    QLabel *m_categoryLabel = nullptr;
    QListWidget *m_files = nullptr;
    QComboBox *m_extension = nullptr;
    QLineEdit *m_filter = nullptr;
    QPushButton *m_filterButton = nullptr;
    QLineEdit *m_file = nullptr;
    ChooserPreview *m_preview = nullptr;
    QLabel *m_attachment = nullptr;
    QLabel *m_dragDrop = nullptr;
    QLabel *m_fileSize = nullptr;
    QLabel *m_timeStamp = nullptr;
    QLabel *m_delivery = nullptr;
    QCheckBox *m_zoom = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_manage = nullptr;
    QPushButton *m_webChoice = nullptr;
    QPushButton *m_wallpaper = nullptr;
};

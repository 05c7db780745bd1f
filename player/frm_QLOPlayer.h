#pragma once

#include "page/frm_Page.h"
#include "player/cls_SlideShow.h"
#include "sound/PageMusicRun.h"

#include <functional>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QWidget>

class IPlayerMail;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

// The player: shows the open mail (mode 1) or the mails of a group file (mode 2) as the
// receiver sees them, one running page at a time with its voice, stepped by hand or by the
// automatic slideshow. It borrows the mail controller while it runs and gives it back to
// the main window when it closes.
class frm_QLOPlayer : public QWidget {
    Q_OBJECT

public:
    struct Start {
        int mode = 1;      // 1 the open mail, 2 the group file
        QString groupFile; // mode 2
        quint32 seed = 0;  // of the random slideshow; 0 takes one from the system
        std::function<void(const QString &)> showHelp; // none hides Help
        std::function<void(QWidget &page)> printPage;  // none hides Print
    };

    frm_QLOPlayer(IPlayerMail &mail, QWidget *mainWindow, Start start);
    ~frm_QLOPlayer() override;

    // Loads the lists and shows the first page; false when the group cannot be read (the
    // player then closes).
    bool of_Start();

    void of_AddMailFile(const QString &path) { m_mailFiles.append(path); }
    Q_INVOKABLE void of_LoadProgress(int numerator, int denominator);
    Q_INVOKABLE void of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inEdit = false);
    Q_INVOKABLE bool of_IsPlayOnly() const { return true; }
    // The controller tells its owner of captions and enabling; the player keeps its own.
    Q_INVOKABLE void of_SetCaption(const QString &) {}
    Q_INVOKABLE void of_EnableDisable() {}

    // One second of the slideshow timer.
    void tm_Slide_Timer();
    frm_Page *shownPage() const { return m_shownPage; }
    int shownMail() const { return m_shownMail; }
    const cls_SlideShow &slideShow() const { return m_slide; }

    QComboBox *cmb_Mail = nullptr;
    QComboBox *cmb_Page = nullptr;
    QLabel *lbl_Mail = nullptr;
    QLabel *lbl_Page = nullptr;
    QToolButton *tgl_RunMail = nullptr;
    QToolButton *cmd_PreviousPage = nullptr;
    QToolButton *cmd_NextPage = nullptr;
    QToolButton *tgl_Slide = nullptr;
    QLabel *lbl_SlideCountDown = nullptr;
    QToolButton *tgl_Mute = nullptr;
    QToolButton *cmd_About = nullptr;
    QToolButton *cmd_EditCopy = nullptr; // a received mail becomes the user's own to edit
    QToolButton *cmd_Print = nullptr;
    QToolButton *cmd_Help = nullptr;
    QLabel *lbl_Speed = nullptr;
    QSpinBox *spn_Speed = nullptr;
    QLabel *lbl_Message = nullptr;
    QProgressBar *pic_Indicator = nullptr;
    QTimer *tm_Slide = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void selectMail(int index);
    bool openMail(int index);
    void showSelectedPage(int index);
    // The page voice, then the page's music.
    void playVoice();
    int playMusicFile(const QString &file);
    void updateButtons();
    void applySlideShow();
    void moveBy(int step);
    void rememberOffset();
    void placeShownPage();
    int firstPlayableMail() const;
    int lastPlayableMail() const;
    void muteToggled(bool muted);
    void about();
    void finish();

    IPlayerMail &m_mail;
    QPointer<QWidget> m_main;
    Start m_start;
    QString m_file;
    QStringList m_mailFiles;
    QSet<int> m_failedMails; // reported once, skipped after
    QPointer<frm_Page> m_shownPage;
    int m_shownMail = -1;
    int m_openMail = -1;
    int m_offsetX = 0; // twips from the centred place
    int m_offsetY = 0;
    bool m_backwards = false;
    bool m_loading = true;
    bool m_finished = false;
    bool m_received = false; // mode 1 plays a mail from someone else: it is not edited
    bool m_editCopy = false;
    cls_SlideShow m_slide;
    QRandomGenerator m_musicRandom;
    PageMusicRun m_music;
    QList<QPair<QPointer<QWidget>, Qt::WindowStates>> m_windowStates;
};

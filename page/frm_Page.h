#pragma once

#include "locale/IUserContentForm.h"
#include "page/cls_IODataPage.h"
#include "page/cls_ObjDragDrop.h"
#include "page/cls_Object.h"
#include "page/cls_PageRunStyle.h"
#include "page/ControlArray.h"
#include "page/IPageController.h"
#include "page/PageMenus.h"
#include "page/PageVoice.h"

#include <array>
#include <memory>
#include <QPixmap>
#include <QPointer>
#include <QUndoStack>
#include <QWidget>

class ExploreRecorder;
class QAction;
class IPageMusic;
class IPageOwner;
class lmLabel;
class lmPic;
class MessageFrame;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QTextEdit;
class QTimer;

// One page of the open mail: a top-level window with its background (colour and tiled
// picture) and its title, message and picture objects. It pops up the menus of the
// background and of each object kind, passes the keys that neither a text field nor the
// page takes to the main window, runs the page (the run clock drives the object model) and
// keeps the page's voice file. Stored places and sizes are twips; the run style and the
// owner's keys work in the window's own pixels.
//
// The page works alone: what it needs of the mail controller and of the main window comes
// through IPageController and IPageOwner, and without them those steps are skipped.
class frm_Page : public QWidget, public IUserContentForm {
    Q_OBJECT
    // The pads ask the page for its current object by this name.
    Q_PROPERTY(QWidget *ictl_Current READ currentObject)

public:
    static constexpr int DefaultSpeed = 50;
    static constexpr quint32 DefaultBackColor = 16777215; // white

    explicit frm_Page(QWidget *parent = nullptr);
    ~frm_Page() override;

    // Interface for the controller and the main window.
    void of_SetPageHandler(IPageController *controller);
    IPageController *of_GetController() const { return m_controller; }
    IPageOwner *owner() const;
    void of_SetLoading(bool loading) { m_loading = loading; }
    // The page file is read into this window; 0 or -1.
    int of_Load(const QString &pageFile);
    // The page file has just been created with its header; 0 or -1.
    int of_Save(int orderPosition, int lastPageIndex, const QString &pageFile);
    void of_Delete();
    // Starts (run not 0) or stops running; the offsets (twips) move a centred play-only page.
    Q_INVOKABLE void of_Go(int run, int xOffset, int yOffset);
    void of_StopPageRun();
    bool of_IsRunning() const { return m_running || m_playOnly; }
    bool of_IsPlayOnly() const { return m_playOnly; }
    // Relative speed 5 to 100.
    Q_INVOKABLE void of_SetSpeed(int relativeSpeed);
    // The run clock's interval in milliseconds for a relative speed.
    static int of_GetSpeed(int percent);
    // The animation speed of the page's controls: twice the relative speed.
    int of_GetCurrentSpeed() const { return 2 * m_speed; }
    void of_SetPause(bool pause) {
        m_paused = pause;
        icls_Objects.of_Pause(pause);
    }
    // Adds the object the main window's button source stands for at (x, y) in twips, or at
    // a random place in the middle of the page when both are 0. The new control, or null.
    Q_INVOKABLE QWidget *of_ProcessDragDrop(QWidget *source, int x, int y);
    void of_ChangeZOrder(QWidget *object, bool toFront);
    void of_RemoveObject();
    int of_RemoveAudio(bool confirm);
    int of_LoadBackgroundPicture(const QString &file);
    QString of_GetBackgroundPicture() const { return m_backgroundPicture; }
    QString of_GetWorkDir() const;
    cls_Object *of_GetObjectsClassHandle() { return &icls_Objects; }
    bool of_IsUserInput(const QObject *control) const override;
    void of_Switchfont(int language, const QString &foreignFont) override;
    void of_Print();
    // Marks the open mail changed.
    void markChanged();

    // The page's voice file (full path) and music.
    QString of_GetSoundFile() const { return m_voice.file(); }
    void of_SetSoundFile(const QString &file) { m_voice.setFile(file); }
    void of_SetMusic(IPageMusic *music) { icls_Music = music; }
    // Where saving writes the page's HTML; none writes the description alone.
    void of_SetHtmlOutput(IPageHtmlOutput *output) { m_io.of_SetHtmlOutput(output); }

    QColor of_GetBackColor() const;
    void of_SetBackColor(const QColor &color);
    bool of_GetTileOption() const;
    void of_SetTileOption(bool tile);
    // The normal-state place and size (twips); the window moves there unless it is
    // maximised or minimised.
    void of_SetNormalPlace(const QRectF &twipsPlace);

    // The control arrays and the removal of one of their elements (the object model
    // calls it).
    ControlArray &titles() { return *m_titles; }
    ControlArray &messages() { return *m_messages; }
    ControlArray &pictures() { return *m_pictures; }
    void of_UnloadControl(QWidget *control);
    // The selection leaves the object when it is the selected one.
    void releaseSelection(QWidget *control);
    QUndoStack &undoStack() { return m_undo; }

    PageMenus &menus() { return m_menus; }
    // Updates the items of a menu for the current object (or the page).
    void updateMenu(PageMenus::Kind kind);
    // Undo and Redo are offered when there is a step to take and the page stands still.
    void enableUndo();
    // One tick of the run clock.
    void tm_Timer_Timer();

    // Controls.
    lmPic *pic_Background = nullptr;
    QTextEdit *rtxt_KillExtraKeyStroke = nullptr;
    QTimer *tm_Timer = nullptr;
    // Shows the tracer and samples an explore path while it is dragged.
    ExploreRecorder *m_exploreRecorder = nullptr;
    // The eight resize handles of the selection.
    std::array<QWidget *, cls_SelectionIndicator::HandleCount> pic_Indicator{};

    // Window state: the current object (the keyboard sink when none), the time of the last
    // activation (hundredths of a second of the day), and the normal-state place and inner
    // size in twips.
    QPointer<QWidget> ictl_Current;
    QWidget *currentObject() const { return ictl_Current; }
    qint32 il_LastActivated = 0;
    double ii_Left = 0, ii_Top = 0, ii_Width = 0, ii_Height = 0;
    double ii_ScaleWidth = 0, ii_ScaleHeight = 0;
    cls_Object icls_Objects;
    cls_ObjDragDrop icls_DragDrop;
    IPageMusic *icls_Music = nullptr;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The pointer number that shows the object's own mouse icon, and the help topic of
    // the page's menus and keys.
    static constexpr int MovePointer = 99;
    static QString helpTopic();

    void createTemplates();
    void connectMenus();
    void connectObject(QWidget *control);
    QWidget *makeTitle(QWidget *templateControl);
    QWidget *makePicture(QWidget *templateControl);
    QWidget *makeMessage(QWidget *templateControl);

    void activated();
    void storeNormalPlace();
    void applySpeed();
    void stopRunAndSound();
    void dropSelection();
    // The object a control belongs to: the frame for a message text.
    QWidget *objectOf(QWidget *control) const;
    int kindOf(const QWidget *control) const;
    // A field the user types text into (a message's text, not the keyboard sink).
    bool isTextField(const QWidget *widget) const;
    // The key the page takes (true) or leaves to its source, with the main window's table;
    // a key from a text field is one that field did not want.
    bool handleKey(QKeyEvent *event, QWidget *source);
    void formatText(QWidget *control);

    void backgroundMouseDown(int button);
    void backgroundMouseUp(int button);
    void objectMouseDown(QWidget *control, int button, double x, double y);
    void objectMouseMove(QWidget *control, int button, double x, double y);
    void objectMouseUp(QWidget *control, int button, double x, double y);
    // A mouse event on a resize handle, passed on as one on the selected object's edge.
    bool handleMouse(QWidget *handle, QEvent *event);
    void select(QWidget *object);
    // A left press on an object and the release that ends it: a changed place is an edit.
    void pressed(QWidget *object);
    void released();
    // Moves the selected object by pixels (the arrow keys).
    void nudge(int dx, int dy);
    // The object for the button of that name, as of_ProcessDragDrop.
    QWidget *addObject(const QString &source, int x, int y);
    void popMenu(PageMenus::Kind kind);

    // Menu commands.
    void changeBackgroundPicture();
    void changeBackgroundColor();
    void changePageTitle();
    void addAudioFile();
    void removeBackground();
    void saveBackgroundPictureAs();
    void saveObjectPictureAs();
    void changeTitleText();
    void setClickAction();
    void flipRoam();
    void setExplore();
    void changePicture();
    void saveAttachmentAs();
    void saveMessageAs();
    void savePictureAs(const QString &file);

    // The key the window previewed for one of its objects, so that it is not handled again
    // when the object passes it on to the window.
    struct PreviewedKey {
        const QKeyEvent *event = nullptr;
        quint64 timestamp = 0;
        int key = 0;
    };

    IPageController *m_controller = nullptr;
    PageMenus m_menus;
    PreviewedKey m_previewedKey;
    std::unique_ptr<ControlArray> m_titles;
    std::unique_ptr<ControlArray> m_messages;
    std::unique_ptr<ControlArray> m_pictures;
    cls_IODataPage m_io;
    cls_PageRunStyle m_runStyle;
    PageVoice m_voice;
    // The page's edits, for undo and redo; the place of the object pressed on, in pixels.
    QUndoStack m_undo;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QPointer<QWidget> m_pressed;
    QRect m_pressedPlace;
    QPixmap m_moveCursor;
    QPixmap m_clickCursor;
    QString m_backgroundPicture;
    int m_speed = DefaultSpeed;
    bool m_running = false;
    bool m_paused = false;
    bool m_playOnly = false;
    bool m_loading = false;
    bool m_deleting = false;
    bool m_inTick = false;
    bool m_activatedBefore = false;
};

/*
 * Builds the modal window that runs the file steps of a ManageFiles object over the chooser's
 * folder and chosen file. The constructor adds one grid row per action through addAction, each a
 * button beside its tip. A click calls the matching ManageFiles member through a member pointer,
 * asks the chooser to of_Refresh when a folder-changing step returns 0, and then lets showState
 * re-read the enabling flags and the current file name. The constructor loads the locale and the
 * destructor unloads it, each paired with a trace call.
 */
#include "picture/frm_ManageFile.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "picture/frm_Picture.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Width given to formButton for every action button so the left column lines up; the Close button
// passes its own width of 100.
constexpr int kButtonWidth = 190;

// The label is parented to the dialog at once, so the dialog owns it even before a layout takes
// it.
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// m_work receives the chooser's folder and chosen file as they are when the window is built, and
// the runner maker is moved into it; the chooser is also the dialog's parent.
frm_ManageFile::frm_ManageFile(frm_Picture &chooser, ManageFiles::RunnerMaker runner)
    : QDialog(&chooser), m_chooser(chooser),
      m_work(chooser.currentFolder(), chooser.currentFile(), std::move(runner)) {
    setObjectName(QStringLiteral("frm_ManageFile"));
    setWindowTitle(QStringLiteral("Manage Files"));
    // A fixed single border: no resizing, no minimise or maximise box, no help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *places = new QGridLayout;
    places->addWidget(namedLabel(this, "lbl_Folder", QStringLiteral("Current Folder:")), 0, 0);
    lbl_CurrentPath = namedLabel(this, "lbl_CurrentPath", QString());
    places->addWidget(lbl_CurrentPath, 0, 1);
    places->addWidget(namedLabel(this, "lbl_File", QStringLiteral("Current File:")), 1, 0);
    lbl_CurrentFile = namedLabel(this, "lbl_CurrentFile", QString());
    places->addWidget(lbl_CurrentFile, 1, 1);
    places->setColumnStretch(1, 1);
    // The path and file name can be selected with the mouse but not edited.
    for (QLabel *value : {lbl_CurrentPath, lbl_CurrentFile})
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addLayout(places);

    // Kept as a member because addAction appends its rows at this grid's current row count.
    m_grid = new QGridLayout;
    // The tip column takes the spare width, so word-wrapped tips spread out beside fixed-width
    // buttons.
    m_grid->setColumnStretch(1, 1);
    layout->addLayout(m_grid);
    const QString runnerTip =
        QStringLiteral("To save to a new location and add the Quillo Mail Runner");
    cmd_Runner = addAction("cmd_Runner", QStringLiteral("Save with Quillo Mail &Runner"), runnerTip,
                           &ManageFiles::saveWithRunner);
    cmd_WebPage = addAction("cmd_WebPage", QStringLiteral("Save as &Web Pages"),
                            QStringLiteral("To save to a new location as a set of Web pages"),
                            &ManageFiles::saveAsWebPages);
    cmd_Copy =
        addAction("cmd_Copy", QStringLiteral("Copy Current &File"),
                  QStringLiteral("To copy to a new location"), &ManageFiles::copyCurrentFile);
    cmd_Delete = addAction("cmd_Delete", QStringLiteral("&Delete Current File"),
                           QStringLiteral("To delete the current file"),
                           &ManageFiles::deleteCurrentFile, Effect::ChangesFolder);
    // The folder-wide buttons are kept for the catalogue but not offered.
    cmd_CopyAll =
        addAction("cmd_CopyAll", QStringLiteral("Copy &All Files"),
                  QStringLiteral("To copy all the files in the current folder to a new location"),
                  &ManageFiles::copyAllFiles, Effect::None, false);
    cmd_DeleteAll = addAction("cmd_DeleteAll", QStringLiteral("Delete A&ll Files"),
                              QStringLiteral("To delete all the files in the current folder"),
                              &ManageFiles::deleteAllFiles, Effect::ChangesFolder, false);

    // Close is the default button, so Enter closes the window rather than starting a file step.
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("&Close"), 100);
    cmd_Cancel->setDefault(true);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmd_Cancel);
    layout->addLayout(closeRow);
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Before the folder and file are shown: they are never the catalogue's.
    localization::localeMaster().of_Load(this);
    // The path is set only here; the file label is set in showState, because a step can change the
    // current file.
    lbl_CurrentPath->setText(m_work.currentPath());
    // Sets the first enabled state of every button before the window is shown.
    showState();
    TraceCreate(objectName());
}

frm_ManageFile::~frm_ManageFile() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

// The window lives on the stack only for the modal run, so its ManageFiles object ends when the
// window closes.
void frm_ManageFile::run(frm_Picture &chooser, ManageFiles::RunnerMaker runner) {
    frm_ManageFile window(chooser, std::move(runner));
    platform::dialogs().execModal(window);
}

// Rows follow call order, and each button's enabling is read later in showState from the field
// that holds its return value.
QPushButton *frm_ManageFile::addAction(const char *name, const QString &caption, const QString &tip,
                                       int (ManageFiles::*step)(), Effect effect, bool shown) {
    const int row = m_grid->rowCount();
    QPushButton *button = formButton(this, name, caption, kButtonWidth);
    auto *hint = new QLabel(tip, this);
    // The tip's name is "lbl_Tip" plus the button name without its first four characters:
    // "cmd_Copy" gives "lbl_TipCopy".
    hint->setObjectName(QStringLiteral("lbl_Tip") + QLatin1String(name).mid(4));
    hint->setWordWrap(true);
    m_grid->addWidget(button, row, 0);
    m_grid->addWidget(hint, row, 1);
    // A hidden row still occupies its grid row, and showState still sets its button's enabling.
    button->setVisible(shown);
    hint->setVisible(shown);
    // step and effect are captured by value, so each button keeps its own member pointer after
    // addAction returns.
    connect(button, &QPushButton::clicked, this, [this, step, effect] {
        // A deletion changes the chooser's lists and what may be done here.
        if ((m_work.*step)() == 0 && effect == Effect::ChangesFolder) m_chooser.of_Refresh();
        showState();
    });
    return button;
}

// Called after every step and once at construction, so the file label and enabling always follow
// the latest state of m_work.
void frm_ManageFile::showState() {
    const ManageFiles::Enabling on = m_work.enabling();
    lbl_CurrentFile->setText(m_work.currentFile());
    cmd_Runner->setEnabled(on.runner);
    cmd_WebPage->setEnabled(on.webPage);
    cmd_Copy->setEnabled(on.copy);
    cmd_Delete->setEnabled(on.remove);
    cmd_CopyAll->setEnabled(on.copyAll);
    cmd_DeleteAll->setEnabled(on.deleteAll);
}

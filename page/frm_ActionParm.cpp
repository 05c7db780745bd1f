/*
 * Builds the "Mouse Click Action" dialog in code, fills it from the cls_Action it edits, and
 * writes the fields back to that action in cmd_OK_Click. Values carries the six settings between
 * the parts: actionValues reads the action, fields reads the widgets and apply writes the widgets.
 * A test saves the action's values in m_tested, puts the field values on the action, runs one
 * step, and endTest puts the saved values back. done calls endTest as well, so every way of
 * closing goes through that restore. The sound field holds only a file name in the work folder,
 * which the choose method, a text-changed handler and the key filter keep up.
 */
#include "page/frm_ActionParm.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/cls_Action.h"
#include "page/IPageController.h"
#include "page/IPageOwner.h"
#include "page/WorkFolderCopy.h"
#include "platform/Messages.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/HelpKey.h"
#include "util/PathNames.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used as the object name, the trace name and, through that name, the key the locale master loads
// captions by.
const QString kFormName = QStringLiteral("frm_ActionParm");
constexpr int kFieldWidth = 300;
constexpr int kButtonWidth = 80;

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *made = new QLabel(caption, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

// Each entry field gets at least kFieldWidth pixels, which sets the width of the grid's middle
// column.
QLineEdit *field(QWidget *parent, const char *name, const QString &toolTip) {
    auto *made = new QLineEdit(parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(toolTip);
    made->setMinimumWidth(kFieldWidth);
    return made;
}

// A small auto-repeating arrow: holding it down keeps stepping the repeat count through m_repeat.
QToolButton *arrow(QWidget *parent, const char *name, Qt::ArrowType type) {
    auto *made = new QToolButton(parent);
    made->setObjectName(QLatin1String(name));
    made->setArrowType(type);
    made->setFixedSize(18, 12);
    made->setAutoRepeat(true);
    return made;
}

} // namespace

// With no parent the dialog sits over the active window; the work folder goes through
// pathnames::fixPath once here, because fields() and choose() use it directly as a prefix and for
// comparison.
frm_ActionParm::frm_ActionParm(cls_Action &action, IPageController *controller,
                               const QString &workFolder, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow(),
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_action(action), m_controller(controller), m_workFolder(pathnames::fixPath(workFolder)) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Mouse Click Action"));
    // build must run before load: load registers lbl_SoundRepeat with m_repeat and fills widgets
    // that build creates.
    build();
    load();
    TraceCreate(kFormName);
}

frm_ActionParm::~frm_ActionParm() {
    // The repeat counter is let go of before the widgets it drives are destroyed with the dialog.
    m_repeat.of_UnRegister();
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

// Lays out three rows (sound with its repeat count, message, program or address), a tips panel and
// the button row. Hidden widgets are still created, connected and filled, so their values travel
// through Values unchanged.
void frm_ActionParm::build() {
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    cmd_Sound_0 = formButton(this, "cmd_Sound_0", QStringLiteral("&Sound..."), kButtonWidth);
    cmd_Sound_1 = formButton(this, "cmd_Sound_1", QStringLiteral("M&usic..."), kButtonWidth);
    txt_Sound = field(this, "txt_Sound", QStringLiteral("Play Sound.  Press Del key to remove."));
    auto *repeat = new QHBoxLayout;
    lbl_HowManyTimes = label(this, "lbl_HowManyTimes", QStringLiteral("How Many Times:"));
    lbl_SoundRepeat = label(this, "lbl_SoundRepeat", QString()); // the count, filled on load
    lbl_SoundRepeat->setFrameShape(QFrame::Panel);
    lbl_SoundRepeat->setFrameShadow(QFrame::Sunken);
    lbl_SoundRepeat->setAlignment(Qt::AlignCenter);
    lbl_SoundRepeat->setMinimumWidth(28);
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    spn_SoundRepeat_Up = arrow(this, "spn_SoundRepeat_Up", Qt::UpArrow);
    spn_SoundRepeat_Down = arrow(this, "spn_SoundRepeat_Down", Qt::DownArrow);
    arrows->addWidget(spn_SoundRepeat_Up);
    arrows->addWidget(spn_SoundRepeat_Down);
    repeat->addWidget(lbl_HowManyTimes);
    repeat->addWidget(lbl_SoundRepeat);
    repeat->addLayout(arrows);
    repeat->addStretch();
    cmd_TestSound = formButton(this, "cmd_TestSound", QStringLiteral("Test"), kButtonWidth);
    cmd_SoundStop = formButton(this, "cmd_SoundStop", QStringLiteral("Stop"), kButtonWidth);

    lbl_Message = label(this, "lbl_Message", QStringLiteral("&Message:"));
    txt_Message = field(this, "txt_Message", QStringLiteral("Display a message"));
    // The buddy makes the label's Alt shortcut move focus to the field.
    lbl_Message->setBuddy(txt_Message);
    cmd_TestMessage = formButton(this, "cmd_TestMessage", QStringLiteral("Test "), kButtonWidth);

    lbl_Application = label(this, "lbl_Application", QStringLiteral("&Web/E-mail:"));
    txt_Application = field(this, "txt_Application",
                            QStringLiteral("Run an application or its associated document"));
    lbl_Application->setBuddy(txt_Application);
    cmd_Application = formButton(this, "cmd_Application", QStringLiteral("Ru&n..."), kButtonWidth);
    cmd_TestApplication =
        formButton(this, "cmd_TestApplication", QStringLiteral("Test"), kButtonWidth);

    grid->addWidget(cmd_Sound_0, 0, 0);
    grid->addWidget(txt_Sound, 0, 1);
    grid->addWidget(cmd_TestSound, 0, 2);
    // The repeat controls share the sound's middle column, one row below it.
    grid->addLayout(repeat, 1, 1);
    grid->addWidget(lbl_Message, 2, 0, Qt::AlignRight);
    grid->addWidget(txt_Message, 2, 1);
    grid->addWidget(cmd_TestMessage, 2, 2);
    grid->addWidget(lbl_Application, 3, 0, Qt::AlignRight);
    grid->addWidget(txt_Application, 3, 1);
    grid->addWidget(cmd_TestApplication, 3, 2);

    cx_FlipLeftRight = new QCheckBox(QStringLiteral("Flip &Left/Right"), this);
    cx_FlipLeftRight->setObjectName(QStringLiteral("cx_FlipLeftRight"));
    cx_FlipTopBottom = new QCheckBox(QStringLiteral("Flip &Top/Bottom"), this);
    cx_FlipTopBottom->setObjectName(QStringLiteral("cx_FlipTopBottom"));
    // Both flip boxes get the same tooltip text.
    for (QCheckBox *flip : {cx_FlipLeftRight, cx_FlipTopBottom})
        flip->setToolTip(QStringLiteral(" (Working in Quillo only)"));
    cmd_TestFlip = formButton(this, "cmd_TestFlip", QStringLiteral("Test"), kButtonWidth);
    // Kept for the flags they carry through the dialog; the page run does not mirror.
    for (QWidget *unseen :
         std::initializer_list<QWidget *>{cmd_Sound_1, cmd_SoundStop, cmd_Application,
                                          cx_FlipLeftRight, cx_FlipTopBottom, cmd_TestFlip})
        unseen->hide();

    auto *tips = new QFrame(this);
    tips->setObjectName(QStringLiteral("pic_Tips"));
    tips->setFrameShape(QFrame::StyledPanel);
    auto *tipLines = new QVBoxLayout(tips);
    tipLines->setSpacing(1);
    tipLines->addWidget(label(tips, "lbl_Tip_0", QStringLiteral("Tips:")));
    tipLines->addWidget(label(tips, "lbl_Tip_1", QStringLiteral("Web/E-mail entry can be:")));
    auto *examples = new QVBoxLayout;
    examples->setContentsMargins(24, 0, 0, 0);
    examples->setSpacing(1);
    examples->addWidget(label(tips, "lbl_Tip_2", QStringLiteral("http://www.example.com")));
    examples->addWidget(label(tips, "lbl_Tip_3", QStringLiteral("mailto:name@example.com")));
    tipLines->addLayout(examples);
    layout->addWidget(tips);

    auto *buttons = new QHBoxLayout;
    lbl_ForHelp = label(this, "lbl_ForHelp", QStringLiteral("For help please click: Help Button"));
    buttons->addWidget(lbl_ForHelp);
    buttons->addStretch();
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("&OK"), kButtonWidth);
    cmd_OK->setDefault(true);
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("&Cancel"), kButtonWidth);
    cmd_Remove = formButton(this, "cmd_Remove", QStringLiteral("&Remove"), kButtonWidth);
    cmd_Help = formButton(this, "cmd_Help", QStringLiteral("&Help"), kButtonWidth);
    for (QPushButton *each : {cmd_OK, cmd_Cancel, cmd_Remove, cmd_Help})
        buttons->addWidget(each);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at the size the layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // All three fields go through eventFilter for focus handling; the sound field also has its
    // keys filtered there.
    for (QLineEdit *text : {txt_Sound, txt_Message, txt_Application})
        text->installEventFilter(this);
    // Whatever lands in the sound field, including a full path written by apply, is cut down to
    // what pathnames::fileName returns. Setting the text fires this handler again, and the
    // comparison ends that second round because the text is then already a name.
    connect(txt_Sound, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString name = pathnames::fileName(text);
        if (name != text) txt_Sound->setText(name);
    });
    // choose is told by its last argument to copy the sound into the work folder and keep only its
    // name.
    connect(cmd_Sound_0, &QPushButton::clicked, this,
            [this] { choose(QStringLiteral("Sound"), txt_Sound, true); });
    connect(cmd_Sound_1, &QPushButton::clicked, this,
            [this] { choose(QStringLiteral("Music"), txt_Sound, true); });
    connect(cmd_Application, &QPushButton::clicked, this,
            [this] { choose(QStringLiteral("Run"), txt_Application, false); });
    connect(spn_SoundRepeat_Up, &QToolButton::clicked, this, [this] { m_repeat.of_Scroll(true); });
    connect(spn_SoundRepeat_Down, &QToolButton::clicked, this,
            [this] { m_repeat.of_Scroll(false); });
    connect(cmd_TestSound, &QPushButton::clicked, this, [this] {
        // Each test button does nothing while its field is blank, so no empty sound, message or
        // program is tried.
        if (txt_Sound->text().trimmed().isEmpty()) return;
        test([this] { m_action.of_PlaySound(true, this); });
    });
    connect(cmd_SoundStop, &QPushButton::clicked, this, [this] { m_action.of_StopSound(); });
    connect(cmd_TestMessage, &QPushButton::clicked, this, [this] {
        if (txt_Message->text().trimmed().isEmpty()) return;
        test([this] { m_action.of_ShowMessage(); });
    });
    connect(cmd_TestApplication, &QPushButton::clicked, this, [this] {
        if (txt_Application->text().trimmed().isEmpty()) return;
        test([this] { m_action.of_RunApplication(); });
    });
    connect(cmd_TestFlip, &QPushButton::clicked, this,
            [this] { test([this] { m_action.of_Flip(true); }); });
    connect(cmd_OK, &QPushButton::clicked, this, &frm_ActionParm::cmd_OK_Click);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_Remove, &QPushButton::clicked, this, &frm_ActionParm::cmd_Remove_Click);
    // Help is shown only when a controller with an owner form exists; otherwise the button does
    // nothing.
    connect(cmd_Help, &QPushButton::clicked, this, [this] {
        if (IPageOwner *owner = m_controller ? m_controller->of_GetOwnerForm() : nullptr)
            owner->showHelp(HelpTopic);
    });
    // The help key is routed through the Help button so both paths share the null checks above.
    installHelpKey(this, [this] { cmd_Help->click(); });
}

// Loads captions, gives m_repeat the count's range, fills the widgets from the action, disables
// the flips for message objects, then sizes the dialog and centres it on its screen.
void frm_ActionParm::load() {
    localization::localeMaster().of_Load(this);
    // The count label is kept between cls_Action::MinSoundRepeat and cls_Action::MaxSoundRepeat by
    // m_repeat.
    m_repeat.of_Register(lbl_SoundRepeat, cls_Action::MinSoundRepeat, cls_Action::MaxSoundRepeat, 1);
    apply(actionValues());
    const QWidget *control = m_action.control();
    // An object counts as a message when its object name contains "Message" in any letter case;
    // with no control the flips stay enabled.
    const bool message =
        control && control->objectName().contains(QLatin1String("Message"), Qt::CaseInsensitive);
    cx_FlipLeftRight->setEnabled(!message);
    cx_FlipTopBottom->setEnabled(!message);
    // adjustSize runs before frameGeometry is read so the centring uses the final size.
    adjustSize();
    if (const QScreen *screen = this->screen()) {
        QRect place = frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

frm_ActionParm::Values frm_ActionParm::actionValues() const {
    return {m_action.Sound(),       m_action.SoundRepeat(),   m_action.Message(),
            m_action.Application(), m_action.FlipLeftRight(), m_action.FlipTopBottom()};
}

// Reads the dialog as the action would store it. A non-empty sound name gets the work folder put
// in front, so "ding.wav" becomes m_workFolder + "ding.wav", and an empty one stays empty. The
// count is parsed back from the label's text, and a checked flip box gives -1, an unchecked one 0.
frm_ActionParm::Values frm_ActionParm::fields() const {
    const QString sound = txt_Sound->text();
    return {sound.isEmpty() ? QString() : m_workFolder + sound,
            int(cls_ScrollNumber::numberIn(lbl_SoundRepeat->text())),
            txt_Message->text(),
            txt_Application->text(),
            cx_FlipLeftRight->isChecked() ? -1 : 0,
            cx_FlipTopBottom->isChecked() ? -1 : 0};
}

// Any non-zero flip value checks its box; the sound is set as given and then shortened to its name
// by the textChanged handler.
void frm_ActionParm::apply(const Values &values) {
    txt_Sound->setText(values.sound);
    lbl_SoundRepeat->setText(QString::number(values.repeat));
    txt_Message->setText(values.message);
    txt_Application->setText(values.application);
    cx_FlipLeftRight->setChecked(values.flipLeftRight != 0);
    cx_FlipTopBottom->setChecked(values.flipTopBottom != 0);
}

// Runs the step against the dialog's current values and restores the action straight after the
// step returns. If m_tested is still set, the call returns at once without running the step.
template <typename Step> void frm_ActionParm::test(Step step) {
    // One test at a time: a second one would put back the first one's trial values.
    if (m_tested) return;
    // The snapshot is read from the action the same way actionValues reads it, before any field
    // value is put on it.
    m_tested = Values{m_action.Sound(),       m_action.SoundRepeat(),   m_action.Message(),
                      m_action.Application(), m_action.FlipLeftRight(), m_action.FlipTopBottom()};
    Values trial = fields();
    m_action.setSound(trial.sound);
    m_action.setSoundRepeat(trial.repeat);
    // Only the trial message is trimmed; cmd_OK_Click stores the message as typed.
    m_action.setMessage(trial.message.trimmed());
    m_action.setApplication(trial.application);
    m_action.setFlipLeftRight(trial.flipLeftRight);
    m_action.setFlipTopBottom(trial.flipTopBottom);
    // The author-test flag is on only between here and endTest, which turns it off before the
    // values go back.
    m_action.setAuthorTest(true);
    step();
    endTest();
}

// A second call does nothing, because m_tested is cleared at the first one.
void frm_ActionParm::endTest() {
    if (!m_tested) return;
    // The snapshot is copied out first, since reset destroys the value m_tested holds.
    const Values own = *m_tested;
    m_tested.reset();
    m_action.setAuthorTest(false);
    m_action.setSound(own.sound);
    m_action.setSoundRepeat(own.repeat);
    m_action.setMessage(own.message);
    m_action.setApplication(own.application);
    m_action.setFlipLeftRight(own.flipLeftRight);
    m_action.setFlipTopBottom(own.flipTopBottom);
}

// Opens the owner's media chooser for request and writes the result into field. With no controller
// or owner, nothing happens.
void frm_ActionParm::choose(const QString &request, QLineEdit *field, bool nameInWorkFolder) {
    IPageOwner *owner = m_controller ? m_controller->of_GetOwnerForm() : nullptr;
    if (!owner) return;
    // A sound a test started is stopped first so it does not play on under the chooser.
    m_action.of_StopSound();
    // The dialog is disabled while the chooser runs, so it cannot be used until the chooser
    // returns.
    setEnabled(false);
    const QString chosen = owner->chooseMedia(request, m_workFolder);
    setEnabled(true);
    // An empty result means nothing was chosen and the field keeps its text.
    if (chosen.isEmpty()) return;
    if (nameInWorkFolder) {
        // A sound is kept by its name in the work folder: one from elsewhere is copied there.
        const QString copy = workfoldercopy::bringIn(chosen, m_workFolder);
        // If bringIn returns an empty path, the field is left as it was.
        if (!copy.isEmpty()) field->setText(pathnames::fileName(copy));
        return;
    }
    // A file the chooser put into the work folder (an attachment) goes by its name alone.
    const bool inWorkFolder =
        pathnames::filePath(chosen).compare(m_workFolder, Qt::CaseInsensitive) == 0;
    field->setText(nameInWorkFolder || inWorkFolder ? pathnames::fileName(chosen) : chosen);
}

// Handles only the dialog's line edits; any other watched object goes to QDialog's filter.
bool frm_ActionParm::eventFilter(QObject *watched, QEvent *event) {
    auto *text = qobject_cast<QLineEdit *>(watched);
    if (!text) return QDialog::eventFilter(watched, event);
    // Focus changes are passed to m_textEdit; the sound field is left out on focus loss, as it is
    // never typed into.
    if (event->type() == QEvent::FocusIn) m_textEdit.of_GotFocus(text, true);
    if (event->type() == QEvent::FocusOut && text != txt_Sound) m_textEdit.of_LostFocus(text);
    if (text == txt_Sound && event->type() == QEvent::KeyPress) {
        // The sound is chosen, never typed: Delete removes it and Ctrl+Z takes that back.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            // Selecting all and then deleting uses the line edit's own editing, so its undo can
            // bring the name back.
            txt_Sound->selectAll();
            txt_Sound->del();
            return true;
        }
        // Returning false lets the undo key reach the line edit.
        if (key->matches(QKeySequence::Undo)) return false;
        // Moving on through the dialog still works from the field.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Escape)
            return false;
        // Every other key is swallowed, so nothing can be typed into the sound field.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Clears the fields after a Yes to the confirmation. The action itself changes only if OK is then
// pressed.
void frm_ActionParm::cmd_Remove_Click() {
    if (platform::showMessage(QStringLiteral("msg_SureToRemoveSetting"), {},
                              platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                              2) != platform::MsgYes)
        return;
    // Default Values give empty texts, a repeat count of 1 and both flips off.
    apply(Values{});
    txt_Sound->setFocus();
}

void frm_ActionParm::cmd_OK_Click() {
    // Any trial still pending is undone and cleared first, so the done call that accept reaches
    // has nothing to restore over the values set here.
    endTest();
    // Every field is written, the hidden ones too, so the flip flags keep the values load read
    // into them.
    const Values chosen = fields();
    m_action.setSound(chosen.sound);
    m_action.setSoundRepeat(chosen.repeat);
    m_action.setMessage(chosen.message);
    m_action.setApplication(chosen.application);
    m_action.setFlipLeftRight(chosen.flipLeftRight);
    m_action.setFlipTopBottom(chosen.flipTopBottom);
    // The mail is marked changed through the controller when there is one, otherwise through
    // MarkMailChanged.
    if (m_controller)
        m_controller->markMailChanged();
    else
        MarkMailChanged();
    accept();
}

// Cancel, OK and the window's close button all end here, through reject or accept.
void frm_ActionParm::done(int result) {
    // A sound the test started ends with the dialog, and the action gets its own values back.
    m_action.of_StopSound();
    endTest();
    QDialog::done(result);
}

/*
 * Builds and runs a modal dialog that edits a cls_Explore. Four toggles pick the pattern, a spin
 * box sets the repeat count, and two toggles choose what follows the repeats. Within each toggle
 * group, pressing one button lifts the others, and refresh enables OK, Remove, the repeat box and
 * the Then row from the current choice. OK and the record button pass the choices to of_Apply and
 * close the dialog; Remove asks for confirmation before it calls of_Remove. of_SetParm runs the
 * dialog and returns its result.
 */
#include "animation/frm_ExploreParm.h"

#include "animation/cls_Explore.h"
#include "controls/lmTgl.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/cls_LoadPic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonSize = 40;

// The index of the button that is down, -1 for none.
int pressedIn(lmTgl *const *buttons, int count) {
    // The first button with a non-zero Value wins, so if several are down the lowest index is
    // returned.
    for (int i = 0; i < count; ++i)
        if (buttons[i]->Value() != 0) return i;
    return -1;
}

} // namespace

// The controls are built and localised before the stored choices are pressed into them. A negative
// stored pattern or after-repeat leaves its group with every button up.
frm_ExploreParm::frm_ExploreParm(cls_Explore &explore, QWidget *parent, std::function<void()> help)
    : QDialog(parent), m_explore(explore), m_help(std::move(help)) {
    setObjectName(QStringLiteral("frm_ExploreParm"));
    setWindowTitle(QStringLiteral("How To Explore"));
    build();
    // The destructor unloads the localisation for this same dialog.
    localization::localeMaster().of_Load(this);

    if (explore.Pattern() >= 0) tgl_Pattern[std::size_t(explore.Pattern())]->setValue(1);
    spn_Repeat->setValue(explore.Repeat());
    if (explore.AfterRepeat() >= 0)
        tgl_AfterRepeat[std::size_t(explore.AfterRepeat())]->setValue(1);
    // The enabling must match the stored choices before the dialog is shown.
    refresh();
}

frm_ExploreParm::~frm_ExploreParm() {
    localization::localeMaster().of_unload(this);
}

// Creates every control with an object name and lays them out in four rows: patterns, the repeat
// box, the record row and the buttons. It then wires the signals. Pictures come from cls_LoadPic.
void frm_ExploreParm::build() {
    cls_LoadPic pictures;
    // Each toggle is a square button whose tooltip also serves as its accessible name. It takes
    // keyboard focus so that Space can reach it.
    auto toggle = [this](const QString &name, const QString &tip) {
        auto *button = new lmTgl(this);
        button->setObjectName(name);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setFixedSize(ButtonSize, ButtonSize);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    };
    const std::array<const char *, 4> patternTips{"Come And Stay", "Come Then Leave", "Keep Coming",
                                                  "Swing Back And Forth"};
    auto *patterns = new QHBoxLayout;
    // The index of each pattern button is also the pattern number that take passes to of_Apply.
    for (std::size_t i = 0; i < tgl_Pattern.size(); ++i) {
        tgl_Pattern[i] =
            toggle(QStringLiteral("tgl_Pattern_%1").arg(i), QString::fromLatin1(patternTips[i]));
        patterns->addWidget(tgl_Pattern[i]);
    }
    // The stay and leave pictures are reused below for the Then Stay and Then Leave buttons.
    pictures.explore_record_stay(*tgl_Pattern[0]);
    pictures.explore_leave(*tgl_Pattern[1]);
    pictures.explore_record_repeat(*tgl_Pattern[2]);
    pictures.explore_record_swing(*tgl_Pattern[3]);

    lbl_RepeatCaption = new QLabel(QStringLiteral("&Repeat:"), this);
    lbl_RepeatCaption->setObjectName(QStringLiteral("lbl_RepeatCaption"));
    spn_Repeat = new QSpinBox(this);
    spn_Repeat->setObjectName(QStringLiteral("spn_Repeat"));
    // The value 0 shows as "For Ever"; refresh treats only values above 0 as a count that ends.
    spn_Repeat->setRange(0, 100);
    spn_Repeat->setSpecialValueText(QStringLiteral("For Ever"));
    // The buddy lets the caption's & shortcut move focus to the spin box.
    lbl_RepeatCaption->setBuddy(spn_Repeat);

    lbl_Then = new QLabel(QStringLiteral("Then:"), this);
    lbl_Then->setObjectName(QStringLiteral("lbl_Then"));
    lbl_Stay = new QLabel(QStringLiteral("Stay:"), this);
    lbl_Stay->setObjectName(QStringLiteral("lbl_Stay"));
    lbl_Leave = new QLabel(QStringLiteral("Leave:"), this);
    lbl_Leave->setObjectName(QStringLiteral("lbl_Leave"));
    tgl_AfterRepeat[0] = toggle(QStringLiteral("tgl_AfterRepeat_0"), QStringLiteral("Then Stay"));
    tgl_AfterRepeat[1] = toggle(QStringLiteral("tgl_AfterRepeat_1"), QStringLiteral("Then Leave"));
    pictures.explore_record_stay(*tgl_AfterRepeat[0]);
    pictures.explore_leave(*tgl_AfterRepeat[1]);

    // Row 0 holds the caption and a spin box spanning four columns. Row 1 holds Then, followed by
    // a label and toggle pair for Stay and one for Leave.
    auto *repeatBox = new QGridLayout;
    repeatBox->addWidget(lbl_RepeatCaption, 0, 0);
    repeatBox->addWidget(spn_Repeat, 0, 1, 1, 4);
    repeatBox->addWidget(lbl_Then, 1, 0);
    repeatBox->addWidget(lbl_Stay, 1, 1, Qt::AlignRight);
    repeatBox->addWidget(tgl_AfterRepeat[0], 1, 2);
    repeatBox->addWidget(lbl_Leave, 1, 3, Qt::AlignRight);
    repeatBox->addWidget(tgl_AfterRepeat[1], 1, 4);

    pic_Record = new QToolButton(this);
    pic_Record->setObjectName(QStringLiteral("pic_Record"));
    pic_Record->setToolTip(QStringLiteral("Click To Record"));
    pic_Record->setAccessibleName(QStringLiteral("Click To Record"));
    pic_Record->setIconSize(QSize(64, 64));
    pic_Record->setAutoRaise(true);
    pictures.explore_record_big(*pic_Record);
    lbl_HowTo =
        new QLabel(QStringLiteral("Click then drag the binocular to move the Object"), this);
    lbl_HowTo->setObjectName(QStringLiteral("lbl_HowTo"));
    lbl_HowTo->setWordWrap(true);
    auto *record = new QHBoxLayout;
    record->addWidget(pic_Record);
    record->addWidget(lbl_HowTo, 1);

    cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    cmd_OK->setDefault(true);
    cmd_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmd_Cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    cmd_Remove = new QPushButton(QStringLiteral("&Remove"), this);
    cmd_Remove->setObjectName(QStringLiteral("cmd_Remove"));
    cmd_Help = new QPushButton(QStringLiteral("&Help"), this);
    cmd_Help->setObjectName(QStringLiteral("cmd_Help"));
    // The Help button appears only when a help callback was given.
    cmd_Help->setVisible(bool(m_help));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmd_Remove);
    buttons->addWidget(cmd_Help);
    buttons->addStretch();
    buttons->addWidget(cmd_OK);
    buttons->addWidget(cmd_Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(patterns);
    layout->addLayout(repeatBox);
    layout->addLayout(record);
    layout->addLayout(buttons);

    // Each group keeps at most one button down; Space flips the focused button.
    auto group = [this](lmTgl *const *buttons, int count) {
        for (int i = 0; i < count; ++i) {
            lmTgl *button = buttons[i];
            connect(button, &lmTgl::Click, this, [this, buttons, count, button] {
                // If lifting another button raises its own Click, the flag makes that nested
                // handler return without acting.
                if (m_refreshing) return;
                m_refreshing = true;
                // Pressing a button lifts the rest. Releasing it leaves the group with none down,
                // so pattern() or afterRepeat() can go back to -1.
                if (button->Value() != 0)
                    for (int j = 0; j < count; ++j)
                        if (buttons[j] != button) buttons[j]->setValue(0);
                m_refreshing = false;
                refresh();
            });
            connect(button, &lmTgl::KeyDown, this, [button](int key, int) {
                // Space toggles between up (0) and down (-1); any non-zero Value counts as
                // pressed.
                if (key == Qt::Key_Space) button->setValue(button->Value() != 0 ? 0 : -1);
            });
        }
    };
    group(tgl_Pattern.data(), int(tgl_Pattern.size()));
    group(tgl_AfterRepeat.data(), int(tgl_AfterRepeat.size()));
    // The repeat count decides whether the Then row applies, so enabling is recomputed on each
    // change.
    connect(spn_Repeat, &QSpinBox::valueChanged, this, [this] { refresh(); });
    // Record and OK both go through take and differ only in the result they store.
    connect(pic_Record, &QToolButton::clicked, this, [this] { take(Record); });
    connect(cmd_OK, &QPushButton::clicked, this, [this] { take(0); });
    // Cancel closes without touching m_explore and leaves m_result at 0.
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_Remove, &QPushButton::clicked, this, [this] { remove(); });
    connect(cmd_Help, &QPushButton::clicked, this, [this] {
        if (m_help) m_help();
    });
}

int frm_ExploreParm::pattern() const {
    return pressedIn(tgl_Pattern.data(), int(tgl_Pattern.size()));
}

int frm_ExploreParm::afterRepeat() const {
    return pressedIn(tgl_AfterRepeat.data(), int(tgl_AfterRepeat.size()));
}

int frm_ExploreParm::repeat() const {
    return spn_Repeat->value();
}

// OK needs a chosen pattern. Remove needs m_explore.count() above 1.
void frm_ExploreParm::refresh() {
    const int chosen = pattern();
    cmd_OK->setEnabled(chosen >= 0);
    cmd_Remove->setEnabled(m_explore.count() > 1);
    // Only the KeepComing and Swing patterns repeat. The Then row also needs a count above 0,
    // since a count of 0 repeats for ever and nothing comes after it.
    const bool counted = chosen == cls_Explore::KeepComing || chosen == cls_Explore::Swing;
    lbl_RepeatCaption->setEnabled(counted);
    spn_Repeat->setEnabled(counted);
    const bool finite = counted && spn_Repeat->value() > 0;
    for (QWidget *widget :
         {static_cast<QWidget *>(lbl_Then), static_cast<QWidget *>(lbl_Stay),
          static_cast<QWidget *>(lbl_Leave), static_cast<QWidget *>(tgl_AfterRepeat[0]),
          static_cast<QWidget *>(tgl_AfterRepeat[1])})
        widget->setEnabled(finite);
}

// The controls are read as they stand, even disabled ones: the repeat count and after-repeat
// choice are passed whatever the pattern. The after-repeat is -1 when neither Then button is down.
void frm_ExploreParm::take(int result) {
    // Record without a chosen pattern records for the first one.
    m_explore.of_Apply(std::max(0, pattern()), repeat(), afterRepeat(), result == Record);
    m_result = result;
    accept();
}

void frm_ExploreParm::remove() {
    // Any answer but Yes keeps the path and leaves the dialog open.
    if (platform::showMessage(QStringLiteral("msg_SureToStopExploration"), {},
                              platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                              2) != platform::MsgYes)
        return;
    m_explore.of_Remove();
    m_result = 0;
    accept();
}

// The dialog lives only for this call. result() here is the class's own accessor, returning
// m_result as set by take or remove, and 0 after Cancel.
int frm_ExploreParm::of_SetParm(cls_Explore &explore, QWidget *parent, std::function<void()> help) {
    frm_ExploreParm dialog(explore, parent, std::move(help));
    platform::dialogs().execModal(dialog);
    return dialog.result();
}

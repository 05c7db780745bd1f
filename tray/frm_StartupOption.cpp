/*
 * Builds the startup-options dialog from a cls_StartUp and the program to run at log-in. The
 * constructor lays out three exclusive radio buttons and two check boxes, then shows the stored
 * choices, adjusted to whether an autostart entry is installed. It loads the form's catalogue and
 * traces creation, and the destructor undoes both. OK copies the controls back into the options
 * and saves them through of_Update(). It then writes or removes the autostart entry, and the
 * dialog closes only when both steps succeed.
 */
#include "tray/frm_StartupOption.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "tray/Autostart.h"
#include "tray/cls_StartUp.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_StartupOption");

// Each control gets an object name because the locale catalogue finds controls by that name; the
// widget is owned by parent.
template <class Button> Button *button(QWidget *parent, const char *name, const char *text) {
    auto *made = new Button(QLatin1String(text), parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

// With no parent given, the dialog is parented to whatever window is active at the time.
frm_StartupOption::frm_StartupOption(cls_StartUp &options, QString program, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_options(options),
      m_program(std::move(program)) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Set Up Startup Options"));
    auto *layout = new QVBoxLayout(this);
    auto *start = new QGroupBox(QStringLiteral("When my computer starts"), this);
    start->setObjectName(QStringLiteral("fra_Start"));
    auto *startLayout = new QVBoxLayout(start);
    opt_Always = button<QRadioButton>(
        start, "opt_Always", "&Always show Quillo as a tiny picture beside my computer clock");
    opt_SpecialDay = button<QRadioButton>(start, "opt_SpecialDay",
                                          "&Show it only when I need to check my special days");
    opt_Never = button<QRadioButton>(start, "opt_Never", "&Never show it");
    for (QRadioButton *option : {opt_Always, opt_SpecialDay, opt_Never})
        startLayout->addWidget(option);
    layout->addWidget(start);
    chk_HideSplash = button<QCheckBox>(
        this, "chk_HideSplash", "Hide the &Information Window That Shows Before the Main Window");
    chk_HideWizard = button<QCheckBox>(this, "chk_HideWizard", "Hide the Quillo &Wizard");
    layout->addWidget(chk_HideSplash);
    layout->addWidget(chk_HideWizard);
    auto *buttons = okCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frm_StartupOption::cmd_OK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The choice shown is what is installed: no entry, no start at log-in.
    qint16 shown = options.AddToSystray;
    // Worked cases: a stored SystrayWithSpecialDay with no autostart entry shows Never, and a
    // stored Never while an entry exists shows Always, because the entry means the program does
    // start at log-in.
    if (!autostart::isOn())
        shown = cls_StartUp::SystrayNever;
    else if (shown == cls_StartUp::SystrayNever)
        shown = cls_StartUp::SystrayAlways;
    switch (shown) {
    case cls_StartUp::SystrayWithSpecialDay:
        opt_SpecialDay->setChecked(true);
        break;
    case cls_StartUp::SystrayNever:
        opt_Never->setChecked(true);
        break;
    // Any value other than the two named cases, SystrayAlways included, selects Always, so exactly
    // one radio button starts checked.
    default:
        opt_Always->setChecked(true);
    }
    chk_HideSplash->setChecked(options.HideSplash != 0);
    chk_HideWizard->setChecked(options.HideWizard != 0);
    // Runs after every control exists and is named, so the catalogue can reach all of them.
    localization::localeMaster().of_Load(this);
    TraceCreate(kFormName);
}

frm_StartupOption::~frm_StartupOption() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_StartupOption::cmd_OK_Click() {
    // The three buttons share one group box and exclude each other, so the final branch stands for
    // Always.
    m_options.AddToSystray = opt_Never->isChecked()        ? cls_StartUp::SystrayNever
                             : opt_SpecialDay->isChecked() ? cls_StartUp::SystrayWithSpecialDay
                                                           : cls_StartUp::SystrayAlways;
    m_options.HideSplash = chk_HideSplash->isChecked() ? 1 : 0;
    m_options.HideWizard = chk_HideWizard->isChecked() ? 1 : 0;
    // A settings file that cannot be written was reported by the profile.
    if (m_options.of_Update() != 0) return;
    const bool atLogIn = m_options.AddToSystray != cls_StartUp::SystrayNever;
    // The entry follows the saved choice: either start at log-in writes it for m_program, and
    // Never removes it. On failure the options are already saved, but the dialog stays open.
    if (!(atLogIn ? autostart::write(m_program) : autostart::remove())) {
        platform::showMessage(QStringLiteral("msg_FileFailedToSave"), {autostart::entryFile()},
                              platform::MsgIcon::Exclamation);
        return;
    }
    accept();
}

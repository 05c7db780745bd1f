/*
 * Builds the slideshow settings dialog and fills it from the mail parameters. It writes them back
 * only when OK is pressed; Cancel, Escape or closing the window leave the parameters untouched.
 * of_Run builds the dialog on the stack for one modal run and turns its result into 0 or -1.
 */
#include "player/frm_MailSlideshow.h"

#include "document/MailParameters.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "player/cls_SlideShow.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/ProgramValues.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {
constexpr int kShownWhenOff = 10; // an interval of 0 is offered as this
}

frm_MailSlideshow::frm_MailSlideshow(MailParameters &parameters, QWidget *parent)
    : QDialog(parent), m_parameters(parameters) {
    setObjectName(QStringLiteral("frm_MailSlideshow"));
    setWindowTitle(QStringLiteral("Automatic Slideshow"));
    cx_Run = new QCheckBox(QStringLiteral("&Run A Different Page Every(Seconds):"), this);
    cx_Run->setObjectName(QStringLiteral("cx_Run"));
    spn_Interval = new QSpinBox(this);
    spn_Interval->setObjectName(QStringLiteral("spn_Interval"));
    // The range runs from 1 to the slideshow's own maximum, so any value saved is one
    // cls_SlideShow accepts without cutting it.
    spn_Interval->setRange(1, cls_SlideShow::MaxIntervalSeconds);
    spn_Interval->setSingleStep(1);
    cx_Random = new QCheckBox(QStringLiteral("Pic&k The Next Page Randomly"), this);
    cx_Random->setObjectName(QStringLiteral("cx_Random"));
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("OK"), 80);
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), 80);
    cmd_OK->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(cx_Run, 0, 0);
    grid->addWidget(spn_Interval, 0, 1);
    grid->addWidget(cx_Random, 1, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmd_OK);
    buttons->addWidget(cmd_Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The interval box can never hold 0, and save() writes it whether or not Run is checked. So
    // after OK the stored interval is always at least 1, and switching the show off is left to
    // SlideAutoRun.
    spn_Interval->setValue(parameters.SlideAutoInterval > 0 ? parameters.SlideAutoInterval
                                                            : kShownWhenOff);
    cx_Run->setChecked(parameters.SlideAutoRun != 0);
    cx_Random->setChecked(parameters.SlideAutoRandom != 0);
    // Interval and random choice matter only while Run is checked, so both follow its state at the
    // start and on each toggle.
    const auto enableBoth = [this](bool run) {
        spn_Interval->setEnabled(run);
        cx_Random->setEnabled(run);
    };
    enableBoth(cx_Run->isChecked());
    connect(cx_Run, &QCheckBox::toggled, this, enableBoth);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_MailSlideshow::save);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last, once every control exists with its object name.
    localization::localeMaster().of_Load(this);
    TraceCreate(objectName());
}

frm_MailSlideshow::~frm_MailSlideshow() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

void frm_MailSlideshow::save() {
    m_parameters.SlideAutoInterval = spn_Interval->value();
    m_parameters.SlideAutoRun = cx_Run->isChecked() ? 1 : 0;
    m_parameters.SlideAutoRandom = cx_Random->isChecked() ? 1 : 0;
    // Marks the mail changed on every OK, even when no value differs from before.
    MarkMailChanged();
    accept();
}

int frm_MailSlideshow::of_Run(MailParameters &parameters, QWidget *parent) {
    frm_MailSlideshow dialog(parameters, parent);
    // Only save() accepts the dialog, so any other way of leaving counts as cancelled.
    return platform::dialogs().execModal(dialog) == QDialog::Accepted ? 0 : -1;
}

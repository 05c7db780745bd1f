/*
 * Records the three out-of-line calls of the recording parts together with the dialog globals they
 * read. A silent list edit (mode -1) hands back the preset special-days text, and the tray call
 * leaves the preset answer as the dialog result.
 */
#include "AppFakes.h"

#include "util/ProgramValues.h"

void RecordingParts::runListEdit() {
    calls << QStringLiteral("runListEdit(%1,%2)")
                 .arg(gv_DialogResult.toBool() ? "addressBook" : "specialDays")
                 .arg(gi_DialogMode);
    if (gi_DialogMode == -1) gs_DialogText = specialDaysText;
}

void RecordingParts::runSystray() {
    calls << "runSystray";
    gv_DialogResult = trayAnswer;
}

void RecordingParts::showPlayer() {
    calls << QStringLiteral("showPlayer(%1)").arg(gv_DialogResult.toInt());
}

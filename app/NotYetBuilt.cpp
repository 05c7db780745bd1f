#include "app/NotYetBuilt.h"

#include "util/ProgramValues.h"

int NotYetBuilt::of_Register(QWidget *, bool clearChanged) {
    if (clearChanged) ClearMailChanged();
    return 0;
}

void NotYetBuilt::runListEdit() {
    // The silent check finds no special day due.
    if (gi_DialogMode == -1) gs_DialogText.clear();
}

void NotYetBuilt::runSystray() {
    gv_DialogResult = 1;
}

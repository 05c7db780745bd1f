#include "app/NotYetBuilt.h"

#include "util/ProgramValues.h"

void NotYetBuilt::runListEdit() {
    // The silent check finds no special day due.
    if (gi_DialogMode == -1) gs_DialogText.clear();
}

void NotYetBuilt::runSystray() {
    gv_DialogResult = 1;
}

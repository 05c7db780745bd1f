#pragma once

#include "app/Command.h"

// What the enabling of the main window's commands depends on.
struct EnablingFacts {
    bool hasPage = false; // the controller has a current page
    bool soundCard = false;
    bool mailChanged = false;
    bool runPageOn = false; // the Run Page toggle
    bool mailHasFileName = false;
    bool mailFileExists = false;
    int pageCount = 0;
    bool outboxHasMail = false; // at least one "*.qlo" in the Outbox
    bool connectOn = false;     // the connection toggle
};

// Whether the command's button and menu items may be used now; commands without a rule
// always may.
bool isEnabled(Command command, const EnablingFacts &facts);

// The speed of a running page can be changed only while it runs.
inline bool speedEnabled(const EnablingFacts &facts) {
    return facts.runPageOn;
}

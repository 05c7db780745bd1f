/*
 * Holds the process-wide dialog exchange values and a mail-changed flag; the flag's listener runs
 * only when the flag's value actually changes.
 */
#include "util/ProgramValues.h"

#include <utility>

QPointer<QObject> gfrm_Caller;
QString gs_DialogText;
QString gs_DialogText2;
qint16 gi_DialogMode = 0;
QVariant gv_DialogResult;
QString gs_ScannedAddresses;

namespace {

bool g_mailChanged = false;
std::function<void()> g_mailChangedListener;

void setMailChanged(bool changed) {
    // Marking an already marked flag returns here, so the listener hears one call per change.
    if (g_mailChanged == changed) return;
    g_mailChanged = changed;
    if (g_mailChangedListener) g_mailChangedListener();
}

} // namespace

void ResetDialogExchange() {
    gfrm_Caller = nullptr;
    gs_DialogText.clear();
    gs_DialogText2.clear();
    gi_DialogMode = 0;
    gv_DialogResult = QVariant();
}

void MarkMailChanged() {
    setMailChanged(true);
}

void ClearMailChanged() {
    setMailChanged(false);
}

bool IsMailChanged() {
    return g_mailChanged;
}

std::function<void()> SetMailChangedListener(std::function<void()> listener) {
    // Installs the new listener and returns the old one so the caller can restore it.
    return std::exchange(g_mailChangedListener, std::move(listener));
}

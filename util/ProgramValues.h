#pragma once

#include <functional>
#include <QPointer>
#include <QString>
#include <QVariant>

class QObject;

// The values every module of the program shares, one set per process.

// Dialog exchange: a caller puts what a modal dialog needs here before showing it and
// finds the dialog's answer here afterwards.
extern QPointer<QObject> gfrm_Caller;
extern QString gs_DialogText;
extern QString gs_DialogText2;
extern qint16 gi_DialogMode; // -1: the dialog works silently without showing
extern QVariant gv_DialogResult;

// Empties the five dialog exchange values.
void ResetDialogExchange();

// The mail-changed flag. Each change of the flag is reported to the listener (the main
// window, which recomputes what may be used).
void MarkMailChanged();
void ClearMailChanged();
bool IsMailChanged();
// Returns the previous listener.
std::function<void()> SetMailChangedListener(std::function<void()> listener);

// The e-mail addresses collected at a start with "SCAN_EMAIL", for the address book.
extern QString gs_ScannedAddresses;

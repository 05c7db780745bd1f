#pragma once

#include <QString>

// The page set of a mail unpacked in a folder, made from its page descriptions: what a
// package from another writer or a template lacks, and what qlotool web writes afresh.
namespace pagesetfromdescriptions {

// True when folder (ending in "/") holds described pages but neither the start page nor
// the first page's file: no page set was ever written there. A mail without pages lacks
// nothing.
bool isMissing(const QString &folder);

// Writes every page of folder (ending in "/"), its music list included, and the start
// page. 0, or -1 after the message of the failing step.
int write(const QString &folder);

// Writes the page set into the package when it lacks one; a package that has one is left
// byte for byte. 0, or -1 after the message of the failing step.
int addToPackage(const QString &package);

} // namespace pagesetfromdescriptions

#pragma once

#include "app/mail/cls_AutoSave.h"

enum class RecoveryAnswer { Recover, Discard, Later };

// Asks what to do with a mail left by a program that ended without closing it. Escape or
// the close box leaves it for later.
RecoveryAnswer askRecovery(const RecoveryPackage &left);

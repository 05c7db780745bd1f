#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Exit status of a program run to its end; -1 when it could not be started or crashed.
// Arguments are passed as they are: nothing reaches a shell.
int runProgram(const QString &program, const QStringList &arguments, int timeoutMs = 30000);

// Starts a program that runs on by itself (a settings window); false when it could not
// be started. Arguments are passed as they are.
bool startDetached(const QString &program, const QStringList &arguments);

// Opens a document or address with the desktop's program for it ("xdg-open" found on
// PATH). Returns xdg-open's exit status, -1 when xdg-open is missing or failed to start.
int shellOpen(const QString &document);

// Full path of a program found on PATH, empty when none.
QString findProgram(const QString &name);

} // namespace platform

#pragma once

#include <QStringList>
#include <QTextStream>

// The commands of qlotool, the command-line companion for mail packages; each returns the
// program's exit code.
namespace qlotool {

enum ExitCode { Success = 0, UsageError = 1, Failed = 2 };

// Where a command writes its results and its complaints.
struct Console {
    QTextStream &out;
    QTextStream &err;
};

// arguments without the program name.
int run(Console &console, const QStringList &arguments);
// Names the wrong usage on standard error.
int usage(Console &console, const QString &problem);

int help(Console &console);
int info(Console &console, const QString &mailFile);
int unpack(const QString &mailFile, const QString &folder);
int pack(Console &console, const QString &folder, const QString &mailFile);
int web(const QString &mailFile, const QString &folder);
int outgoing(Console &console, const QString &mailFile, const QString &folder, bool withRunner);
// Sends the packages through the SMTP server of the user settings.
int send(Console &console, const QStringList &arguments);

} // namespace qlotool

#pragma once

#include <QStringList>

class IMailController;
class IProgramParts;

// The program from its start to its end: the start procedure, the main window and the
// event loop. Returns the exit status.
int runQuillo(const QStringList &arguments, IMailController &pages, IProgramParts &parts);
